/*
 * Writes and reads the chord-sequence file. The writer makes two passes over a
 * ChordSequenceSource: first the count and code lines, checked against the source's count, then
 * the captions, converted to cp932 through a per-code cache. The reader is itself a
 * ChordSequenceSource over a NumberFieldReader. open reads the count, walks every sequence once to
 * check the codes and rewinds, so later next calls start at the first sequence. rewind reads the
 * count line again, which also resets the number of sequences handed out.
 */
#include "chord_sequence_file.h"

#include <limits>

#include "core/text_encoding.h"

namespace velsora {

namespace {

// Hands every remaining sequence of a source to visit, stopping at the first error.
template <typename Source, typename Visit> Status forEachSequence(Source& source, Visit visit) {
    // One vector is reused for every sequence, and the source overwrites it on each call.
    std::vector<int> codes;
    while (true) {
        Result<bool> more = source.next(codes);
        if (!more) {
            return more.error();
        }
        if (!*more) {
            return success();
        }
        // A failing visit ends the walk with its own status and leaves the source part way
        // through.
        if (Status status = visit(codes); !status) {
            return status;
        }
    }
}

} // namespace

Result<std::string> CaptionTable::caption(int code) {
    // A cached caption is returned as a copy; the map keeps one converted string per code for the
    // whole write.
    if (auto found = m_captions.find(code); found != m_captions.end()) {
        return found->second;
    }
    const Chord* chord = m_catalogue->find(code);
    if (chord == nullptr) {
        return Error{"the chord code " + chordKey(code) + " is not in the chord catalogue", 5};
    }
    std::optional<std::string> bytes = utf8ToCp932(chord->caption);
    if (!bytes) {
        return Error{"the caption of chord " + chordKey(code) + " cannot be stored in cp932", 0};
    }
    return m_captions.emplace(code, std::move(*bytes)).first->second;
}

Status writeChordSequenceFile(const std::string& path, ChordSequenceSource& source,
                              const ChordCatalogue& catalogue) {
    Result<TextFileWriter> created = TextFileWriter::create(path);
    if (!created) {
        return created.error();
    }
    TextFileWriter& out = *created;
    CaptionTable captions(catalogue);

    // The source may already have been read, so it is wound back to its first sequence before each
    // pass.
    if (Status status = source.rewind(); !status) {
        return status;
    }
    out.unsignedNumber(source.count());
    out.endLine();
    std::uint64_t lines = 0;
    Status numbers = forEachSequence(source, [&](const std::vector<int>& codes) {
        for (int code : codes) {
            out.number(code);
        }
        out.endLine();
        ++lines;
        return success();
    });
    if (!numbers) {
        return numbers;
    }
    // Catches a source that yields a different number of sequences than the count already written
    // on the first line.
    if (lines != source.count()) {
        return Error{"the chord sequences changed while they were saved", 0};
    }
    // The empty line that separates the code block from the caption block.
    out.endLine();

    if (Status status = source.rewind(); !status) {
        return status;
    }
    Status quoted = forEachSequence(source, [&](const std::vector<int>& codes) -> Status {
        for (int code : codes) {
            Result<std::string> caption = captions.caption(code);
            if (!caption) {
                return caption.error();
            }
            out.quoted(*caption);
        }
        out.endLine();
        return success();
    });
    if (!quoted) {
        return quoted;
    }
    // Reached only when both passes succeeded; every earlier return skips commit.
    return out.commit();
}

Result<ChordSequenceFile> ChordSequenceFile::open(const std::string& path, int chordCount) {
    Result<NumberFieldReader> reader = NumberFieldReader::open(path);
    if (!reader) {
        return reader.error();
    }
    ChordSequenceFile file(std::move(*reader), path, chordCount);
    if (Status status = file.readCount(); !status) {
        return status.error();
    }
    // One pass over every code, so that a damaged file stops the run before it starts.
    if (Status status = forEachSequence(file, [](const std::vector<int>&) { return success(); });
        !status) {
        return status.error();
    }
    // The checking pass consumed every code, so the reader is wound back and the count read again.
    if (Status status = file.rewind(); !status) {
        return status.error();
    }
    return file;
}

Status ChordSequenceFile::readCount() {
    std::int64_t count = 0;
    // Anything but a non-negative number as the first field refuses the file, e.g. a leading -3 or
    // a text field.
    if (m_reader.next(count) != NumberFieldReader::Field::Number || count < 0) {
        return Error{m_path + " is not a chord-sequence file: it does not begin with the number "
                              "of sequences",
                     0};
    }
    m_count = static_cast<std::uint64_t>(count);
    m_read = 0;
    return success();
}

Result<bool> ChordSequenceFile::next(std::vector<int>& codes) {
    // Stops after the count given by the first field even if more codes follow, so the caption
    // part is never reached.
    if (m_read >= m_count) {
        return false;
    }
    codes.resize(static_cast<std::size_t>(m_chordCount));
    for (int c = 0; c < m_chordCount; ++c) {
        std::int64_t code = 0;
        // Each code must be a number in the signed 16-bit range; a text field, the end of the file
        // or a value such as 40000 all count as a short sequence.
        if (m_reader.next(code) != NumberFieldReader::Field::Number ||
            code < std::numeric_limits<std::int16_t>::min() ||
            code > std::numeric_limits<std::int16_t>::max()) {
            return Error{m_path + ": chord sequence " + std::to_string(m_read + 1) + " of " +
                             std::to_string(m_count) + " does not hold " +
                             std::to_string(m_chordCount) + " chord codes",
                         0};
        }
        codes[static_cast<std::size_t>(c)] = static_cast<int>(code);
    }
    // Counted only after all codes were read, so the message above names the 1-based sequence that
    // failed.
    ++m_read;
    return true;
}

Status ChordSequenceFile::rewind() {
    if (!m_reader.rewind()) {
        return Error{"cannot read " + m_path + " again", 0};
    }
    // Reading the count again resets m_read to 0, so next starts over at sequence 1.
    return readCount();
}

} // namespace velsora
