#include "editor/fault_marks.h"

#include <gtest/gtest.h>

#include "editor/score_model.h"
#include "score_fixture.h"

namespace velsora {
namespace {

using testing::openExercise;
using testing::putNote;

// Four bars of 4/4 (955 pixels of score) seen through 600 pixels, with one note per slot that the
// test paints red as a correction would.
class FaultMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        openExercise(model, 0, false, 4, 4, 4, true);
        model.layoutView(600, false);
        for (int slot = 1; slot <= 16; ++slot) {
            notes.push_back(putNote(model, 48, slot, true, "L4"));
        }
    }

    int noteOfSlot(int slot) const { return notes.at(slot - 1); }

    void paintRed(std::initializer_list<int> slots) {
        for (int slot : slots) {
            model.score().note(noteOfSlot(slot))->foreColor = kColourFault;
        }
    }

    bool inView(int slot) const {
        return model.isVisibleInView(*model.score().note(noteOfSlot(slot)));
    }

    ScoreModel model;
    std::vector<int> notes;
};

TEST_F(FaultMarksTest, PickedNotesComeIntoViewWithoutMovingWhatIsAlreadySeen) {
    struct Case {
        int startValue;
        std::vector<int> slots;
        bool scrolls;
    };
    const std::vector<Case> cases = {
        {0, {14, 15}, true}, // beyond the right edge
        {100, {1, 2}, true}, // beyond the left edge
        {0, {2, 3}, false},  // already in view
        {50, {16}, true},    // the last slot, as far right as the score goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots.front());
        model.setScrollValue(c.startValue);
        std::vector<int> picked;
        for (int slot : c.slots) {
            picked.push_back(noteOfSlot(slot));
            ASSERT_EQ(inView(slot), !c.scrolls);
        }
        emphasiseFaultNotes(model, picked);
        EXPECT_EQ(model.view().scroll.value != c.startValue, c.scrolls);
        for (int slot : c.slots) {
            EXPECT_TRUE(inView(slot));
        }
        EXPECT_EQ(model.view().faults.emphasised, picked);
    }
}

TEST_F(FaultMarksTest, AScoreThatFitsIsNotScrolled) {
    model.layoutView(1200, false);
    emphasiseFaultNotes(model, {noteOfSlot(16)});
    EXPECT_EQ(model.view().scroll.value, 0);
    EXPECT_EQ(model.score().surface(0).left, 0);
}

TEST_F(FaultMarksTest, TipsAndEmphasisLastAsLongAsTheRedMarks) {
    paintRed({5, 6});
    setFaultTips(model, {{noteOfSlot(5), "fifths"}, {noteOfSlot(6), "fifths\noctaves"}});
    emphasiseFaultNotes(model, {noteOfSlot(6)});
    EXPECT_EQ(faultTipOf(model, noteOfSlot(5)), "fifths");
    EXPECT_EQ(faultTipOf(model, noteOfSlot(6)), "fifths\noctaves");
    EXPECT_EQ(faultTipOf(model, noteOfSlot(7)), "");
    EXPECT_FALSE(isEmphasisedFault(model, noteOfSlot(5)));
    EXPECT_TRUE(isEmphasisedFault(model, noteOfSlot(6)));

    // A note that lost its red (sounding during playback) says nothing any more.
    model.score().note(noteOfSlot(6))->foreColor = kColourSounding;
    EXPECT_EQ(faultTipOf(model, noteOfSlot(6)), "");
    EXPECT_FALSE(isEmphasisedFault(model, noteOfSlot(6)));

    // Clearing the selection takes the red away, and what it said with it: a note painted red
    // later for another reason has no stale explanation.
    model.clearSelection(false);
    paintRed({5});
    EXPECT_EQ(faultTipOf(model, noteOfSlot(5)), "");
    EXPECT_TRUE(model.view().faults.emphasised.empty());
}

} // namespace
} // namespace velsora
