/*
 * Tests handleScoreKey, which turns a key press into changes on the ScoreModel and into a response
 * for the caller. It covers moving the chord-box selection and scrolling with it, stepping through
 * the user notes of a chord, and the keys whose meaning depends on the edit mode and the switches.
 * It also covers placing a note by keyboard in a new exercise, and whether flipping a stem marks
 * the document dirty.
 */
#include "editor/keyboard_entry.h"

#include <gtest/gtest.h>

#include "score_fixture.h"

namespace velsora {
namespace {

using testing::openExercise;
using testing::putNote;

// The box of slot 2 is removed, so moves must skip that slot. The hook records every selection the
// keys make.
TEST(KeyboardEntry, ChordSelectionMovesAmongTheBoxes) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true);
    model.score().chordBoxes().remove(model.score().chordBoxOfSlot(2)); // a beat without a box
    std::vector<int> seen;
    model.setChordBoxSelectedHook([&](int box) { seen.push_back(box); });

    handleScoreKey(model, {ScoreKey::Home});
    EXPECT_EQ(model.editing().selectedChordSlot, 1);
    handleScoreKey(model, {ScoreKey::Right});
    EXPECT_EQ(model.editing().selectedChordSlot, 3); // slot 2 has no box
    handleScoreKey(model, {ScoreKey::Right});
    handleScoreKey(model, {ScoreKey::Right});
    EXPECT_EQ(model.editing().selectedChordSlot, 4); // stays on the last box
    handleScoreKey(model, {ScoreKey::Left});
    EXPECT_EQ(model.editing().selectedChordSlot, 3);
    handleScoreKey(model, {ScoreKey::Left});
    EXPECT_EQ(model.editing().selectedChordSlot, 1);
    // Six presses give six calls: Home, Right, Right, Right, Left, Left. The hook therefore fires
    // even when Right stays on the last box.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(model.score().chordBoxes().find(model.score().chordBoxOfSlot(1))->backColor,
              kColourChordBoxSelected);

    // While the panel warns about the chord, the selection stays.
    model.editing().chordWarningVisible = true;
    // With chordWarningVisible set, Right leaves slot 1 selected.
    handleScoreKey(model, {ScoreKey::Right});
    EXPECT_EQ(model.editing().selectedChordSlot, 1);
}

// Four bars in 400 pixels need a scroll bar. Seven Right presses from no selection reach slot 7.
TEST(KeyboardEntry, ChordMoveScrollsTheScore) {
    ScoreModel model;
    openExercise(model, 0, false, 4, 4, 4, true);
    model.layoutView(400, false);
    ASSERT_TRUE(model.view().scroll.visible);
    for (int i = 0; i < 7; ++i) {
        handleScoreKey(model, {ScoreKey::Right});
    }
    EXPECT_EQ(model.editing().selectedChordSlot, 7);
    EXPECT_EQ(model.view().scroll.value, 50); // two steps of 8 * 100 / 16
}

// The bass on slot 1 has an 'L' tag and is given. The other four are user notes, two of them alto
// E4s at pitch 64.
TEST(KeyboardEntry, PageKeysWalkDownTheChord) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true);
    putNote(model, 48, 1, true, "L4", "Q");
    int tenor = putNote(model, 55, 1, true);
    int alto = putNote(model, 64, 1, false);
    int soprano = putNote(model, 72, 1, false);
    int unison = putNote(model, 64, 1, false); // the alto's displaced unison partner
    model.selectChordBox(model.score().chordBoxOfSlot(1));

    // PageUp goes to the highest user note. Each PageDown steps one note lower, taking the unison
    // partner after the alto, and stays on the tenor.
    handleScoreKey(model, {ScoreKey::PageUp});
    EXPECT_EQ(model.selectedNotes(), std::vector<int>{soprano});
    handleScoreKey(model, {ScoreKey::PageDown});
    EXPECT_EQ(model.selectedNotes(), std::vector<int>{alto});
    handleScoreKey(model, {ScoreKey::PageDown});
    EXPECT_EQ(model.selectedNotes(), std::vector<int>{unison});
    handleScoreKey(model, {ScoreKey::PageDown});
    EXPECT_EQ(model.selectedNotes(), std::vector<int>{tenor});
    handleScoreKey(model, {ScoreKey::PageDown}); // the given bass is not a user note
    EXPECT_EQ(model.selectedNotes(), std::vector<int>{tenor});
    EXPECT_TRUE(model.view().accidentalCommandsEnabled);
}

// Piano mode gives F5 and F7 their playback commands.
TEST(KeyboardEntry, CommandsForTheOtherParts) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true);
    model.editing().editMode = EditMode::Piano;
    EXPECT_EQ(handleScoreKey(model, {ScoreKey::F5}).command, KeyCommand::PlayPause);
    EXPECT_EQ(handleScoreKey(model, {ScoreKey::F7}).command, KeyCommand::ToBeginning);
    struct Tempo {
        KeyPress press;
        int delta;
    };
    // The flags after the digit are modifiers. With none set, plus gives +1. The first flag makes
    // minus -5 and the second makes plus +10. Both together, or the third alone, give 0.
    const Tempo tempos[] = {
        {{ScoreKey::PadPlus}, 1},
        {{ScoreKey::PadMinus, 0, true}, -5},
        {{ScoreKey::PadPlus, 0, false, true}, 10},
        {{ScoreKey::PadPlus, 0, true, true}, 0},
        {{ScoreKey::PadPlus, 0, false, false, true}, 0},
    };
    for (const auto& t : tempos) {
        EXPECT_EQ(handleScoreKey(model, t.press).tempoDelta, t.delta);
    }

    // F6 gives no command until the freeChoice and reverse switches are set. With them set, F6
    // gives the reversed half image and the capital letter. F5 still gives "NoteW" and "w".
    model.editing().editMode = EditMode::Write;
    EXPECT_EQ(handleScoreKey(model, {ScoreKey::F6}).command, KeyCommand::None);
    model.editing().switches.freeChoice = true;
    model.editing().switches.reverse = true;
    KeyResponse half = handleScoreKey(model, {ScoreKey::F6});
    EXPECT_EQ(half.command, KeyCommand::ChooseNoteValue);
    EXPECT_EQ(half.imageKey, "rNoteH");
    EXPECT_EQ(model.editing().noteValueLetter, "H");
    KeyResponse whole = handleScoreKey(model, {ScoreKey::F5});
    EXPECT_EQ(whole.imageKey, "NoteW");
    EXPECT_EQ(model.editing().noteValueLetter, "w");
    EXPECT_EQ(handleScoreKey(model, {ScoreKey::Decimal}).command, KeyCommand::ToggleDot);

    // A digit does nothing with no chord box selected. With slot 2's box selected, 5 opens the
    // chord dialog but 3 still gives None.
    EXPECT_EQ(handleScoreKey(model, {ScoreKey::Digit, 5}).command, KeyCommand::None);
    model.selectChordBox(model.score().chordBoxOfSlot(2));
    KeyResponse digit = handleScoreKey(model, {ScoreKey::Digit, 5});
    EXPECT_EQ(digit.command, KeyCommand::OpenChordDialog);
    EXPECT_EQ(digit.digit, 5);
    EXPECT_EQ(handleScoreKey(model, {ScoreKey::Digit, 3}).command, KeyCommand::None);
}

// No exercise id is passed, so Space places a new note in the selected box's slot 3. It takes the
// chosen half value with the dot, which gives the tag "U1.5".
TEST(KeyboardEntry, NewExerciseSpaceUsesTheChosenValue) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true); // no ExerciseId: a new exercise
    model.editing().editMode = EditMode::Write;
    model.editing().noteValueLetter = "h";
    model.editing().switches.freeChoice = true;
    model.editing().switches.dot = true;
    model.selectChordBox(model.score().chordBoxOfSlot(3));
    ASSERT_FALSE(handleScoreKey(model, {ScoreKey::Space}).beep);
    const ScoreItem* note = model.score().note(model.editing().keyboardNote);
    EXPECT_EQ(note->caption, "h");
    EXPECT_EQ(note->tag, "U1.5");
    EXPECT_EQ(model.score().soundingPitch(note->index), 48); // step 4 on the bass staff
    EXPECT_EQ(slotOfX(note->centreX()), 3);
    // R flips the stem of the note still being placed, as of a selected one.
    handleScoreKey(model, {ScoreKey::R});
    EXPECT_EQ(note->caption, "H");
    handleScoreKey(model, {ScoreKey::R});
    EXPECT_EQ(note->caption, "h");
    // Escape drops the note still being placed, leaving no notes and no keyboard note.
    handleScoreKey(model, {ScoreKey::Escape});
    EXPECT_EQ(model.editing().keyboardNote, 0);
    EXPECT_EQ(model.score().notes().count(), 0);
}

// With an exercise id set and the dirty flag cleared, R on a whole note changes nothing. R on the
// soprano flips its stem and marks the document dirty.
TEST(KeyboardEntry, FlippingAStemIsAChangeToSave) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true, "exercise");
    putNote(model, 48, 1, true, "L4", "Q");
    const int soprano = putNote(model, 72, 1, false);
    const int whole = putNote(model, 64, 2, false, "U1", "w");
    model.score().document().isDirty = false;

    model.selectNote(whole);
    handleScoreKey(model, {ScoreKey::R});
    EXPECT_FALSE(model.score().document().isDirty) << "a whole note has no stem to flip";

    model.selectNote(soprano);
    handleScoreKey(model, {ScoreKey::R});
    EXPECT_TRUE(model.score().document().isDirty);
}

} // namespace
} // namespace velsora
