/*
 * Tests the answer generator and its voicing run. Fast and Literal modes must write identical
 * answer files for a spread of exercises. A voicing run reads a chord-sequence file that ChordRun
 * writes first, writes one numbered answer file per sequence that has answers, asks the observer
 * before running the remaining sequences, and honours cancel and count-only options. Unusable
 * sequence files must stop the run before any answer file is written. The file-name and
 * progress-text helpers are checked on their own.
 */
#include "correction/generator.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "correction/generator_text_io.h"
#include "generator_test_support.h"

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

// Sorted, so listings from two folders compare regardless of directory order.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An unparsable line gives an empty vector, which then fails the size checks instead of crashing.
std::vector<int> numbersOf(const std::string& line) {
    return parseNumberLine(line).value_or(std::vector<int>{});
}

struct ModeCase {
    const char* name;
    std::vector<std::string_view> given;
    ExerciseOptions options;
};

class GeneratorModesTest : public TempFolderTest {};

// The cases vary key, mode, exercise type, practice, chord limit and half cadences, and include a
// single chord and a chromatic step.
TEST_F(GeneratorModesTest, FastAndLiteralModesWriteTheSameFiles) {
    const ModeCase cases[] = {
        {"C major cadence", {"C3", "F3", "G3", "C3"}, {}},
        {"C major, five chords", {"C3", "A2", "F2", "G2", "C3"}, {}},
        {"G major, limited chords",
         {"G2", "C3", "D3", "E3", "C3", "D3", "G2"},
         {.keySignature = 1, .validChordCount = 26}},
        {"A minor", {"A2", "D3", "E3", "A2"}, {.minor = true}},
        {"C minor with flats",
         {"C3", "Ab2", "F2", "G2", "C3"},
         {.keySignature = -3, .minor = true}},
        {"soprano exercise", {"E5", "D5", "D5", "C5"}, {.bassExercise = false}},
        {"practice exercise", {"E3", "F3", "G3", "A3"}, {.practice = true, .validChordCount = 26}},
        {"half cadence",
         {"C3", "F3", "G3", "C3", "G2", "C3"},
         {.validChordCount = 16, .halfCadenceList = "0003"}},
        {"single chord", {"C3"}, {.validChordCount = 12}},
        {"no sequence", {"C3", "C#3", "C3"}, {}},
    };
    int withAnswers = 0;
    for (const ModeCase& c : cases) {
        const GeneratorExercise exercise = exerciseOf(c.given, c.options);
        const fs::path fast = folder.path() / "fast";
        const fs::path literal = folder.path() / "literal";
        // Both folders are emptied for each case, so files from an earlier case cannot make the
        // listings match.
        fs::remove_all(fast);
        fs::remove_all(literal);
        fs::create_directories(fast);
        fs::create_directories(literal);
        const VoicingRunResult fastRun = generateInto(exercise, GeneratorMode::Fast, fast);
        const VoicingRunResult literalRun = generateInto(exercise, GeneratorMode::Literal, literal);
        EXPECT_EQ(fastRun.answersPerSequence, literalRun.answersPerSequence) << c.name;
        const std::vector<std::string> names = filesIn(fast);
        ASSERT_EQ(names, filesIn(literal)) << c.name;
        for (const std::string& name : names) {
            // Every file must match byte for byte between the two modes.
            EXPECT_EQ(fileText(fast / name), fileText(literal / name)) << c.name << ": " << name;
        }
        withAnswers += fastRun.files.empty() ? 0 : 1;
    }
    // At least 8 of the 10 cases must produce an answer file; the rest may legitimately find none.
    EXPECT_GE(withAnswers, 8);
}

class VoicingRunTest : public TempFolderTest {
protected:
    // Writes the chord-sequence file of the exercise into the test folder.
    std::string chordFile(const GeneratorExercise& exercise) {
        GeneratorObserver quiet;
        Result<ChordRun> run = ChordRun::run(exercise, quiet);
        EXPECT_TRUE(run.ok());
        const std::string path = file(chordSequenceFileName(exercise.exerciseId));
        EXPECT_TRUE(run->save(path).ok());
        return path;
    }
};

TEST_F(VoicingRunTest, AnswerFileHoldsCountChordsAndFiveNumbersPerChord) {
    // With 16 valid chords, C3 G2 C3 gives two sequences, coded {1, 4, 1} and {1, 13, 1}, and one
    // answer file each.
    const GeneratorExercise exercise = exerciseOf({"C3", "G2", "C3"}, {.validChordCount = 16});
    RecordingObserver observer;
    Result<VoicingRunResult> run =
        runVoicingSearchOnFile(exercise, chordFile(exercise), {}, observer);
    ASSERT_TRUE(run.ok()) << run.error().message;
    ASSERT_EQ(run->answersPerSequence.size(), 2u);
    ASSERT_EQ(run->files.size(), 2u);
    EXPECT_EQ(fs::path(run->files[0]).filename(), "t010001.asn");
    EXPECT_EQ(fs::path(run->files[1]).filename(), "t010002.asn");
    const std::vector<int> codes[] = {{1, 4, 1}, {1, 13, 1}};
    for (std::size_t s = 0; s < 2; ++s) {
        const std::vector<std::string> lines = fileLines(run->files[s]);
        const std::uint64_t answers = run->answersPerSequence[s];
        ASSERT_GE(answers, 1u);
        // An answer file holds the answer count, then the chord count, then one line per answer.
        // Each line has five numbers per chord, the code followed by four pitches, so three chords
        // give 15.
        ASSERT_EQ(lines.size(), answers + 2);
        EXPECT_EQ(lines[0], std::to_string(answers));
        EXPECT_EQ(lines[1], "3");
        std::vector<int> previous;
        for (std::size_t a = 2; a < lines.size(); ++a) {
            const std::vector<int> numbers = numbersOf(lines[a]);
            ASSERT_EQ(numbers.size(), 15u);
            for (std::size_t c = 0; c < 3; ++c) {
                EXPECT_EQ(numbers[5 * c], codes[s][c]);
                // Bass first, as given, then tenor, alto and soprano from low to high.
                EXPECT_TRUE(
                    std::is_sorted(numbers.begin() + 5 * c + 1, numbers.begin() + 5 * c + 5));
            }
            // 48 and 43 are the given C3 and G2 basses, which must head their chords unchanged.
            EXPECT_EQ(numbers[1], 48);
            EXPECT_EQ(numbers[6], 43);
            // Consecutive answers must differ.
            EXPECT_NE(numbers, previous);
            previous = numbers;
        }
    }
    EXPECT_EQ(observer.messages, std::vector<std::string>{"2 件の解答を保存しました。"});
}

TEST_F(VoicingRunTest, SopranoExerciseAnswersBeginWithTheGivenSoprano) {
    const GeneratorExercise exercise =
        exerciseOf({"E5", "D5", "D5", "C5"}, {.bassExercise = false});
    GeneratorObserver quiet;
    Result<VoicingRunResult> run = runVoicingSearchOnFile(exercise, chordFile(exercise), {}, quiet);
    ASSERT_TRUE(run.ok());
    ASSERT_FALSE(run->files.empty());
    const std::vector<std::string> lines = fileLines(run->files[0]);
    ASSERT_GE(lines.size(), 3u);
    const std::vector<int> numbers = numbersOf(lines[2]);
    ASSERT_EQ(numbers.size(), 20u);
    // E5, D5, D5 and C5 as pitch numbers 76, 74, 74 and 72. In a soprano exercise the given
    // soprano comes right after the code.
    const int given[] = {76, 74, 74, 72};
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(numbers[5 * c + 1], given[c]);
        // Bass, tenor and alto follow, each at or above the one before and below the soprano.
        EXPECT_LE(numbers[5 * c + 2], numbers[5 * c + 3]);
        EXPECT_LE(numbers[5 * c + 3], numbers[5 * c + 4]);
        EXPECT_LE(numbers[5 * c + 4], numbers[5 * c + 1]);
    }
}

TEST_F(VoicingRunTest, SequencesWithoutAnswersWriteNoFileAndAreNotCounted) {
    // This cadence yields 24 sequences, some of which have no answer.
    const GeneratorExercise exercise = exerciseOf({"C3", "F3", "G3", "C3"});
    const std::string chords = chordFile(exercise);
    fs::create_directories(folder.path() / "answers");
    VoicingRunOptions options;
    options.answerFolder = (folder.path() / "answers").string();
    RecordingObserver observer;
    Result<VoicingRunResult> run = runVoicingSearchOnFile(exercise, chords, options, observer);
    ASSERT_TRUE(run.ok());
    const auto withAnswers = static_cast<std::size_t>(
        std::count_if(run->answersPerSequence.begin(), run->answersPerSequence.end(),
                      [](std::uint64_t a) { return a > 0; }));
    ASSERT_LT(withAnswers, run->answersPerSequence.size());
    // Only sequences with answers get files, and the counter runs 1, 2, ... over written files,
    // not over sequence positions.
    ASSERT_EQ(run->files.size(), withAnswers);
    for (std::size_t f = 0; f < run->files.size(); ++f) {
        EXPECT_EQ(fs::path(run->files[f]),
                  folder.path() / "answers" / answerFileName("t01", int(f) + 1));
    }
    EXPECT_EQ(filesIn(folder.path() / "answers").size(), withAnswers);
}

TEST_F(VoicingRunTest, AskingAboutTheRemainingSequences) {
    const GeneratorExercise exercise = exerciseOf({"C3", "F3", "G3", "C3"});
    const std::string chords = chordFile(exercise);

    RecordingObserver declining;
    declining.continueAnswer = false;
    // Declining after the first sequence ends the run with one sequence counted. The question
    // names the 23 sequences still left, and no per-sequence percentages are reported.
    Result<VoicingRunResult> declined = runVoicingSearchOnFile(exercise, chords, {}, declining);
    ASSERT_TRUE(declined.ok());
    EXPECT_EQ(declined->end, VoicingRunEnd::Declined);
    EXPECT_EQ(declined->answersPerSequence.size(), 1u);
    EXPECT_EQ(declining.questions,
              std::vector<std::string>{"和音データがあと 23 件あります。続行しますか？"});
    EXPECT_EQ(declining.messages, std::vector<std::string>{"作業を終了します。"});
    EXPECT_TRUE(declining.sequencePercents.empty());

    RecordingObserver continuing;
    // By default the observer continues, so all 24 sequences run and the last percentage reaches
    // 100.
    Result<VoicingRunResult> completed = runVoicingSearchOnFile(exercise, chords, {}, continuing);
    ASSERT_TRUE(completed.ok());
    EXPECT_EQ(completed->end, VoicingRunEnd::Completed);
    EXPECT_EQ(completed->answersPerSequence.size(), 24u);
    EXPECT_EQ(continuing.questions.size(), 1u);
    ASSERT_EQ(continuing.sequencePercents.size(), 24u);
    EXPECT_DOUBLE_EQ(continuing.sequencePercents.back(), 100);
    EXPECT_EQ(continuing.messages,
              std::vector<std::string>{std::to_string(completed->files.size()) +
                                       " 件の解答を保存しました。"});
}

TEST_F(VoicingRunTest, CancelEndsTheRunWithoutTheFinalMessage) {
    const GeneratorExercise exercise = exerciseOf({"C3", "F3", "G3", "C3"});
    const std::string chords = chordFile(exercise);
    for (GeneratorMode mode : {GeneratorMode::Fast, GeneratorMode::Literal}) {
        RecordingObserver observer;
        // Cancelling at the first poll in either mode leaves only the chord file and sends no
        // closing message.
        observer.cancelAtPoll = 1;
        Result<VoicingRunResult> run = runVoicingsOnFile(exercise, mode, chords, {}, observer);
        ASSERT_TRUE(run.ok());
        EXPECT_EQ(run->end, VoicingRunEnd::Cancelled);
        EXPECT_TRUE(run->files.empty());
        EXPECT_TRUE(observer.messages.empty());
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"t01.asc"});
    }
}

TEST_F(VoicingRunTest, CountOnlyWritesNothing) {
    const GeneratorExercise exercise = exerciseOf({"C3", "G2", "C3"}, {.validChordCount = 16});
    const std::string chords = chordFile(exercise);
    VoicingRunOptions options;
    // countOnly still fills answersPerSequence but writes no answer file.
    options.countOnly = true;
    GeneratorObserver quiet;
    Result<VoicingRunResult> run = runVoicingSearchOnFile(exercise, chords, options, quiet);
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run->answersPerSequence.size(), 2u);
    EXPECT_GT(run->answersPerSequence[0], 0u);
    EXPECT_TRUE(run->files.empty());
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"t01.asc"});
}

TEST_F(VoicingRunTest, UnusableChordSequenceFilesStopTheRunBeforeAnyFile) {
    const GeneratorExercise exercise = exerciseOf({"C3", "G2", "C3"});
    // CRLF text whose first line announces two sequences. The second sequence has either a code
    // missing from the catalogue or only two codes for three chords.
    const std::pair<const char*, const char*> cases[] = {
        {"a code the catalogue does not hold", "2\r\n1,4,1\r\n1,999,1\r\n"},
        {"a sequence too short", "2\r\n1,4,1\r\n1,4\r\n"},
    };
    for (const auto& [name, text] : cases) {
        std::ofstream(file("bad.asc"), std::ios::binary | std::ios::trunc) << text;
        GeneratorObserver quiet;
        EXPECT_FALSE(runVoicingSearchOnFile(exercise, file("bad.asc"), {}, quiet).ok()) << name;
        // The run fails before creating anything besides the bad file.
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"bad.asc"}) << name;
    }
}

TEST(GeneratorFileNames, ExerciseIdAndFourDigitCounter) {
    EXPECT_EQ(chordSequenceFileName("st01"), "st01.asc");
    // The counter is zero-padded to four digits, but longer numbers such as 12345 are kept whole.
    EXPECT_EQ(answerFileName("st01", 1), "st010001.asn");
    EXPECT_EQ(answerFileName("st01", 12345), "st0112345.asn");
    // The slash in the id becomes an underscore, so the name stays inside the answer folder.
    EXPECT_EQ(answerFileName("../x", 2), ".._x0002.asn");
}

TEST(GeneratorTexts, ProgressAndMessages) {
    // The candidate text prints the full fraction, 100/3 as 33.3333333333333, and 50 with no
    // decimals. wholePercentText drops the fraction, so 66.7 becomes 66.
    EXPECT_EQ(candidateProgressText(100.0 / 3), "データを構築しています。 33.3333333333333 %終了");
    EXPECT_EQ(candidateProgressText(50), "データを構築しています。 50 %終了");
    EXPECT_EQ(wholePercentText(kCheckingDataText, 66.7), "データを検証しています。 66% 終了");
    EXPECT_EQ(sequencesFoundText(12), "12 件の候補がありました。データを保存します。");
}

} // namespace
} // namespace velsora::testing
