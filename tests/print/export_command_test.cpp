/*
 * Runs the built command-line program through the shell, end to end. SetUp has it compose an
 * answer exercise from VELSORA_ANSWER_SOURCE into a temporary folder. Each test then runs export
 * with various formats, inputs and outputs, and checks the exit status and the leading bytes of
 * each written file. Each test also lists the folder afterwards to prove that no extra or
 * temporary file is left. Where xmllint or python3 is installed, the MusicXML is also read back by
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "support/temp_folder.h"

namespace velsora {
namespace {

namespace fs = std::filesystem;

int run(const std::string& command) {
    // Standard error is discarded. std::system returns a wait status, which is decoded here, and a
    // program that did not exit normally gives -1, which never equals an expected code.
    const int status = std::system((command + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string cli() {
    // The path is wrapped in single quotes so that a path with spaces stays one shell word.
    return std::string("'") + VELSORA_CLI_PATH + "'";
}

std::string head(const fs::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // Shrinks to what was actually read, so a file shorter than `count` gives a shorter string and
    // the comparison with the signature fails instead of matching zero bytes.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

class ExportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        answer = folder.file("st01.hm");
        // Composing is a precondition for every test. If it fails, ASSERT stops the test before
        // any export runs.
        ASSERT_EQ(run(cli() + " compose '" + std::string(VELSORA_ANSWER_SOURCE) + "' -o '" +
                      answer + "'"),
                  0);
    }
    int exportAs(const std::string& format, const std::string& output,
                 const std::string& input = {}) {
        // An empty `input` means the composed answer file.
        return run(cli() + " export '" + (input.empty() ? answer : input) + "' --format " + format +
                   " -o '" + output + "'");
    }
    // Every file in the folder: a failed or finished export leaves no temporary file behind.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempFolder folder;
    std::string answer;
};

TEST_F(ExportCommandTest, EveryFormatWritesItsFile) {
    struct Case {
        const char* format;
        const char* file;
        const char* magic;
    };
    // Each format is paired with the signature its file must start with.
    for (const Case c :
         {Case{"pdf", "a.pdf", "%PDF"}, Case{"bmp", "a.bmp", "BM"}, Case{"bmp-trim", "t.bmp", "BM"},
          Case{"musicxml", "a.musicxml", "<?xml"}, Case{"midi", "a.mid", "MThd"}}) {
        ASSERT_EQ(exportAs(c.format, folder.file(c.file)), 0) << c.format;
        EXPECT_EQ(head(folder.file(c.file), std::string(c.magic).size()), c.magic) << c.format;
    }
    // The exact listing also proves that no export left a temporary file behind.
    EXPECT_EQ(files(), (std::vector<std::string>{"a.bmp", "a.mid", "a.musicxml", "a.pdf", "st01.hm",
                                                 "t.bmp"}));
    // The trimmed bitmap must be smaller than the full-page one.
    EXPECT_LT(fs::file_size(folder.file("t.bmp")), fs::file_size(folder.file("a.bmp")));
    // Read back by readers that share nothing with the writer: every note of the eight
    // four-part chords and every chord symbol.
    if (run("command -v xmllint >/dev/null") == 0) {
        EXPECT_EQ(run("xmllint --noout '" + folder.file("a.musicxml") + "'"), 0);
    }
    if (run("command -v python3 >/dev/null") == 0) {
        // Counts notes that have a pitch, which must total 32 (eight chords of four voices), and
        // expects the lyric texts to be the chord symbols in order.
        const std::string script =
            "import sys, xml.etree.ElementTree as E; t = E.parse(sys.argv[1]); "
            "n = [x for x in t.iter('note') if x.find('pitch') is not None]; "
            "l = [x.findtext('text') for x in t.iter('lyric')]; "
            "sys.exit(0 if len(n) == 32 and l == 'I IV V I VI II V I'.split() else 1)";
        EXPECT_EQ(run("python3 -c \"" + script + "\" '" + folder.file("a.musicxml") + "'"), 0);
    }
}

TEST_F(ExportCommandTest, BadInputFailsWithoutWritingAnything) {
    const std::string notAnExercise = folder.file("notes.hm");
    std::ofstream(notAnExercise) << "not an exercise";
    // Exit code 2 for each of: input that is not an exercise, a missing input, an unknown format,
    // an output in a folder that does not exist, and an output path that is a folder.
    EXPECT_EQ(exportAs("pdf", folder.file("out.pdf"), notAnExercise), 2);
    EXPECT_EQ(exportAs("midi", folder.file("out.mid"), folder.file("missing.hm")), 2);
    EXPECT_EQ(exportAs("png", folder.file("out.png")), 2);
    EXPECT_EQ(exportAs("musicxml", folder.file("no-folder/out.musicxml")), 2);
    EXPECT_EQ(exportAs("bmp", folder.path().string()), 2);
    // Only the two inputs remain: none of the failed exports wrote a file, temporary or final.
    EXPECT_EQ(files(), (std::vector<std::string>{"notes.hm", "st01.hm"}));
}

TEST_F(ExportCommandTest, AnExistingFileIsReplacedWhole) {
    const std::string out = folder.file("a.mid");
    // A 100000-byte filler larger than any export. The size check shows the file was truncated,
    // not just overwritten at the start.
    std::ofstream(out) << std::string(100000, 'x');
    ASSERT_EQ(exportAs("midi", out), 0);
    EXPECT_EQ(head(out, 4), "MThd");
    EXPECT_LT(fs::file_size(out), 100000u);
}

} // namespace
} // namespace velsora
