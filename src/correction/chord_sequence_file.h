#pragma once

#include <string>
#include <unordered_map>

#include "chord_sequence_source.h"
#include "core/chord_catalogue.h"
#include "generator_text_io.h"

namespace velsora {

// Captions of chord codes in the code page of the generator's files, looked up once per code.
class CaptionTable {
public:
    explicit CaptionTable(const ChordCatalogue& catalogue) : m_catalogue(&catalogue) {}
    // Fails for a code the catalogue does not hold or a caption cp932 cannot store.
    Result<std::string> caption(int code);

private:
    const ChordCatalogue* m_catalogue;
    std::unordered_map<int, std::string> m_captions;
};

// Writes the chord-sequence file (".asc"): S, one line of codes per sequence, an empty line,
// then the captions of the same sequences in double quotes. The source is read twice.
Status writeChordSequenceFile(const std::string& path, ChordSequenceSource& source,
                              const ChordCatalogue& catalogue);

// Reads a chord-sequence file as the voicing run does: S, then S times n chord codes; the caption
// part is not read. Every sequence is checked when the file is opened, so a short or malformed
// file is refused before any work starts.
class ChordSequenceFile : public ChordSequenceSource {
public:
    static Result<ChordSequenceFile> open(const std::string& path, int chordCount);

    std::uint64_t count() const override { return m_count; }
    Result<bool> next(std::vector<int>& codes) override;
    Status rewind() override;

private:
    ChordSequenceFile(NumberFieldReader reader, std::string path, int chordCount)
        : m_reader(std::move(reader)), m_path(std::move(path)), m_chordCount(chordCount) {}
    Status readCount();

    NumberFieldReader m_reader;
    std::string m_path;
    int m_chordCount = 0;
    std::uint64_t m_count = 0;
    std::uint64_t m_read = 0;
};

} // namespace velsora
