/*
 * Supplies the fuzz harnesses with catalogues parsed once per process from the data sources
 * folder, one scratch folder shared by every written file, and the step that copies decoded
 * content into a score and rebuilds it. Each failure here goes through finding, which prints and
 * aborts, so callers never continue with a bad catalogue or file.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "editor/score_rebuild.h"

namespace velsora::fuzz {

namespace {

// An unreadable file gives empty text instead of an error here; any complaint comes from the
// parse.
std::string sourceText(const std::string& name) {
    std::ifstream in(std::string(VELSORA_DATA_SOURCES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Catalogue needs a static parse returning Result<Catalogue>; finding aborts on failure, so
// value() only runs on success.
template <typename Catalogue> Catalogue parsedOrDie(const std::string& name) {
    Result<Catalogue> parsed = Catalogue::parse(sourceText(name));
    if (!parsed) {
        finding("cannot parse " + name + ": " + parsed.error().message);
    }
    return std::move(parsed).value();
}

// Removed when the process ends normally; a crash leaves it in the temporary folder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velsora-fuzz-XXXXXX");
        // mkdtemp rewrites the XXXXXX in place, so the pattern becomes the created folder's path.
        if (::mkdtemp(pattern.data()) == nullptr) {
            finding("cannot create a scratch folder");
        }
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

// The catalogues are read once per process: they are the installed data, not the input.
const ChordCatalogue& chordCatalogue() {
    static const ChordCatalogue catalogue = parsedOrDie<ChordCatalogue>("Chord2.crd.txt");
    return catalogue;
}

const TextCatalogue& messages() {
    static const TextCatalogue catalogue = parsedOrDie<TextCatalogue>("Message1.mgt.txt");
    return catalogue;
}

void openIntoScore(ScoreModel& model, const ExerciseFileContent& content) {
    model.score().setCatalogue(&chordCatalogue());
    model.score().document().fileHeader = content.fileHeader;
    model.score().document().header = content.header;
    model.score().document().noteRecords = content.noteRecords;
    openDocumentIntoScore(model);
}

std::string writeScratchFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    // Created on first call and reused; trunc overwrites the same name, so successive inputs share
    // one file.
    static const ScratchFolder folder;
    const std::string path = folder.path() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        finding("cannot write " + path);
    }
    return path;
}

void finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

} // namespace velsora::fuzz
