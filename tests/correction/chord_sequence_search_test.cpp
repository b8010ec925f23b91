/*
 * Tests the chord sequence search: the candidate codes for one given note, the sequences found
 * under the progression rules and the order the cursor lists them in. It also tests the ".asc"
 * file that a chord run writes and that ChordSequenceFile reads back or refuses. The helpers
 * allSequences and searchOf drain a cursor and run a search with a silent observer. The expected
 * codes in the case tables are the whole specification of each case.
 */
#include "correction/chord_sequence_search.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "correction/chord_sequence_file.h"
#include "correction/generator.h"
#include "generator_test_support.h"
#include "rules_test_support.h"

namespace velsora::testing {
namespace {

// The cursor refills the same codes vector on each call to next and returns false once every
// sequence has been given, so each sequence is copied into the list as it arrives.
std::vector<std::vector<int>> allSequences(const ChordSequenceSearch& search) {
    std::vector<std::vector<int>> sequences;
    ChordSequenceCursor cursor = search.cursor();
    std::vector<int> codes;
    while (cursor.next(codes)) {
        sequences.push_back(codes);
    }
    return sequences;
}

// A silent observer keeps progress output out of the test; a failed search is recorded as a
// non-fatal failure.
ChordSequenceSearch searchOf(const GeneratorExercise& exercise) {
    GeneratorObserver quiet;
    Result<ChordSequenceSearch> search = ChordSequenceSearch::run(exercise, quiet);
    EXPECT_TRUE(search.ok());
    return std::move(search).value();
}

struct CandidateCase {
    const char* name;
    std::string_view given;
    ExerciseOptions options;
    std::vector<int> expected;
};

TEST(ChordCandidates, FollowTheGivenVoiceAndTheChordLimit) {
    ExerciseOptions soprano;
    soprano.bassExercise = false;
    soprano.validChordCount = 5;
    // Each case gives a single note, so chordCandidates returns exactly one list for position 0.
    // An empty expected list, as for C#3, means no chord in the limit fits that note.
    const CandidateCase cases[] = {
        {"bass G, five chords", "G2", {.validChordCount = 5}, {4}},
        {"bass G, twelve chords", "G2", {.validChordCount = 12}, {4, 10}},
        {"bass A in A minor", "A2", {.minor = true, .validChordCount = 12}, {1001, 1011}},
        {"bass C sharp fits nothing", "C#3", {.validChordCount = 12}, {}},
        {"soprano E", "E5", soprano, {1, 5}},
    };
    for (const CandidateCase& c : cases) {
        const auto candidates = chordCandidates(exerciseOf({c.given}, c.options));
        ASSERT_EQ(candidates.size(), 1u) << c.name;
        EXPECT_EQ(candidates[0], c.expected) << c.name;
    }
}

// For bass D3 with key signature 2, each candidate code is looked up in the shipped catalogue, and
// its bass must have catalogue number 0.
TEST(ChordCandidates, EveryBassCandidateHasTheGivenBass) {
    const GeneratorExercise exercise = exerciseOf({"D3"}, {.keySignature = 2});
    const auto candidates = chordCandidates(exercise);
    ASSERT_FALSE(candidates[0].empty());
    for (int code : candidates[0]) {
        EXPECT_EQ(catalogueNumber(shippedCatalogue().find(code)->bass), 0) << code;
    }
}

struct SearchCase {
    const char* name;
    std::vector<std::string_view> given;
    ExerciseOptions options;
    std::vector<std::vector<int>> expected;
};

TEST(ChordSequenceSearch, FindsTheSequencesThatPassTheProgressionRules) {
    // Each case lists every sequence the search must find, in cursor order. An empty list means
    // the search succeeds but finds none, as for the unfit bass or a strict exercise beginning on
    // If.
    const SearchCase cases[] = {
        {"cadence", {"C3", "G2", "C3"}, {.validChordCount = 16}, {{1, 4, 1}, {1, 13, 1}}},
        // Is must go to V or V7, so I Is I is not found.
        {"six-four", {"C3", "G2", "C3"}, {.validChordCount = 12}, {{1, 4, 1}}},
        {"half cadence on chord 2",
         {"C3", "G2", "C3"},
         {.validChordCount = 16, .halfCadenceList = "0002"},
         {{1, 4, 1}}},
        {"first chord If", {"E3", "G2", "C3"}, {.validChordCount = 9}, {}},
        {"first chord If in a practice exercise",
         {"E3", "G2", "C3"},
         {.practice = true, .validChordCount = 9},
         {{6, 4, 1}}},
        {"unfit bass", {"C3", "C#3", "C3"}, {}, {}},
        {"single chord", {"C3"}, {.validChordCount = 5}, {{1}}},
    };
    // Both the drained cursor and sequenceCount are checked, so the count cannot drift from what
    // the cursor yields.
    for (const SearchCase& c : cases) {
        const ChordSequenceSearch search = searchOf(exerciseOf(c.given, c.options));
        EXPECT_EQ(allSequences(search), c.expected) << c.name;
        EXPECT_EQ(search.sequenceCount(), c.expected.size()) << c.name;
    }
}

TEST(ChordSequenceSearch, PracticeFindsMoreThanTheStrictExercise) {
    const std::vector<std::string_view> bass = {"C3", "F3", "G3", "C3"};
    const auto strict = searchOf(exerciseOf(bass)).sequenceCount();
    const auto practice = searchOf(exerciseOf(bass, {.practice = true})).sequenceCount();
    // Both counts must be positive so that the strict-versus-practice comparison is not trivially
    // met by zero sequences.
    EXPECT_GT(strict, 0u);
    EXPECT_GT(practice, strict);
}

TEST(ChordSequenceSearch, ListsSequencesInCandidateOrderWithTheFirstChordSlowest) {
    const ChordSequenceSearch search = searchOf(exerciseOf({"C3", "A2", "F2", "G2", "C3"}));
    const auto sequences = allSequences(search);
    ASSERT_EQ(sequences.size(), search.sequenceCount());
    ASSERT_GT(sequences.size(), 10u);
    // rank maps each chord of a sequence to the index of its code in that position's candidate
    // list.
    auto rank = [&](const std::vector<int>& codes) {
        std::vector<std::ptrdiff_t> positions;
        for (std::size_t c = 0; c < codes.size(); ++c) {
            const auto& list = search.candidates()[c];
            positions.push_back(std::find(list.begin(), list.end(), codes[c]) - list.begin());
        }
        return positions;
    };
    // Vectors compare lexicographically, so strictly rising ranks prove two things: the sequences
    // come in candidate order with the first chord changing slowest, and no sequence is listed
    // twice.
    for (std::size_t s = 1; s < sequences.size(); ++s) {
        EXPECT_LT(rank(sequences[s - 1]), rank(sequences[s]));
    }
}

class ChordSequenceFileTest : public TempFolderTest {};

// Lines end in CRLF. The layout is the count line, one codes line per sequence, an empty line,
// then one quoted caption line per sequence in the same order.
TEST_F(ChordSequenceFileTest, TwoSequencesOfThreeChordsMakeSixLines) {
    GeneratorObserver quiet;
    Result<ChordRun> run =
        ChordRun::run(exerciseOf({"C3", "G2", "C3"}, {.validChordCount = 16}), quiet);
    ASSERT_TRUE(run.ok());
    ASSERT_TRUE(run->save(file("t01.asc")).ok());
    EXPECT_EQ(fileText(file("t01.asc")),
              "2\r\n1,4,1\r\n1,13,1\r\n\r\n\"I\",\"V\",\"I\"\r\n\"I\",\"V7\",\"I\"\r\n");
}

// Fast and Literal modes must both report zero sequences and write only the count and the empty
// line.
TEST_F(ChordSequenceFileTest, NoSequenceWritesTheCountAndTheEmptyLine) {
    for (GeneratorMode mode : {GeneratorMode::Fast, GeneratorMode::Literal}) {
        GeneratorObserver quiet;
        Result<std::uint64_t> run =
            writeChordRun(exerciseOf({"C3", "C#3"}), mode, file("none.asc"), quiet);
        ASSERT_TRUE(run.ok());
        EXPECT_EQ(*run, 0u);
        EXPECT_EQ(fileText(file("none.asc")), "0\r\n\r\n");
    }
}

TEST_F(ChordSequenceFileTest, IsReadBackAsTheCodesOfEverySequence) {
    std::ofstream(file("two.asc"), std::ios::binary)
        << "2\r\n1,4,1\r\n1,13,1\r\n\r\n\"I\",\"V\",\"I\"\r\n\"I\",\"V7\",\"I\"\r\n";
    // The stream is written in binary so the CRLF endings reach the file unchanged.
    Result<ChordSequenceFile> read = ChordSequenceFile::open(file("two.asc"), 3);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->count(), 2u);
    std::vector<int> codes;
    // next yields a result holding true while a sequence was read and false once the two announced
    // sequences are used up.
    ASSERT_TRUE(*read->next(codes));
    EXPECT_EQ(codes, (std::vector<int>{1, 4, 1}));
    ASSERT_TRUE(*read->next(codes));
    EXPECT_EQ(codes, (std::vector<int>{1, 13, 1}));
    EXPECT_FALSE(*read->next(codes));
}

TEST_F(ChordSequenceFileTest, DamagedFilesAreRefusedWhenOpened) {
    // Every malformed text must be refused by open itself, before any next call. 99999 is refused
    // because it exceeds 65535, the largest 16-bit value.
    const std::pair<const char*, const char*> cases[] = {
        {"no count", "\"I\",\"V\"\r\n"},
        {"negative count", "-1\r\n"},
        {"fewer codes than announced", "2\r\n1,4,1\r\n\r\n\"I\",\"V\",\"I\"\r\n"},
        {"a code that is no number", "1\r\n1,x,1\r\n"},
        {"a code beyond 16 bits", "1\r\n1,99999,1\r\n"},
        {"an empty field", "1\r\n1,,1\r\n"},
        {"empty file", ""},
    };
    for (const auto& [name, text] : cases) {
        // The file is truncated for each case so no bytes from an earlier, longer text remain.
        std::ofstream(file("bad.asc"), std::ios::binary | std::ios::trunc) << text;
        EXPECT_FALSE(ChordSequenceFile::open(file("bad.asc"), 3).ok()) << name;
    }
    // A file that does not exist is refused in the same way.
    EXPECT_FALSE(ChordSequenceFile::open(file("missing.asc"), 3).ok());
}

} // namespace
} // namespace velsora::testing
