// Composed answers with known verdicts. Each text source under fixtures/ states what the
// correction must report in comment lines: "# expect-row: N", "# expect-notes: chord.voice ...",
// "# expect-boxes: chord-box ...", "# expect-lines: message ...". Notes are named by chord and
// voice so that the expectations do not depend on the order in which the notes were written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "correction/correct_command.h"
#include "document/exercise_loader.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"

namespace velsora {
namespace {

namespace fs = std::filesystem;

// Both catalogues are loaded by bare file names, so they are found relative to the test's working
// folder.
struct Catalogues {
    ChordCatalogue chords = ChordCatalogue::load("Chord2.crd").value();
    TextCatalogue messages = TextCatalogue::load("Message1.mgt").value();
};

// A function-local static loads the catalogues once, on first use, and shares them across every
// parameterised case.
const Catalogues& catalogues() {
    static const Catalogues loaded;
    return loaded;
}

// A row of 0 means the source stated none, which the test rejects before opening the score; notes
// stay as "chord.voice" words.
struct Expectation {
    int row = 0;
    std::vector<std::string> notes;
    std::vector<int> boxes;
    std::vector<int> lines;
};

// Splits the rest of the line on whitespace; a line with nothing after start gives no words.
std::vector<std::string> wordsAfter(const std::string& line, std::size_t start) {
    std::istringstream stream(line.substr(start));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// std::stoi throws on a word that is not a number, which fails the running test.
std::vector<int> numbers(const std::vector<std::string>& words) {
    std::vector<int> values;
    for (const std::string& word : words) {
        values.push_back(std::stoi(word));
    }
    return values;
}

// Only lines that begin with "# expect-" are read. The field is the text between that prefix and
// the first colon. A later line for the same field replaces an earlier one, and unknown fields are
// ignored.
Expectation readExpectation(const fs::path& source) {
    Expectation expected;
    std::ifstream in(source);
    for (std::string line; std::getline(in, line);) {
        const std::string prefix = "# expect-";
        if (line.rfind(prefix, 0) != 0) {
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::string field = line.substr(prefix.size(), colon - prefix.size());
        const std::vector<std::string> words = wordsAfter(line, colon + 1);
        if (field == "row") {
            // at(0) throws when the row line holds no number, so an empty row line fails loudly
            // instead of reading as 0.
            expected.row = std::stoi(words.at(0));
        } else if (field == "notes") {
            expected.notes = words;
        } else if (field == "boxes") {
            expected.boxes = numbers(words);
        } else if (field == "lines") {
            expected.lines = numbers(words);
        }
    }
    return expected;
}

// Opens a composed file as the score window does.
void openExercise(const fs::path& file, ScoreModel& model) {
    // The loader needs the chord catalogue's definition count. The catalogue is set on the score
    // before the document is moved in and opened.
    LoadContext context;
    context.chordDefinitionCount = catalogues().chords.definitionCount();
    Result<LoadedExercise> loaded = loadExercise(file.string(), context);
    // ASSERT in a void helper only leaves this helper, which is why callers check HasFatalFailure
    // afterwards.
    ASSERT_TRUE(loaded.ok()) << file << ": " << loaded.error().message;
    model.score().setCatalogue(&catalogues().chords);
    model.score().document() = std::move(loaded->document);
    openDocumentIntoScore(model);
}

// Each .txt stem in the source folder names one case, and a .hm of the same stem must exist in the
// files folder. Sorting keeps the instantiation order stable across file systems.
std::vector<std::string> fixtureNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(VELSORA_FIXTURE_SOURCES)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FixtureAnswer : public testing::TestWithParam<std::string> {};

TEST_P(FixtureAnswer, ReportsExactlyItsRowAndMarks) {
    const std::string name = GetParam();
    const Expectation expected =
        readExpectation(fs::path(VELSORA_FIXTURE_SOURCES) / (name + ".txt"));
    ASSERT_GE(expected.row, 1) << name << " states no expected row";

    ScoreModel model;
    openExercise(fs::path(VELSORA_FIXTURE_FILES) / (name + ".hm"), model);
    if (HasFatalFailure()) {
        return;
    }
    CorrectPreparation prepared = prepareCorrection(model, catalogues().messages);
    ASSERT_EQ(prepared.stage, CorrectStage::Prepared) << prepared.errorText;
    Result<CorrectionRun> run =
        correctPreparedAnswer(model, prepared.table, catalogues().chords, catalogues().messages);
    ASSERT_TRUE(run.ok()) << run.error().message;

    // Maps each note index of the prepared table to "chord.voice", so marks can be compared by
    // position instead of by the order the notes were written.
    std::map<int, std::string> voiceOfNote;
    for (int r = 1; r <= prepared.table.chordCount(); ++r) {
        for (int v = Bass; v <= Soprano; ++v) {
            voiceOfNote[prepared.table.noteIndex(r, v)] =
                std::to_string(r) + "." + std::to_string(v);
        }
    }
    std::vector<std::string> marked;
    for (int note : markedNotes(run->report, run->faults)) {
        marked.push_back(voiceOfNote[note]);
    }
    // Both sides are sorted, so the order of "# expect-notes" words does not matter.
    std::sort(marked.begin(), marked.end());
    std::vector<std::string> expectedNotes = expected.notes;
    std::sort(expectedNotes.begin(), expectedNotes.end());

    EXPECT_EQ(run->report.rowNumber(), expected.row);
    EXPECT_EQ(marked, expectedNotes);
    EXPECT_EQ(markedChordBoxes(run->report), expected.boxes);
    EXPECT_EQ(run->report.listLineMessages, expected.lines);
    // The marks are painted on the score.
    for (int note : markedNotes(run->report, run->faults)) {
        EXPECT_EQ(model.score().note(note)->foreColor, kColourFault);
    }
    for (int box : markedChordBoxes(run->report)) {
        EXPECT_EQ(model.score().chordBoxes().find(box)->backColor, kColourFault);
    }
}

// The stem becomes the test name, so fixture stems must be valid googletest names.
INSTANTIATE_TEST_SUITE_P(Composed, FixtureAnswer, testing::ValuesIn(fixtureNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

// The given notes of a score by slot: (slot, pitch) of every locked note of surface 0.
std::vector<std::pair<int, int>> givenNotes(const ScoreModel& model) {
    // Index 0 is skipped and only given notes of surface 0 are kept. Sorting by slot, then pitch,
    // makes the comparison independent of element order.
    std::vector<std::pair<int, int>> notes;
    for (const auto& [index, item] : model.score().notes().elements()) {
        if (index > 0 && item.surface == 0 && item.isGiven()) {
            notes.emplace_back(model.score().slotOfItem(item), model.score().soundingPitch(index));
        }
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

TEST(StartupSamples, AreStartupExercisesThatTheirAnswersAnswer) {
    // Samples st01 to st08; the single-digit loop keeps "st0" plus n a valid id.
    for (int n = 1; n <= 8; ++n) {
        const std::string id = "st0" + std::to_string(n);
        SCOPED_TRACE(id);
        ScoreModel sample;
        ScoreModel answer;
        openExercise(fs::path(VELSORA_FIXTURE_FILES) / (id + ".hm"), sample);
        openExercise(fs::path(VELSORA_FIXTURE_FILES) / (id + "_answer.hm"), answer);
        // A fatal failure while opening either file ends the whole loop, not just this sample.
        if (HasFatalFailure()) {
            return;
        }
        const ExerciseHeader& s = sample.score().header();
        const ExerciseHeader& a = answer.score().header();
        EXPECT_EQ(s.exerciseId, id);
        EXPECT_FALSE(s.exerciseName.empty());
        EXPECT_FALSE(s.exerciseText.empty());
        // std::tie compares all the header fields at once, so sample and answer must agree on key,
        // metre, bars, exercise type and chord limits.
        EXPECT_EQ(std::tie(s.keySignature, s.isMinor, s.beatsPerBar, s.beatUnit, s.barCount,
                           s.isBassExercise, s.isPractice, s.validChordCount, s.halfCadenceList),
                  std::tie(a.keySignature, a.isMinor, a.beatsPerBar, a.beatUnit, a.barCount,
                           a.isBassExercise, a.isPractice, a.validChordCount, a.halfCadenceList));
        EXPECT_EQ(givenNotes(sample), givenNotes(answer));
        // The sample holds the given voice only, so correcting it asks for the missing voices.
        EXPECT_EQ(prepareCorrection(sample, catalogues().messages).error, TooFewVoices);
    }
}

} // namespace
} // namespace velsora
