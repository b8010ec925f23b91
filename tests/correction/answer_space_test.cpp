// The count over all chord sequences and the answers found from it agree with the files and the
// per-sequence counts of the voicing run.
#include "correction/answer_space.h"

#include "correction/answer_export.h"

#include <gtest/gtest.h>

#include <numeric>

#include "correction/generator_text_io.h"
#include "generator_test_support.h"
#include "support/temp_folder.h"

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

// Runs AnswerSpace::count with a silent observer. A failure is recorded as a non-fatal failure
// with its message and yields null, so callers must ASSERT_TRUE on the pointer before use.
std::unique_ptr<AnswerSpace> countOf(const GeneratorExercise& exercise) {
    GeneratorObserver quiet;
    Result<std::unique_ptr<AnswerSpace>> space = AnswerSpace::count(exercise, quiet);
    EXPECT_TRUE(space.ok()) << space.error().message;
    return space.ok() ? std::move(*space) : nullptr;
}

// The line an answer takes in its ".asn" file.
std::string lineOf(const GeneratedAnswer& answer) {
    // Each chord adds its code and then its pitches, all joined by commas, with no comma before
    // the first code. For example, codes {1, 4} with pitches {{10, 20}, {30}} give "1,10,20,4,30".
    std::string line;
    for (std::size_t c = 0; c < answer.codes.size(); ++c) {
        line += (c == 0 ? "" : ",") + std::to_string(answer.codes[c]);
        for (int pitch : answer.pitches[c]) {
            line += "," + std::to_string(pitch);
        }
    }
    return line;
}

// Joins the codes with commas, the form of a sequence line in the ".asc" file: {1, 4, 1} gives
// "1,4,1", and an empty list gives "".
std::string codesLine(const std::vector<int>& codes) {
    std::string line;
    for (int code : codes) {
        line += (line.empty() ? "" : ",") + std::to_string(code);
    }
    return line;
}

struct NamedExercise {
    std::string name;
    GeneratorExercise exercise;
};

// The start-up samples plus small exercises that can be written out in full: a minor key, a raised
// chord limit, a soprano line, a practice exercise, and one whose S is zero.
std::vector<NamedExercise> samplesAndSmallExercises() {
    std::vector<NamedExercise> all;
    for (const char* sample : kStartUpSamples) {
        all.push_back({sample, sampleExercise(sample)});
    }
    all.push_back({"C major, all chords", exerciseOf({"C3", "A2", "F2", "G2", "C3"})});
    all.push_back({"A minor", exerciseOf({"A2", "D3", "E3", "A2"}, {.minor = true})});
    all.push_back({"VI to II after V",
                   exerciseOf({"C3", "G2", "A2", "D3", "G2", "C3"}, {.validChordCount = 26})});
    all.push_back({"soprano", exerciseOf({"E5", "D5", "D5", "C5"}, {.bassExercise = false})});
    all.push_back({"practice", exerciseOf({"E3", "F3", "G3", "A3"}, {.practice = true})});
    all.push_back({"no sequence", exerciseOf({"C3", "C#3", "C3"})});
    return all;
}

// The fixture supplies a temporary folder through folder.path().
class AnswerSpaceFilesTest : public TempFolderTest {};

// Every answer found from the count is the answer at its place in the written files, and the
// totals are those of the files.
TEST_F(AnswerSpaceFilesTest, AnswersFromTheCountAreTheAnswersOfTheFiles) {
    // For each exercise, the files are written by a Fast voicing run into their own folder, then
    // the answer space is counted separately and compared with them.
    for (const NamedExercise& named : samplesAndSmallExercises()) {
        SCOPED_TRACE(named.name);
        const fs::path out = folder.path() / named.exercise.exerciseId;
        fs::create_directories(out);
        const VoicingRunResult run = generateInto(named.exercise, GeneratorMode::Fast, out);
        std::unique_ptr<AnswerSpace> space = countOf(named.exercise);
        ASSERT_TRUE(space);

        const std::vector<std::string> asc =
            fileLines(out / chordSequenceFileName(named.exercise.exerciseId));
        // The run keeps one entry per sequence, including sequences with zero answers, so its size
        // is the sequence count.
        const std::uint64_t S = run.answersPerSequence.size();
        EXPECT_EQ(space->sequenceCount(), S);
        ASSERT_EQ(asc[0], std::to_string(S));
        for (std::uint64_t s = 1; s <= S; ++s) {
            EXPECT_EQ(codesLine(space->sequence(s)), asc[s]) << "sequence " << s;
        }
        // Sequence indices run from 1 to S. One past the end gives an empty vector rather than an
        // error.
        EXPECT_TRUE(space->sequence(S + 1).empty());

        const std::uint64_t T = std::accumulate(run.answersPerSequence.begin(),
                                                run.answersPerSequence.end(), std::uint64_t{0});
        EXPECT_EQ(space->answerCount(), T);
        // K is the global 1-based answer index and lineBytes sums the answer lines. file advances
        // only past sequences that have answers, since run.files has no file for a sequence
        // without answers.
        std::uint64_t K = 0;
        std::uint64_t lineBytes = 0;
        std::size_t file = 0;
        for (std::uint64_t s = 1; s <= S; ++s) {
            const std::uint64_t A = run.answersPerSequence[s - 1];
            EXPECT_EQ(space->answersOfSequence(s), A) << "sequence " << s;
            // answersBefore(s) sums the answers of sequences 1 to s - 1. With counts {3, 0, 2},
            // answersBefore(3) is 3 and answersBefore(4) is 5.
            EXPECT_EQ(space->answersBefore(s), K) << "sequence " << s;
            if (A == 0) {
                continue;
            }
            const std::vector<std::string> lines = fileLines(run.files[file++]);
            for (std::uint64_t k = 1; k <= A; ++k) {
                // The k-th answer of a file sits at lines[k + 1], after the file's first two
                // lines.
                const std::string& expected = lines[k + 1];
                // The 2 extra bytes per line are the CRLF line ending.
                lineBytes += expected.size() + 2;
                // K is incremented before the call, so the first answer is fetched as 1 and
                // indices continue across sequences without restarting.
                Result<GeneratedAnswer> found = space->answer(++K);
                ASSERT_TRUE(found.ok()) << found.error().message;
                EXPECT_EQ(lineOf(*found), expected) << "answer " << K;
                EXPECT_EQ(found->sequenceIndex, s);
                EXPECT_EQ(found->answerIndex, k);
                // The per-sequence lookup is checked only at the first and last answer of each
                // sequence, where an off-by-one in mapping local to global indices would show.
                if (k == 1 || k == A) {
                    Result<GeneratedAnswer> within = space->answerOfSequence(s, k);
                    ASSERT_TRUE(within.ok());
                    EXPECT_EQ(lineOf(*within), expected);
                }
            }
        }
        EXPECT_EQ(space->answerLineBytes(), lineBytes);
        // One past the last sequence, answersBefore gives the total T.
        EXPECT_EQ(space->answersBefore(S + 1), T);
        // The ".asc" file holds its count line and the empty line besides the sequences' lines.
        const std::uintmax_t ascBytes =
            fs::file_size(out / chordSequenceFileName(named.exercise.exerciseId));
        EXPECT_EQ(space->sequenceLineBytes(), ascBytes - (std::to_string(S).size() + 2) - 2);
        // Both ends out of range must fail: index 0 and index T + 1.
        EXPECT_FALSE(space->answer(T + 1).ok());
        EXPECT_FALSE(space->answer(0).ok());
    }
}

// The given notes and options passed to exerciseOf for a case too large to write out.
struct LargerExercise {
    const char* name;
    std::vector<std::string_view> given;
    ExerciseOptions options;
};

// On exercises too large to write out, the totals of the count equal the sums of the voicing
// run's per-sequence counts.
TEST(AnswerSpaceTotals, EqualTheSumsOfThePerSequenceCounts) {
    const LargerExercise cases[] = {
        {"12 chords, 26 chords",
         {"C3", "F3", "G3", "C3", "A2", "F2", "G2", "C3", "F3", "D3", "G2", "C3"},
         {.validChordCount = 26}},
        {"8 chords, all chords", {"C3", "A2", "F2", "G2", "C3", "F2", "G2", "C3"}, {}},
        {"G minor, 10 chords",
         {"G2", "C3", "D3", "Eb3", "C3", "A2", "Bb2", "C3", "D3", "G2"},
         {.keySignature = -2, .minor = true, .validChordCount = 40}},
        {"half cadence",
         {"C3", "F3", "G3", "C3", "G2", "C3", "F3", "G3", "C3"},
         {.halfCadenceList = "0005"}},
        // A natural soprano line around C5, tonic to tonic.
        {"soprano, 12 chords",
         {"E5", "D5", "C5", "A4", "B4", "C5", "D5", "E5", "D5", "C5", "B4", "C5"},
         {.bassExercise = false, .validChordCount = 12}},
    };
    for (const LargerExercise& c : cases) {
        SCOPED_TRACE(c.name);
        const GeneratorExercise exercise = exerciseOf(c.given, c.options);
        std::unique_ptr<AnswerSpace> space = countOf(exercise);
        ASSERT_TRUE(space);
        GeneratorObserver quiet;
        // The reference totals come from a chord run followed by a count-only voicing search,
        // which fills answersPerSequence without writing files.
        Result<ChordRun> chords = ChordRun::run(exercise, quiet);
        ASSERT_TRUE(chords.ok());
        VoicingRunOptions options;
        options.countOnly = true;
        Result<VoicingRunResult> run =
            runVoicingSearch(exercise, chords->sequences(), options, quiet);
        ASSERT_TRUE(run.ok());
        EXPECT_EQ(space->sequenceCount(), run->answersPerSequence.size());
        EXPECT_EQ(space->answerCount(),
                  std::accumulate(run->answersPerSequence.begin(), run->answersPerSequence.end(),
                                  std::uint64_t{0}));
        // A positive total keeps the equality from passing trivially on an empty space.
        EXPECT_GT(space->answerCount(), 0u);
    }
}

TEST(AnswerSpaceTotals, CountsBeyondSixtyFourBitsStayExact) {
    // A soprano line of 24 chords with every chord allowed.
    const GeneratorExercise exercise =
        exerciseOf({"E5", "D5", "C5", "D5", "E5", "F5", "E5", "D5", "C5", "B4", "C5", "D5",
                    "E5", "F5", "G5", "E5", "D5", "C5", "A4", "B4", "C5", "D5", "B4", "C5"},
                   {.bassExercise = false});
    std::unique_ptr<AnswerSpace> space = countOf(exercise);
    ASSERT_TRUE(space);
    // toUint64 has no value, which proves the sequence count exceeds 64 bits and exercises
    // BigCount's wider arithmetic.
    const BigCount S = space->sequenceCount();
    EXPECT_FALSE(S.toUint64().has_value()) << S;
    // The blocks of the first chord add up to S, and the last sequence is the S-th.
    BigCount sum;
    const auto& first = space->chords().candidates()[0];
    // Each candidate index of the first chord that the chords allow contributes its completions to
    // the sum.
    for (std::size_t b = 0; b < first.size(); ++b) {
        if (space->chords().allowed(1, 0, static_cast<int>(b))) {
            sum += space->chords().completions(1, static_cast<int>(b));
        }
    }
    EXPECT_EQ(sum, S);
    // Indexing by a BigCount above 64 bits still reaches a full sequence of 24 codes.
    EXPECT_EQ(space->sequence(S).size(), 24u);
    EXPECT_TRUE(space->sequence(S + 1).empty());
}

TEST(BigCountArithmetic, CarriesAndBorrowsAcrossEveryWord) {
    const BigCount two64 = *BigCount::parse("18446744073709551616");
    const BigCount two128 = *BigCount::parse("340282366920938463463374607431768211456");
    // UINT64_MAX + 1 must carry into a second word.
    EXPECT_EQ(BigCount(UINT64_MAX) + 1, two64);
    EXPECT_EQ(two64 * two64, two128);
    EXPECT_EQ((two128 - 1).toString(), "340282366920938463463374607431768211455");
    // Multiplying and subtracting values wider than 128 bits must return exactly to zero before 7
    // is added.
    EXPECT_EQ(two128 * two128 - two128 * two128 + 7, 7u);
    EXPECT_EQ((two128 * 1000 + 5).toString(), "340282366920938463463374607431768211456005");
    EXPECT_LT(two128 - 1, two128);
    EXPECT_GT(two128, two64 * 3);
    // Subtracting below zero stops at 0 rather than wrapping.
    EXPECT_EQ(BigCount(5) - 7, 0u);
    EXPECT_EQ(two64.toUint64(), std::nullopt);
    EXPECT_EQ(BigCount(42).toUint64(), 42u);
    EXPECT_EQ(BigCount().toString(), "0");
    EXPECT_DOUBLE_EQ(two128.toDouble(), 3.402823669209385e38);
    // parse accepts only plain decimal digits: an empty string, a sign, an exponent, a leading
    // space and a hex prefix are all rejected.
    for (const char* bad : {"", "-1", "1e5", " 1", "0x10"}) {
        EXPECT_FALSE(BigCount::parse(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace velsora::testing

namespace velsora::testing {
namespace {

// Sums the sizes of the entries directly in the folder, without descending into subfolders.
std::uintmax_t folderBytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        bytes += entry.file_size();
    }
    return bytes;
}

class AnswerExportTest : public TempFolderTest {};

TEST_F(AnswerExportTest, AllOrARangeOfSequencesWriteTheVoicingRunsFiles) {
    const GeneratorExercise exercise = exerciseOf({"C3", "F3", "G3", "C3"});
    const fs::path run = folder.path() / "run";
    const fs::path all = folder.path() / "all";
    const fs::path part = folder.path() / "part";
    for (const fs::path& f : {run, all, part}) {
        fs::create_directories(f);
    }
    // The "run" folder holds the voicing run's own files, the reference for both exports.
    const VoicingRunResult written = generateInto(exercise, GeneratorMode::Fast, run);
    std::unique_ptr<AnswerSpace> space = countOf(exercise);
    ASSERT_TRUE(space);
    GeneratorObserver quiet;

    Result<VoicingRunResult> exported = exportAnswers(*space, allSequences(*space), all, quiet);
    ASSERT_TRUE(exported.ok()) << exported.error().message;
    ASSERT_EQ(exported->files.size(), written.files.size());
    // The ".asc" name assumes exerciseOf gives this exercise the id "t01".
    const std::string asc = chordSequenceFileName("t01");
    EXPECT_EQ(fileText(all / asc), fileText(run / asc));
    for (std::size_t f = 0; f < written.files.size(); ++f) {
        EXPECT_EQ(fileText(exported->files[f]), fileText(written.files[f])) << f;
    }
    // The size known beforehand is exact but for the answer files' first lines, taken at their
    // longest.
    const ExportSize size = exportSize(*space, allSequences(*space));
    EXPECT_EQ(size.sequences, space->sequenceCount());
    EXPECT_EQ(size.answers, space->answerCount());
    const std::uintmax_t bytes = folderBytes(all);
    EXPECT_GE(size.bytes, bytes);
    // With 3 answer files, for example, the estimate may exceed the real folder size by at most 12
    // bytes.
    EXPECT_LE(size.bytes, bytes + 4 * written.files.size());

    // Sequences 5 to 9: their lines of the ".asc" file, and the answer files of those with
    // answers in order.
    Result<VoicingRunResult> ranged =
        exportAnswers(*space, {BigCount(5), BigCount(9)}, part, quiet);
    ASSERT_TRUE(ranged.ok());
    const std::vector<std::string> allLines = fileLines(run / asc);
    const std::vector<std::string> partLines = fileLines(part / asc);
    const std::uint64_t S = written.answersPerSequence.size();
    // The 12 lines are the count line, five codes lines, the empty line and five caption lines. In
    // the full file, sequence 5's caption is at S + 2 + 4, after the count line, S codes lines and
    // the empty line.
    ASSERT_EQ(partLines.size(), 12u);
    EXPECT_EQ(partLines[0], "5");
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(partLines[1 + i], allLines[5 + i]);
        EXPECT_EQ(partLines[7 + i], allLines[S + 2 + 4 + i]);
    }
    std::vector<std::string> expected;
    std::size_t file = 0;
    // The walk over sequences 1 to 9 advances the file index past every sequence with answers, but
    // keeps only the files from sequence 5 on, because run.files skips sequences with no answers.
    for (std::uint64_t s = 1; s <= 9; ++s) {
        if (written.answersPerSequence[s - 1] > 0) {
            if (s >= 5) {
                expected.push_back(fileText(written.files[file]));
            }
            ++file;
        }
    }
    ASSERT_EQ(ranged->files.size(), expected.size());
    for (std::size_t f = 0; f < expected.size(); ++f) {
        EXPECT_EQ(fileText(ranged->files[f]), expected[f]);
    }
    const ExportSize partSize = exportSize(*space, {BigCount(5), BigCount(9)});
    EXPECT_EQ(partSize.sequences, 5u);
    // Offsets 4 to 8 of answersPerSequence are sequences 5 to 9.
    EXPECT_EQ(partSize.answers,
              std::accumulate(written.answersPerSequence.begin() + 4,
                              written.answersPerSequence.begin() + 9, std::uint64_t{0}));
}

} // namespace
} // namespace velsora::testing
