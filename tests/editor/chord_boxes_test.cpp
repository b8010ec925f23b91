/*
 * Exercises the chord boxes under the score: an empty exercise gets one box per beat slot,
 * applyChord stores a catalogue chord in a box and selects it, and locked boxes or bad requests
 * leave the score untouched. Clicks and chord input depend on the selection, the lock state and
 * the edit mode. Each fixture test calls open first. It fills the header, redraws and creates the
 * boxes, and only then attaches the catalogue and the selection hook, so the hook records every
 * box that applyChord or a click selects.
 */
#include "editor/chord_boxes.h"

#include <gtest/gtest.h>

#include "tools_fixture.h"

namespace velsora {
namespace {

class ChordBoxesTest : public ::testing::Test {
protected:
    // Two bars of four beats give the eight boxes the first test counts. The key signature of zero
    // and the bass-exercise flag stay fixed; only the mode varies.
    void open(bool isMinor) {
        ExerciseHeader& h = model.score().document().header;
        h.keySignature = 0;
        h.isMinor = isMinor;
        h.barCount = 2;
        h.beatsPerBar = 4;
        h.beatUnit = 4;
        h.isBassExercise = true;
        model.redraw();
        createChordBoxes(model);
        model.score().setCatalogue(&catalogue);
        model.setChordBoxSelectedHook([this](int box) { hooked.push_back(box); });
    }

    ChordCatalogue catalogue = testing::smallChordCatalogue();
    ScoreModel model;
    // Box numbers passed to the selection hook, in call order; tests compare it after applyChord.
    std::vector<int> hooked;
};

TEST_F(ChordBoxesTest, NewExerciseHasAnEmptyBoxUnderEverySlot) {
    open(false);
    ASSERT_EQ(model.score().chordBoxes().count(), 8);
    const ScoreItem* third = model.score().chordBoxes().find(3);
    // Box 3 sits at 210 and box 8 at 460, which is 250 pixels over five boxes.
    EXPECT_DOUBLE_EQ(third->left, 210);
    EXPECT_DOUBLE_EQ(third->top, 225);
    // An empty box shows the caption Click and an empty tag until a chord is applied.
    EXPECT_EQ(third->caption, "Click");
    EXPECT_TRUE(third->tag.empty());
    EXPECT_DOUBLE_EQ(chordBoxLeft(8), 460);
}

TEST_F(ChordBoxesTest, AppliedChordTakesTheNumberOfTheMode) {
    for (bool isMinor : {false, true}) {
        // Moving a fresh model in resets the boxes, the dirty flag and the selection between the
        // major and minor passes. hooked is cleared by hand because it belongs to the fixture, not
        // the model.
        ScoreModel fresh;
        model = std::move(fresh);
        hooked.clear();
        open(isMinor);
        ASSERT_TRUE(applyChord(model, 2, "1A00131013").ok());
        const ScoreItem* box = model.score().chordBoxes().find(2);
        // The tag is the box state letter followed by the four-character number for the current
        // mode: U with 0013 in major and U with 1013 in minor, both taken from the dialog result.
        EXPECT_EQ(box->tag, isMinor ? "U1013" : "U0013");
        EXPECT_EQ(box->caption, "V7");
        EXPECT_EQ(chordNumberOf(*box), isMinor ? "1013" : "0013");
        EXPECT_TRUE(model.score().document().isDirty);
        EXPECT_EQ(box->backColor, kColourChordBoxSelected);
        EXPECT_EQ(model.editing().selectedChordSlot, 2);
        EXPECT_EQ(hooked, std::vector<int>{2});
    }
}

TEST_F(ChordBoxesTest, LockedBoxesAndBadResultsAreRefused) {
    open(false);
    // Setting the tag letter L locks box 1, so the next applyChord on it must fail and keep the
    // tag L0001.
    model.score().setChordBoxChord(1, 'L', "0001", "I");
    EXPECT_FALSE(applyChord(model, 1, "1A00041004").ok());
    EXPECT_EQ(model.score().chordBoxes().find(1)->tag, "L0001");
    // Each of these is refused: an empty result, a result too short to hold both numbers, a result
    // naming 0099, and a box past the eighth. The unchanged caption and the clean flag show that
    // nothing was written.
    EXPECT_FALSE(applyChord(model, 2, "").ok());
    EXPECT_FALSE(applyChord(model, 2, "1A0013").ok());
    EXPECT_FALSE(applyChord(model, 2, "1A00991099").ok());
    EXPECT_FALSE(applyChord(model, 99, "1A00131013").ok());
    EXPECT_EQ(model.score().chordBoxes().find(2)->caption, "Click");
    EXPECT_FALSE(model.score().document().isDirty);
}

TEST_F(ChordBoxesTest, ChordInputOpensOnlyForASelectedUnlockedBoxOutsidePiano) {
    open(false);
    EXPECT_EQ(chordInputBox(model), std::nullopt);
    ASSERT_TRUE(model.selectChordBox(3));
    EXPECT_EQ(chordInputBox(model), 3);
    model.score().setChordBoxChord(3, 'L', "0004", "V");
    EXPECT_EQ(chordInputBox(model), std::nullopt);
    ASSERT_TRUE(model.selectChordBox(4));
    model.editing().editMode = EditMode::Piano;
    EXPECT_EQ(chordInputBox(model), std::nullopt);
}

TEST_F(ChordBoxesTest, ClickArmsTheTipOnlyOnABoxThatNeverHeldAChord) {
    open(false);
    // On a box that never held a chord, a click both selects the box and arms the tip. With the
    // second argument true the tip stays unarmed, and once a chord has been applied the tip no
    // longer arms.
    std::optional<ChordBoxClick> click = clickChordBox(model, 1, false);
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->armTip);
    EXPECT_TRUE(click->selected);
    EXPECT_FALSE(clickChordBox(model, 1, true)->armTip);
    ASSERT_TRUE(applyChord(model, 1, "1A00011001").ok());
    EXPECT_FALSE(clickChordBox(model, 1, false)->armTip);

    int note = testing::addNote(model, 60, 2, true);
    // While a keyboard note is active, the click is still reported but does not select the box. In
    // piano mode the click is not handled at all.
    model.editing().keyboardNote = note;
    EXPECT_FALSE(clickChordBox(model, 2, false)->selected);

    model.editing().keyboardNote = 0;
    model.editing().editMode = EditMode::Piano;
    EXPECT_EQ(clickChordBox(model, 2, false), std::nullopt);
}

TEST(ChordDialogResultNumber, TakesTheModesFourCharacters) {
    EXPECT_EQ(chordNumberFromDialogResult("1A00061006", false), "0006");
    EXPECT_EQ(chordNumberFromDialogResult("1A00061006", true), "1006");
    EXPECT_EQ(chordNumberFromDialogResult("1B00061006", true), std::nullopt);
    EXPECT_EQ(chordNumberFromDialogResult("1A0006x006", true), std::nullopt);
}

} // namespace
} // namespace velsora
