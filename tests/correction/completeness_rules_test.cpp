/*
 * Tests checkCompletenessAndDoubling, which runs once per chord in order over a table built from
 * captions and four notes listed from the bass up. Each run appends entries to shared fault lists
 * and returns a per-chord count. One context and one set of lists span the whole table, so a later
 * chord can withdraw an entry left by an earlier one. The cases cover missing chord members,
 * exceptions for inversions and for chords after V or V7, withdrawal of a tonic's omitted fifth
 * before a closing IV, a V7 root doubled before VI, and upper voices doubling VI's root after V.
 */
#include "correction/completeness_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules_test_support.h"

namespace velsora {
namespace {

using testing::ChordRow;
using testing::makeContext;
using testing::makeTable;
using testing::noteId;
using testing::stepOf;

// Runs the completeness check over every chord in order, as the correction does.
struct CompletenessRun {
    // These lists are shared across all chords, which lets the check at one chord remove an entry
    // added at an earlier chord.
    FaultLists faults;
    // Holds the value returned at each chord. It can be negative, as at the IV in the withdrawal
    // test, where it is -1.
    std::vector<int> counts; // per chord, 1-based (index 0 unused)
};

CompletenessRun runCompleteness(const ChordTable& table) {
    // One context serves every chord. Index 0 of counts is padded so that counts[d] belongs to
    // chord d.
    CorrectionContext context = makeContext();
    CompletenessRun run;
    run.counts.push_back(0);
    for (int d = 1; d <= table.chordCount(); ++d) {
        run.counts.push_back(checkCompletenessAndDoubling(stepOf(table, d), context, run.faults));
    }
    return run;
}

// The note ids of all four voices of one chord, the shape of one CompletenessFaults entry.
FaultEntry chordNotes(int chord) {
    return {noteId(chord, 1), noteId(chord, 2), noteId(chord, 3), noteId(chord, 4)};
}

struct CompletenessCase {
    std::string name;
    std::vector<ChordRow> chords;
    // Chords whose four notes form the CompletenessFaults entries, in order.
    std::vector<int> faultyChords;
};

TEST(Completeness, MissingAndWronglyPresentMembers) {
    // faultyChords names one chord per expected entry, so {1, 1} means two separate entries for
    // chord 1. A case with no entries expects an empty list.
    const std::vector<CompletenessCase> cases = {
        {"complete I", {{"I", {"C3", "G3", "C4", "E4"}}}, {}},
        {"I without its fifth",
         {{"I", {"C3", "C4", "E4", "C5"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"I without third and fifth gives two entries",
         {{"I", {"C3", "C4", "C5", "C5"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1, 1}},
        {"If with the third above the bass",
         {{"If", {"E3", "G3", "C4", "E4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"If with the third above the bass after Vs",
         {{"I", {"C3", "G3", "C4", "E4"}},
          {"Vs", {"D3", "G3", "B3", "D4"}},
          {"If", {"E3", "G3", "C4", "E4"}}},
         {}},
        {"If with the third above the bass after V",
         {{"I", {"C3", "G3", "C4", "E4"}},
          {"V", {"G2", "G3", "B3", "D4"}},
          {"If", {"E3", "G3", "C4", "E4"}}},
         {3}},
        {"If without the third above the bass",
         {{"If", {"E3", "G3", "C4", "C5"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {}},
        {"If without its fifth",
         {{"If", {"E3", "C4", "C4", "C5"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"Is without its third",
         {{"Is", {"G2", "G3", "C4", "C5"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"II without its fifth",
         {{"II", {"D3", "F3", "D4", "F4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"IIf without its third",
         {{"IIf", {"F3", "A3", "D4", "D5"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {}},
        {"IIf without its fifth",
         {{"IIf", {"F3", "F3", "D4", "F4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"IV without its third",
         {{"IV", {"F2", "F3", "C4", "F4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"V7 without root or fifth",
         {{"V7", {"G2", "F3", "B3", "D4"}}, {"V7", {"G2", "G3", "B3", "F4"}}},
         {}},
        {"V7 without its seventh",
         {{"V7", {"G2", "G3", "B3", "D4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"V7f without its fifth",
         {{"V7f", {"B2", "G3", "F4", "G4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"V7so without its fifth",
         {{"V7so", {"D3", "F3", "B3", "F4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {}},
        {"V7so without its third",
         {{"V7so", {"D3", "F3", "D4", "F4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"V without its fifth",
         {{"V", {"G2", "G3", "B3", "G4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
         {1}},
        {"VI after V may lack anything",
         {{"V", {"G2", "G3", "B3", "D4"}}, {"VI", {"A2", "C4", "C4", "C5"}}},
         {}},
        {"VI after IV without its third",
         {{"IV", {"F2", "F3", "A3", "C4"}}, {"VI", {"A2", "A3", "E4", "A4"}}},
         {2}},
        {"VI after IV without its root",
         {{"IV", {"F2", "F3", "A3", "C4"}}, {"VI", {"A2", "C4", "E4", "C5"}}},
         {}},
    };
    // The expected list is built entry by entry and compared whole, so the order of entries
    // matters as well as their number.
    for (const auto& c : cases) {
        const ChordTable table = makeTable(c.chords);
        FaultList expected;
        for (int chord : c.faultyChords) {
            expected.push_back(chordNotes(chord));
        }
        EXPECT_EQ(runCompleteness(table).faults[FaultKind::CompletenessFaults], expected) << c.name;
    }
}

TEST(Completeness, FinalTonicAfterDominantMayOmitItsFifth) {
    const ChordTable table = makeTable({{"I", {"C3", "G3", "C4", "E4"}},
                                        {"V", {"G2", "G3", "B3", "D4"}},
                                        {"I", {"C3", "E3", "C4", "C5"}}});
    const CompletenessRun run = runCompleteness(table);
    EXPECT_TRUE(run.faults[FaultKind::CompletenessFaults].empty());
    // The final tonic without its fifth after V adds neither an entry nor a count.
    EXPECT_EQ(run.counts[3], 0);
}

TEST(Completeness, OmittedFifthBeforeAClosingSubdominantIsWithdrawn) {
    const ChordTable table = makeTable({{"I", {"C3", "G3", "C4", "E4"}},
                                        {"V", {"G2", "G3", "B3", "D4"}},
                                        {"I", {"C3", "E3", "C4", "C5"}},
                                        {"IV", {"F2", "F3", "A3", "C4"}},
                                        {"I", {"C3", "G3", "C4", "E4"}}});
    const CompletenessRun run = runCompleteness(table);
    EXPECT_TRUE(run.faults[FaultKind::CompletenessFaults].empty());
    // The omission at chord 3 is first counted as 1. The IV at chord 4, which is n - 1 with n = 5,
    // then returns -1 and removes that entry, leaving the list empty.
    EXPECT_EQ(run.counts[3], 1);
    EXPECT_EQ(run.counts[4], -1);
}

TEST(Completeness, WithdrawalNeedsTheTonicWithinTheLastFourChordsAndAIVAtNMinusOne) {
    // The tonic at d = 2 of six chords is not within the last four (d > n - 4 fails).
    const ChordTable early = makeTable({{"V", {"G2", "G3", "B3", "D4"}},
                                        {"I", {"C3", "E3", "C4", "C5"}},
                                        {"V", {"G2", "G3", "B3", "D4"}},
                                        {"I", {"C3", "G3", "C4", "E4"}},
                                        {"IV", {"F2", "F3", "A3", "C4"}},
                                        {"I", {"C3", "G3", "C4", "E4"}}});
    EXPECT_EQ(runCompleteness(early).faults[FaultKind::CompletenessFaults],
              FaultList{chordNotes(2)});
    // Without a IV at n - 1 the fault stays.
    const ChordTable noSubdominant = makeTable({{"I", {"C3", "G3", "C4", "E4"}},
                                                {"V", {"G2", "G3", "B3", "D4"}},
                                                {"I", {"C3", "E3", "C4", "C5"}},
                                                {"V", {"G2", "G3", "B3", "D4"}},
                                                {"I", {"C3", "G3", "C4", "E4"}}});
    EXPECT_EQ(runCompleteness(noSubdominant).faults[FaultKind::CompletenessFaults],
              FaultList{chordNotes(3)});
    // Not after V: the omission is a plain fault that cannot be withdrawn.
    const ChordTable afterIV = makeTable({{"I", {"C3", "G3", "C4", "E4"}},
                                          {"IV", {"F2", "F3", "A3", "C4"}},
                                          {"I", {"C3", "E3", "C4", "C5"}},
                                          {"IV", {"F2", "F3", "A3", "C4"}},
                                          {"I", {"C3", "G3", "C4", "E4"}}});
    EXPECT_EQ(runCompleteness(afterIV).faults[FaultKind::CompletenessFaults],
              FaultList{chordNotes(3)});
}

TEST(Completeness, DoubledRootOfV7BeforeVIMarksTheV7) {
    const ChordTable table =
        makeTable({{"V7", {"G2", "G3", "B3", "F4"}}, {"VI", {"A2", "C4", "C4", "E4"}}});
    const CompletenessRun run = runCompleteness(table);
    EXPECT_EQ(run.faults[FaultKind::CompletenessFaults], FaultList{chordNotes(1)});
    // The entry holds chord 1's notes but is counted at chord 2, the VI, where the doubling is
    // found.
    EXPECT_EQ(run.counts[2], 1);
    // Without the root above the bass nothing is marked.
    const ChordTable withoutRoot =
        makeTable({{"V7", {"G2", "F3", "B3", "D4"}}, {"VI", {"A2", "C4", "C4", "E4"}}});
    EXPECT_TRUE(runCompleteness(withoutRoot).faults[FaultKind::CompletenessFaults].empty());
    // The rule names the caption "VI": the lowered $VI of the same family does not count.
    const ChordTable loweredSixth =
        makeTable({{"V7", {"G2", "G3", "B3", "F4"}}, {"$VI", {"Ab2", "C4", "C4", "Eb4"}}});
    EXPECT_TRUE(runCompleteness(loweredSixth).faults[FaultKind::CompletenessFaults].empty());
}

TEST(Completeness, V7RootDoublingCountsAsAnEntryForTheWithdrawal) {
    // The withdrawal at n - 1 must remove the tonic's entry, not the V7's, which was appended
    // first.
    const ChordTable table = makeTable({{"V7", {"G2", "G3", "B3", "F4"}},
                                        {"VI", {"A2", "C4", "C4", "E4"}},
                                        {"V", {"G2", "G3", "B3", "D4"}},
                                        {"I", {"C3", "E3", "C4", "C5"}},
                                        {"IV", {"F2", "F3", "A3", "C4"}},
                                        {"I", {"C3", "G3", "C4", "E4"}}});
    // The V7 entry for chord 1 is appended before the tonic's entry for chord 4. The IV at chord
    // 5, which is n - 1 with n = 6, must remove the tonic's entry, so only chord 1's remains.
    EXPECT_EQ(runCompleteness(table).faults[FaultKind::CompletenessFaults],
              FaultList{chordNotes(1)});
}

TEST(DeceptiveCadence, RootOfVIAfterVInAnUpperVoiceIsMarked) {
    const ChordTable table = makeTable({{"V", {"G2", "G3", "B3", "D4"}},
                                        {"VI", {"A2", "A3", "C4", "E4"}},
                                        {"V", {"G2", "G3", "B3", "D4"}},
                                        {"VI", {"A2", "E3", "C4", "C5"}}});
    const CompletenessRun run = runCompleteness(table);
    // Only A3 at chord 2 lies on VI's root. Chord 4's upper voices E3, C4 and C5 avoid A, so its
    // count is 0.
    EXPECT_EQ(run.faults[FaultKind::DeceptiveDoublingFaults], FaultList{{noteId(2, 2)}});
    EXPECT_EQ(run.counts[2], 1);
    EXPECT_EQ(run.counts[4], 0);
}

TEST(DeceptiveCadence, EveryUpperVoiceOnTheRootGoesToTheList) {
    const ChordTable table =
        makeTable({{"V", {"G2", "G3", "B3", "D4"}}, {"VI", {"A2", "A3", "A4", "C5"}}});
    const CompletenessRun run = runCompleteness(table);
    // Each upper voice on the root is its own one-note entry: A3 and A4 give two entries and a
    // count of 2.
    EXPECT_EQ(run.faults[FaultKind::DeceptiveDoublingFaults],
              (FaultList{{noteId(2, 2)}, {noteId(2, 3)}}));
    EXPECT_EQ(run.counts[2], 2); // the missing fifth of VI after V is no fault
}

} // namespace
} // namespace velsora
