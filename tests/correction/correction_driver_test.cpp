/*
 * Tests the correction driver, where runCorrection walks a whole chord table under a context and
 * fills the fault lists, and checkChordAndConnection judges one chord and the connection into it,
 * returning a count. The tests show that clean cadences leave every list empty and that counts
 * include findings which append nothing. They also show that entries name chord boxes or notes,
 * and that a chord code missing from the catalogue fails the run and clears the lists.
 */
#include "correction/correction_driver.h"

#include <gtest/gtest.h>

#include "rules_test_support.h"

namespace velsora {
namespace {

using testing::makeContext;
using testing::makeTable;
using testing::noteId;

TEST(RunCorrection, ACleanCadenceInCMajorLeavesEveryListEmpty) {
    const ChordTable table = makeTable({{"I", {"C3", "G3", "C4", "E4"}},
                                        {"V", {"G2", "G3", "B3", "D4"}},
                                        {"I", {"C3", "G3", "C4", "E4"}}});
    CorrectionContext context = makeContext();
    FaultLists faults;
    ASSERT_TRUE(runCorrection(table, context, faults).ok());
    EXPECT_TRUE(faults.empty());
    // Each index from 1 to 3 must also return 0, including chord 1, which has no connection before
    // it.
    for (int d = 1; d <= table.chordCount(); ++d) {
        EXPECT_EQ(checkChordAndConnection(table, d, context, faults), 0) << d;
    }
}

TEST(RunCorrection, ACleanCadenceInAMinorLeavesEveryListEmpty) {
    const ChordTable table = makeTable({{"I", {"A2", "A3", "C4", "E4"}},
                                        {"IV", {"D3", "A3", "D4", "F4"}},
                                        {"V7", {"E3", "G#3", "D4", "E4"}},
                                        {"I", {"A2", "A3", "C4", "E4"}}},
                                       true);
    // The table and the context are both built minor; a minor table under a major context would be
    // judged in the wrong key.
    CorrectionContext context = makeContext(0, true);
    FaultLists faults;
    ASSERT_TRUE(runCorrection(table, context, faults).ok());
    EXPECT_TRUE(faults.empty());
}

TEST(CheckChordAndConnection, CountsTheRulesThatAppendNothing) {
    // Three common tones that are not held, the final third reached by a leap and the soprano's
    // octave leap.
    const ChordTable table =
        makeTable({{"I", {"C3", "G3", "C4", "E4"}}, {"I", {"C3", "C4", "G4", "E5"}}});
    CorrectionContext context = makeContext();
    FaultLists faults;
    // Chord 1 returns 0, and the next call adds the five count-only findings while faults stays
    // empty.
    EXPECT_EQ(checkChordAndConnection(table, 1, context, faults), 0);
    EXPECT_EQ(checkChordAndConnection(table, 2, context, faults), 3 + 1 + 1);
    EXPECT_TRUE(faults.empty());
}

TEST(CheckChordAndConnection, CountsEveryAppendedFaultButNotTheNoteChecks) {
    // Parallel octaves bass-alto and fifths bass-tenor; the soprano F#4 is no chord tone.
    const ChordTable table =
        makeTable({{"I", {"C3", "G3", "C4", "E4"}}, {"II", {"D3", "A3", "D4", "F#4"}}});
    CorrectionContext context = makeContext();
    FaultLists faults;
    checkChordAndConnection(table, 1, context, faults);
    const int count = checkChordAndConnection(table, 2, context, faults);
    EXPECT_EQ(faults[FaultKind::ParallelOctaveFaults].size(), 1u);
    EXPECT_EQ(faults[FaultKind::ParallelFifthFaults].size(), 1u);
    // F (the third of II) is missing above the bass.
    EXPECT_EQ(faults[FaultKind::CompletenessFaults].size(), 1u);
    EXPECT_TRUE(faults[FaultKind::ChordToneFaults].empty());
    // The count equals the three appended entries (octaves, fifths and completeness). The
    // chord-tone list stays empty here though runCorrection fills it elsewhere, so those note
    // checks lie outside this call.
    EXPECT_EQ(count, 3);
}

TEST(CheckChordAndConnection, IgnoresAWithdrawableEntryBeyondTheList) {
    const ChordTable table = makeTable({{"V", {"G2", "G3", "B3", "D4"}},
                                        {"IV", {"F2", "F3", "A3", "C4"}},
                                        {"I", {"C3", "G3", "C4", "E4"}}});
    CorrectionContext context = makeContext();
    // Index 4 lies past chordCount 3; checking chord 2 must still return a non-negative count and
    // add no completeness entry.
    context.omissionFirst = 4;
    context.omissionSecond = 4;
    FaultLists faults;
    EXPECT_GE(checkChordAndConnection(table, 2, context, faults), 0);
    EXPECT_TRUE(faults[FaultKind::CompletenessFaults].empty());
}

TEST(RunCorrection, ProgressionEntriesNameTheChordBoxes) {
    ChordTable table = makeTable({{"If", {"E3", "G3", "C4", "C5"}},
                                  {"V", {"G2", "G3", "B3", "D4"}},
                                  {"IV", {"F2", "F3", "A3", "C4"}},
                                  {"IV", {"F2", "F3", "A3", "C4"}}});
    for (int r = 1; r <= table.chordCount(); ++r) {
        // Sets the box label of chord r to 10 + r, so chords 1 to 4 carry 11 to 14.
        table.chordVoiceLabels[static_cast<std::size_t>(r)][0] = 10 + r;
    }
    CorrectionContext context = makeContext();
    FaultLists faults;
    ASSERT_TRUE(runCorrection(table, context, faults).ok());
    // Codes above 13 and the first chord have no previous chord box.
    const FaultList expected = {{1, 0, 11, 1}, {3, 12, 13, 8}, {4, 0, 14, 15}};
    EXPECT_EQ(faults[FaultKind::ProgressionFaults], expected);
}

TEST(RunCorrection, BassMismatchNamesTheBassNoteAndTheChordBox) {
    const ChordTable table = makeTable({{"I", {"C3", "G3", "C4", "E4"}},
                                        {"Vf", {"G2", "G3", "B3", "D4"}},
                                        {"I", {"C3", "G3", "C4", "E4"}}});
    CorrectionContext context = makeContext();
    FaultLists faults;
    ASSERT_TRUE(runCorrection(table, context, faults).ok());
    // The entry pairs the bass note of chord 2 with 2.
    EXPECT_EQ(faults[FaultKind::BassMismatchFaults], (FaultList{{noteId(2, 1), 2}}));
    // The bass G is not the bass of Vf either, and B is not allowed above it.
    EXPECT_EQ(faults[FaultKind::ChordToneFaults], (FaultList{{noteId(2, 1)}, {noteId(2, 3)}}));
}

TEST(RunCorrection, NothingRunsWhenTheFirstChordHasNoCode) {
    ChordTable table = makeTable({{"V", {"G2", "G3", "B3", "D4"}}});
    // With chord 1's code cleared the run still reports ok and touches no list, so the seeded
    // range entry survives.
    table.chordVoices[1][0] = 0;
    CorrectionContext context = makeContext();
    FaultLists faults;
    faults[FaultKind::RangeFaults].push_back({7});
    ASSERT_TRUE(runCorrection(table, context, faults).ok());
    EXPECT_EQ(faults[FaultKind::RangeFaults], FaultList{{7}});
}

TEST(RunCorrection, RefusesACodeMissingFromTheCatalogue) {
    ChordTable table =
        makeTable({{"I", {"C3", "G3", "C4", "E4"}}, {"I", {"C3", "G3", "C4", "E4"}}});
    // Unlike a zero code, a missing code fails the run, its message carries the code padded to
    // four digits, and every list is cleared, including the seeded entry.
    table.chordVoices[2][0] = 999;
    CorrectionContext context = makeContext();
    FaultLists faults;
    faults[FaultKind::RangeFaults].push_back({7});
    const Status status = runCorrection(table, context, faults);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().message.find("0999"), std::string::npos);
    EXPECT_TRUE(faults.empty());
}

TEST(RunCorrection, RefusesAContextWithoutCatalogue) {
    const ChordTable table = makeTable({{"I", {"C3", "G3", "C4", "E4"}}});
    // A default-constructed context carries no catalogue, and the run refuses it.
    CorrectionContext context;
    FaultLists faults;
    EXPECT_FALSE(runCorrection(table, context, faults).ok());
}

} // namespace
} // namespace velsora
