/*
 * Runs the built command-line tool's info subcommand on exercise files and checks what it prints.
 * runCli starts the tool through a shell pipe, collects standard output from the pipe and standard
 * error from a file in the temporary folder. contentFromJson rebuilds an ExerciseFileContent from
 * the JSON dump, so a single equality compares every written field. One test writes unusual values
 * and expects them back unchanged. The other expects exit code 2, empty output and the file path
 * in the error text for a truncated file and for a missing one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "core/file_io.h"
#include "document/exercise_file.h"
#include "exercise_fixture.h"

namespace velsora {
namespace {

using nlohmann::json;
using testing::sampleExercise;
using testing::TempFolder;

// exitCode stays -1 when the pipe cannot be opened or the tool does not exit normally.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun runCli(const std::string& arguments, const TempFolder& folder) {
    const auto errPath = folder.file("stderr.txt");
    // Only the tool path and the stderr path are quoted here. The arguments go to the shell as
    // given, so callers quote their own paths, as the tests do for "b1 answer.hm".
    const std::string command =
        std::string("'") + VELSORA_CLI_PATH + "' " + arguments + " 2>'" + errPath + "'";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    // fread returns 0 at end of output, which ends the loop once the tool closes its standard
    // output.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // A tool ended by a signal is not WIFEXITED and is reported as -1, so it never matches an
    // expected exit code.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The stderr file is read only after pclose has waited for the tool, so its text is complete.
    std::ifstream err(errPath);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

// Reads the dump back into the engine's types, so the comparison covers every field.
ExerciseFileContent contentFromJson(const json& j) {
    // at() throws for a missing key, so a field dropped from the dump fails the test rather than
    // defaulting.
    ExerciseFileContent c;
    c.fileHeader.formatTag = j.at("fileHeader").at("formatTag");
    c.fileHeader.formatVersion = j.at("fileHeader").at("formatVersion");
    const json& h = j.at("exerciseHeader");
    ExerciseHeader& x = c.header;
    x.barCount = h.at("barCount");
    x.validChordCount = h.at("validChordCount");
    x.adviceText = h.at("adviceText");
    x.exerciseName = h.at("exerciseName");
    x.exerciseText = h.at("exerciseText");
    x.halfCadence = h.at("halfCadence");
    x.saveCount = h.at("saveCount");
    x.requiredChordCount = h.at("requiredChordCount");
    x.isBassExercise = h.at("isBassExercise");
    x.isPractice = h.at("isPractice");
    x.isMinor = h.at("isMinor");
    x.keySignature = h.at("keySignature");
    x.correctionMailAddress = h.at("correctionMailAddress");
    x.homePageAddress = h.at("homePageAddress");
    x.reserved1 = h.at("reserved1");
    x.halfCadenceList = h.at("halfCadenceList");
    x.reserved2 = h.at("reserved2");
    x.exerciseId = h.at("exerciseId");
    x.beatsPerBar = h.at("beatsPerBar");
    x.beatUnit = h.at("beatUnit");
    for (const json& r : j.at("noteRecords")) {
        NoteRecord n;
        n.absNoteNum = r.at("absNoteNum");
        n.absTime = r.at("absTime");
        n.alignment = r.at("alignment");
        n.appearance = r.at("appearance");
        n.backColor = r.at("backColor");
        n.backStyle = r.at("backStyle");
        n.borderStyle = r.at("borderStyle");
        n.caption = r.at("caption");
        n.extInteger1 = r.at("extInteger1");
        n.extInteger2 = r.at("extInteger2");
        n.extString1 = r.at("extString1");
        n.extString2 = r.at("extString2");
        n.fontName = r.at("fontName");
        n.fontSize = r.at("fontSize");
        n.foreColor = r.at("foreColor");
        n.height = r.at("height");
        n.iCaption = r.at("iCaption");
        n.index = r.at("index");
        // The dump holds labelType as an integer, so it is converted back to the enum.
        n.labelType = static_cast<LabelType>(r.at("labelType").get<int>());
        n.left = r.at("left");
        n.linkItem = r.at("linkItem");
        n.stdNoteNum = r.at("stdNoteNum");
        n.tag = r.at("tag");
        n.top = r.at("top");
        n.visible = r.at("visible");
        n.width = r.at("width");
        c.noteRecords.push_back(n);
    }
    return c;
}

TEST(InfoCommand, DumpOfAWrittenFileHoldsExactlyTheWrittenValues) {
    TempFolder folder;
    auto content = sampleExercise();
    // The negative count, nonzero reserved field, backColor of -1 and the fraction 0.1f must all
    // survive the dump exactly for the equality at the end to hold.
    content.header.saveCount = -5;
    content.header.reserved1 = 7;
    content.noteRecords[0].backColor = -1;
    content.noteRecords[0].left = 0.1f;
    const auto path = folder.file("b1 answer.hm");
    ASSERT_TRUE(writeExerciseFile(path, content).ok());

    CliRun run = runCli("info '" + path + "'", folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json dump = json::parse(run.out);
    // The 20 header keys and 26 record keys match the fields contentFromJson reads, so the dump
    // carries no field the comparison would miss.
    EXPECT_EQ(dump.at("exerciseHeader").size(), 20u);
    EXPECT_EQ(dump.at("noteRecords").at(0).size(), 26u);
    EXPECT_EQ(contentFromJson(dump), content);
}

TEST(InfoCommand, BadInputExitsWithTwoAndSaysWhy) {
    TempFolder folder;
    auto bytes = encodeExerciseFile(sampleExercise());
    ASSERT_TRUE(bytes.ok());
    // Cutting three bytes leaves an encoding that decodes past its end.
    bytes->resize(bytes->size() - 3);
    const auto cut = folder.file("cut.hm");
    ASSERT_TRUE(writeFileAtomically(cut, *bytes).ok());

    // Both the truncated file and the missing one must give exit code 2, nothing on standard
    // output and the file path in the error text.
    for (const std::string& file : {cut, folder.file("missing.hm")}) {
        CliRun run = runCli("info '" + file + "'", folder);
        EXPECT_EQ(run.exitCode, 2) << file;
        EXPECT_TRUE(run.out.empty()) << file;
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace velsora
