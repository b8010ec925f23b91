/*
 * Tests how hand-built fault lists become a correction report. chooseVerdict and
 * makeCorrectionReport pick one verdict row, and the tests check that row, its headline, detail
 * and list-line message numbers, and the notes and chord boxes that markedNotes and
 * markedChordBoxes report for painting. makeCorrectionReport also resolves the numbers through a
 * catalogue into texts. The cases cover one list alone, which row wins when several lists are
 * filled, the parallels list lines, bass-mismatch painting in bass and soprano exercises,
 * progression details and the clean answer.
 */
#include "correction/correction_report.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

// A catalogue whose text n is "m<n>", so the texts show which messages were joined.
TextCatalogue numberedCatalogue() {
    std::vector<std::string> texts;
    // 120 texts reach past every message number these tests look up, the highest being 112 for the
    // clean verdict.
    for (int n = 1; n <= 120; ++n) {
        texts.push_back("m" + std::to_string(n));
    }
    return TextCatalogue(std::move(texts));
}

// One fault kind with a single entry, and the row and message numbers expected when that list is
// the only non-empty one.
struct SingleRowCase {
    FaultKind kind;
    FaultEntry entry;
    VerdictRow row;
    std::vector<int> headline;
    std::vector<int> detail;
};

// Entry lengths differ by kind, from one number for range to four for completeness and inner
// leaps, and in each case the whole entry comes back as painted notes.
TEST(CorrectionReport, EachListAloneDecidesItsRowAndPaintsItsNotes) {
    const std::vector<SingleRowCase> cases = {
        {FaultKind::ChordToneFaults, {5}, VerdictRow::ChordTone, {11}, {12}},
        {FaultKind::RangeFaults, {5}, VerdictRow::Range, {13}, {14}},
        {FaultKind::ResolutionFaults, {5}, VerdictRow::Resolution, {15}, {16}},
        {FaultKind::LeadingToneDoublingFaults, {5}, VerdictRow::LeadingToneDoubling, {17}, {18}},
        {FaultKind::SpacingFaults, {5, 6}, VerdictRow::Spacing, {19}, {20}},
        {FaultKind::CompletenessFaults, {5, 6, 7, 8}, VerdictRow::Completeness, {21}, {22}},
        {FaultKind::AugmentedStepFaults, {5, 9}, VerdictRow::AugmentedStep, {28}, {29, 30}},
        {FaultKind::DeceptiveDoublingFaults, {5}, VerdictRow::DeceptiveDoubling, {23}, {24}},
        {FaultKind::SupertonicMotionFaults, {6, 7, 8}, VerdictRow::SupertonicMotion, {110}, {111}},
        {FaultKind::BassLeapFaults, {1, 5}, VerdictRow::BassLeap, {107}, {32}},
        {FaultKind::InnerLeapFaults, {2, 3, 6, 7}, VerdictRow::InnerLeap, {31}, {32}},
    };
    for (const SingleRowCase& c : cases) {
        // Names the kind in any failure, since all cases share one test.
        SCOPED_TRACE(std::string(faultKindName(c.kind)));
        FaultLists faults;
        faults[c.kind].push_back(c.entry);
        CorrectionReport report = chooseVerdict(faults, true);
        EXPECT_EQ(report.row, c.row);
        EXPECT_EQ(report.headlineMessages, c.headline);
        EXPECT_EQ(report.detailMessages, c.detail);
        // None of these rows writes list lines or paints chord boxes; only the list that decided
        // the row is marked.
        EXPECT_TRUE(report.listLineMessages.empty());
        EXPECT_EQ(report.markedFaultLists, std::vector<FaultKind>{c.kind});
        EXPECT_TRUE(report.markedChordBoxes.empty());
        EXPECT_EQ(markedNotes(report, faults), (std::vector<int>(c.entry.begin(), c.entry.end())));
    }
}

// Range, parallel fifths and inner leaps are all filled, but the range row comes first, so only
// its note 9 is painted and the other lists' notes stay unmarked.
TEST(CorrectionReport, EarlierRowWinsAndOnlyItsNotesArePainted) {
    FaultLists faults;
    faults[FaultKind::RangeFaults].push_back({9});
    faults[FaultKind::ParallelFifthFaults].push_back({1, 4, 5, 8});
    faults[FaultKind::InnerLeapFaults].push_back({2, 3, 6, 7});
    CorrectionReport report = chooseVerdict(faults, true);
    EXPECT_EQ(report.row, VerdictRow::Range);
    EXPECT_EQ(markedNotes(report, faults), std::vector<int>{9});
    EXPECT_TRUE(report.listLineMessages.empty());
}

// The parallel-fifth list is filled before the octave list, yet the lines come out as octaves
// (34), fifths (35), hidden fifths (38), the order of the table in the next test. The augmented
// step is neither listed nor painted, so its notes 10 and 14 are missing from the marked notes,
// which are the sorted union of the three parallel entries.
TEST(CorrectionReport, ParallelsRowListsEveryNonEmptyKindInFixedOrder) {
    FaultLists faults;
    faults[FaultKind::ParallelFifthFaults].push_back({2, 4, 6, 8});
    faults[FaultKind::ParallelOctaveFaults].push_back({1, 3, 5, 7});
    faults[FaultKind::HiddenFifthFaults].push_back({9, 12, 13, 16});
    faults[FaultKind::AugmentedStepFaults].push_back({10, 14});
    CorrectionReport report = makeCorrectionReport(faults, true, numberedCatalogue());
    EXPECT_EQ(report.row, VerdictRow::Parallels);
    EXPECT_EQ(report.headlineMessages, std::vector<int>{25});
    // Two detail messages are joined with a newline into one text.
    EXPECT_EQ(report.detailText, "m26\nm27");
    EXPECT_EQ(report.listLineMessages, (std::vector<int>{34, 35, 38}));
    EXPECT_EQ(report.listLineTexts, (std::vector<std::string>{"m34", "m35", "m38"}));
    EXPECT_EQ(markedNotes(report, faults),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16}));
}

// Each of the six parallel kinds alone still gives the parallels row, with list-line messages 33
// to 38 following the table's order.
TEST(CorrectionReport, EachParallelsKindGivesItsLine) {
    const std::vector<std::pair<FaultKind, int>> lines = {
        {FaultKind::UnisonFaults, 33},        {FaultKind::ParallelOctaveFaults, 34},
        {FaultKind::ParallelFifthFaults, 35}, {FaultKind::HiddenUnisonFaults, 36},
        {FaultKind::HiddenOctaveFaults, 37},  {FaultKind::HiddenFifthFaults, 38},
    };
    for (const auto& [kind, message] : lines) {
        FaultLists faults;
        faults[kind].push_back({1, 2, 5, 6});
        CorrectionReport report = chooseVerdict(faults, false);
        EXPECT_EQ(report.row, VerdictRow::Parallels);
        EXPECT_EQ(report.listLineMessages, std::vector<int>{message});
    }
}

TEST(CorrectionReport, BassMismatchPaintsBassNotesOnlyInASopranoExercise) {
    FaultLists faults;
    // A bass-mismatch entry is a note and a chord box: {5, 2} is note 5 in box 2, as the expected
    // boxes {2, 4} and soprano notes {5, 13} show. The progression fault is also present, but the
    // bass-mismatch row wins over it.
    faults[FaultKind::BassMismatchFaults].push_back({5, 2});
    faults[FaultKind::BassMismatchFaults].push_back({13, 4});
    faults[FaultKind::ProgressionFaults].push_back({2, 1, 2, 8});

    CorrectionReport bass = makeCorrectionReport(faults, true, numberedCatalogue());
    EXPECT_EQ(bass.row, VerdictRow::BassMismatch);
    EXPECT_EQ(bass.headlineText, "m7");
    EXPECT_EQ(bass.detailText, "m8");
    EXPECT_EQ(markedChordBoxes(bass), (std::vector<int>{2, 4}));
    EXPECT_TRUE(markedNotes(bass, faults).empty());

    // The same faults in a soprano exercise change the headline to m6 and also paint notes 5 and
    // 13, because the bass is the student's there.
    CorrectionReport soprano = makeCorrectionReport(faults, false, numberedCatalogue());
    EXPECT_EQ(soprano.headlineText, "m6");
    EXPECT_EQ(markedChordBoxes(soprano), (std::vector<int>{2, 4}));
    EXPECT_EQ(markedNotes(soprano, faults), (std::vector<int>{5, 13}));
}

// Boxes come from the first two numbers of each entry. For {1,0,1,1}, {4,3,4,16} and {6,0,6,15}
// this gives 1, 3, 4 and 6, with zeros dropped and the repeated 1 and 4 kept once.
TEST(CorrectionReport, ProgressionDetailHasOneBrokenLinePerEntry) {
    FaultLists faults;
    faults[FaultKind::ProgressionFaults].push_back({1, 0, 1, 1});
    faults[FaultKind::ProgressionFaults].push_back({4, 3, 4, 16});
    faults[FaultKind::ProgressionFaults].push_back({6, 0, 6, 15});
    CorrectionReport report = makeCorrectionReport(faults, true, numberedCatalogue());
    EXPECT_EQ(report.row, VerdictRow::Progression);
    EXPECT_EQ(report.headlineText, "m9\nm10");
    EXPECT_EQ(report.detailMessages, (std::vector<int>{64, 79, 80, 78}));
    // The detail text starts with a newline and joins four messages for three entries; the
    // headline joins two.
    EXPECT_EQ(report.detailText, "\nm64\nm79\nm80\nm78");
    // A previous chord box of 0 (first chord, or codes above 13) is not painted.
    EXPECT_EQ(report.markedChordBoxes, (std::vector<int>{1, 3, 4, 6}));
    EXPECT_TRUE(report.markedFaultLists.empty());
}

// Empty fault lists give the clean row, number 15, with a headline and detail of their own and
// nothing painted.
TEST(CorrectionReport, CleanAnswerCongratulates) {
    FaultLists faults;
    CorrectionReport report = makeCorrectionReport(faults, true, numberedCatalogue());
    EXPECT_TRUE(report.isClean());
    EXPECT_EQ(report.rowNumber(), 15);
    EXPECT_EQ(report.headlineText, "m39");
    EXPECT_EQ(report.detailText, "m112");
    EXPECT_TRUE(markedNotes(report, faults).empty());
    EXPECT_TRUE(markedChordBoxes(report).empty());
}

} // namespace
} // namespace velsora
