#include "correction/fault_notes.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

// A catalogue whose text n is "m<n>", so a tip shows which messages it took.
TextCatalogue numberedCatalogue() {
    std::vector<std::string> texts;
    for (int n = 1; n <= 120; ++n) {
        texts.push_back("m" + std::to_string(n));
    }
    return TextCatalogue(std::move(texts));
}

// Three beats of voice-leading faults: octaves between bass and soprano from chord 1 to 2,
// fifths between tenor and alto from chord 2 to 3, and a hidden fifth that shares the bass and
// soprano of chord 2 with the octaves.
FaultLists threeBeatsOfParallels() {
    FaultLists faults;
    faults[FaultKind::ParallelOctaveFaults].push_back({1, 4, 5, 8});
    faults[FaultKind::ParallelFifthFaults].push_back({6, 7, 10, 11});
    faults[FaultKind::HiddenFifthFaults].push_back({5, 8, 9, 12});
    return faults;
}

TEST(FaultNotes, EachListLineLeadsToTheNotesOfItsOwnFault) {
    const FaultLists faults = threeBeatsOfParallels();
    const CorrectionReport report = makeCorrectionReport(faults, true, numberedCatalogue());
    ASSERT_EQ(report.listLineTexts, (std::vector<std::string>{"m34", "m35", "m38"}));
    EXPECT_EQ(notesOfListLine(report, faults, 0), (std::vector<int>{1, 4, 5, 8}));
    EXPECT_EQ(notesOfListLine(report, faults, 1), (std::vector<int>{6, 7, 10, 11}));
    EXPECT_EQ(notesOfListLine(report, faults, 2), (std::vector<int>{5, 8, 9, 12}));
    EXPECT_TRUE(notesOfListLine(report, faults, 3).empty());
}

TEST(FaultNotes, EveryRedNoteIsExplainedByTheLinesOfItsFaults) {
    const FaultLists faults = threeBeatsOfParallels();
    const CorrectionReport report = makeCorrectionReport(faults, true, numberedCatalogue());
    const std::map<int, std::string> tips = faultTipsByNote(report, faults);
    std::vector<int> explained;
    for (const auto& [note, tip] : tips) {
        explained.push_back(note);
    }
    EXPECT_EQ(explained, markedNotes(report, faults));
    EXPECT_EQ(tips.at(1), "m34");
    EXPECT_EQ(tips.at(6), "m35");
    // The soprano of chord 2 ends the octaves and starts the hidden fifth.
    EXPECT_EQ(tips.at(8), "m34\nm38");
}

TEST(FaultNotes, AVerdictWithoutAListExplainsItsNotesByItsHeadline) {
    struct Case {
        FaultKind kind;
        FaultEntry entry;
        bool isBassExercise;
        std::map<int, std::string> tips;
    };
    const std::vector<Case> cases = {
        {FaultKind::RangeFaults, {7}, true, {{7, "m13"}}},
        {FaultKind::InnerLeapFaults,
         {2, 3, 6, 7},
         true,
         {{2, "m31"}, {3, "m31"}, {6, "m31"}, {7, "m31"}}},
        // The bass of a soprano exercise is the student's and is painted; in a bass exercise only
        // the chord box is.
        {FaultKind::BassMismatchFaults, {5, 2}, false, {{5, "m6"}}},
        {FaultKind::BassMismatchFaults, {5, 2}, true, {}},
        // Progression faults paint chord boxes only.
        {FaultKind::ProgressionFaults, {2, 1, 2, 1}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(faultKindName(c.kind)));
        FaultLists faults;
        faults[c.kind].push_back(c.entry);
        const CorrectionReport report =
            makeCorrectionReport(faults, c.isBassExercise, numberedCatalogue());
        EXPECT_EQ(faultTipsByNote(report, faults), c.tips);
        EXPECT_TRUE(notesOfListLine(report, faults, 0).empty());
    }
}

} // namespace
} // namespace velsora
