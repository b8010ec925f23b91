/*
 * Tests note editing in the score model through the fixture helpers. Covered are placing given and
 * user notes, validating drops against the given bass, stem and cluster displacement, dots, ledger
 * lines, accidentals within a key and within a bar, and keyboard entry that locks out pointer
 * input. Most tests share the fixture below, where slot 1 holds a given bass note and slot 2 holds
 * none. Tests that need another key, bar count or starting state build their own ScoreModel with
 * openExercise. Every lookup reports a missing note as index 0 or a null item.
 */
#include <gtest/gtest.h>

#include "editor/keyboard_entry.h"
#include "editor/pointer_entry.h"
#include "editor/score_model.h"
#include "score_fixture.h"

namespace velsora {
namespace {

using testing::accidentalCaption;
using testing::openExercise;
using testing::putNote;

// A named bass exercise in C major, 1 bar of 4/4, with a given bass C3 in slot 1.
class BassExercise : public ::testing::Test {
protected:
    // The bass note is placed before write mode is switched on. Its index is kept in bass so the
    // tests can find it again; the true argument puts it on the bass staff.
    void SetUp() override {
        openExercise(model, 0, false, 1, 4, 4, true, "exercise");
        bass = putNote(model, 48, 1, true, "L4", "Q");
        model.editing().editMode = EditMode::Write;
    }

    ScoreModel model;
    // 0 is the value the model's lookups use for "no note", as givenNoteOfSlot(2, 0) shows below.
    int bass = 0;
};

// The geometry the pointer tests rely on: slot 1 starts at x 120, and C3 lies four steps of 4
// units above the reference y 194, giving a centre at 178.
TEST_F(BassExercise, GivenNoteSitsOnItsStep) {
    const ScoreItem* note = model.score().note(bass);
    EXPECT_EQ(note->left, 120);
    EXPECT_EQ(note->centreY(), 194 - 4 * 4);
    EXPECT_EQ(model.score().soundingPitch(bass), 48);
    EXPECT_EQ(model.givenNoteOfSlot(1, 0), bass);
    EXPECT_EQ(model.givenNoteOfSlot(2, 0), 0);
}

// Each case puts a fresh treble C4 in slot 1 and drops it at the case's slot and raw step. A
// refused new note must vanish, while an accepted one is deleted by hand, so every case starts
// from the fixture's lone bass note.
TEST_F(BassExercise, ValidationCodes) {
    struct Case {
        const char* what;
        int slot;
        int raw;
        ValidationCode code;
    };
    const Case cases[] = {
        {"above the bass", 1, 20, ValidationCode::Accepted},
        {"below the bass", 1, 2, ValidationCode::CrossesGivenVoice},
        {"slot without a given note", 2, 20, ValidationCode::NoGivenNote},
        {"past the last bar", 5, 20, ValidationCode::OutsideScore},
    };
    for (const auto& c : cases) {
        int note = putNote(model, 60, 1, false);
        EXPECT_EQ(model.dropNote(note, c.slot, c.raw, true), c.code) << c.what;
        if (c.code != ValidationCode::Accepted) {
            EXPECT_EQ(model.score().note(note), nullptr)
                << c.what << ": a refused new note is removed";
        } else {
            model.deleteNote(note);
        }
    }
}

// Pointer y grows downward. So 186 lies below the bass centre at 178 and is refused, while 110
// lies well above it and is accepted.
TEST_F(BassExercise, WritingBelowTheBassIsRefused) {
    // Pointer below the given bass (C3 at y 178) in slot 1.
    EXPECT_EQ(writeNoteAtPointer(model, 130, 186), 0);
    // Only the given bass remains, so a refused write leaves no note behind.
    EXPECT_EQ(model.score().notes().count(), 1);
    // In a slot without a given note nothing is written either.
    EXPECT_EQ(writeNoteAtPointer(model, 180, 100), 0);
    int written = writeNoteAtPointer(model, 130, 110);
    ASSERT_NE(written, 0);
    EXPECT_TRUE(model.isSelected(written));
    // The written note takes the given note's value 4 under the U kind instead of L.
    EXPECT_EQ(model.score().note(written)->tag, "U4");
    EXPECT_EQ(model.score().note(written)->caption, "q"); // the given rhythm, stem up
    // A successful write marks the document as changed.
    EXPECT_TRUE(model.score().document().isDirty);
}

// C4 and D4 are a second apart in the same slot, so a third note a step above them is too many for
// the slot.
TEST_F(BassExercise, ThirdNoteOfAClusterIsRefused) {
    int c4 = putNote(model, 60, 1, false);
    int d4 = putNote(model, 62, 1, false);
    ASSERT_NE(model.score().note(d4), nullptr);
    // The two notes a second apart are set apart: the lower one moves right, stems apart.
    EXPECT_EQ(model.score().note(c4)->left, 120 + 50.0 / 6);
    EXPECT_EQ(model.score().note(c4)->caption, "Q");
    EXPECT_EQ(model.score().note(d4)->caption, "q");
    int e4 = putNote(model, 64, 1, false);
    // validateNote reports the crowding without removing E4, so the test deletes it before trying
    // the pointer.
    EXPECT_EQ(model.validateNote(e4), ValidationCode::Crowded);
    model.deleteNote(e4);
    // Written with the mouse into the cluster: removed.
    EXPECT_EQ(writeNoteAtPointer(model, 132, 102), 0);
}

TEST_F(BassExercise, UnisonWithStemsUpShiftsThePlacedNote) {
    int first = putNote(model, 60, 1, false, "U4", "q");
    int second = putNote(model, 60, 1, false, "U4", "q");
    EXPECT_EQ(model.score().note(first)->left, 120);
    EXPECT_EQ(model.score().note(second)->left, 120 + 50.0 / 6);
    // Deleting the note that caused the displacement puts the neighbour back.
    model.liftNote(first);
    EXPECT_EQ(model.editing().displacedNeighbour, second);
    model.deleteNote(first);
    EXPECT_EQ(model.score().note(second)->left, 120);
}

TEST_F(BassExercise, UnisonStemsDecideWhichNoteMoves) {
    struct Case {
        const char* first;
        const char* second;
        const char* secondTag;
        bool secondMoves;
        double shift;
    };
    // Expected shifts are whole multiples of this sixth: one for the plain cases, two when a
    // dotted U3 note moves.
    const double step = 50.0 / 6;
    const Case cases[] = {
        {"Q", "Q", "U4", false, step}, // both down: the earlier note moves
        {"Q", "q", "U4", true, step},  // the stem-up note moves
        {"q", "Q", "U4", false, step},
        {"q", "q", "U3", true, 2 * step}, // a dotted note moves one more sixth
    };
    // Both notes are G4 in slot 1. The case decides from the two stem captions which of them
    // should leave x 120.
    for (const auto& c : cases) {
        int first = putNote(model, 67, 1, false, "U4", c.first);
        int second = putNote(model, 67, 1, false, c.secondTag, c.second);
        int moved = c.secondMoves ? second : first;
        int still = c.secondMoves ? first : second;
        EXPECT_DOUBLE_EQ(model.score().note(moved)->left, 120 + c.shift) << c.first << c.second;
        EXPECT_EQ(model.score().note(still)->left, 120) << c.first << c.second;
        // Both notes are removed so the next case again starts with only the bass in slot 1.
        model.deleteNote(second);
        model.deleteNote(first);
    }
}

TEST_F(BassExercise, DottedNotesGetTheirDot) {
    int onLine = putNote(model, 64, 1, false, "U3", "q");  // E4, bottom treble line
    int inSpace = putNote(model, 72, 1, false, "U3", "q"); // C5, a space
    // Scans every symbol except index 0 for a dot owned by the note. It returns the first match,
    // or null if there is none.
    auto dotOf = [&](int note) -> const ScoreItem* {
        for (const auto& [index, item] : model.score().symbols().elements()) {
            if (index > 0 && item.isDot() && item.ownerIndex() == note) {
                return &item;
            }
        }
        return nullptr;
    };
    ASSERT_NE(dotOf(onLine), nullptr);
    // The dot sits 9 units right of the note head. For a note on a line it is raised by 4, and for
    // a note in a space it keeps the note's top.
    EXPECT_EQ(dotOf(onLine)->left, model.score().note(onLine)->left + 9);
    EXPECT_EQ(dotOf(onLine)->top, model.score().note(onLine)->top - 4);
    EXPECT_EQ(dotOf(inSpace)->top, model.score().note(inSpace)->top);
    // Validating again does not add a second dot.
    model.validateNote(inSpace);
    int dots = 0;
    for (const auto& [index, item] : model.score().symbols().elements()) {
        dots += index > 0 && item.isDot() ? 1 : 0;
    }
    EXPECT_EQ(dots, 2);
}

TEST_F(BassExercise, LedgerLinesFollowTheNote) {
    int c4 = putNote(model, 60, 1, false); // middle C on the treble staff: one line at 110
    // A reference to the surface's map, so the reads after the lift and the drop see its current
    // contents.
    const auto& lines = model.score().surface(0).ledgerLines;
    ASSERT_EQ(lines.at(c4).size(), 1u);
    EXPECT_EQ(lines.at(c4)[0].y, 110);
    model.liftNote(c4);
    // Lifting a note removes its entry from the map altogether, not just its lines.
    EXPECT_EQ(lines.count(c4), 0u);
    model.dropNote(c4, 1, 32, false); // A5: the single line at 62
    EXPECT_EQ(lines.at(c4)[0].y, 62);
}

// Raw 16 is the highest step of the bass region. One step up goes to raw 17, which is measured
// from reference y 154 instead of 194: step 8 gives 154 - 32 = 122.
TEST_F(BassExercise, MovingUpFromTheTopOfTheBassRegion) {
    int note = putNote(model, 69, 1, true); // A4 on the bass staff: raw index 16
    EXPECT_EQ(model.score().rawIndexOfItem(*model.score().note(note)), 16);
    model.selectNote(note);
    moveSelectedNotes(model, 1);
    const ScoreItem* moved = model.score().note(note);
    EXPECT_EQ(model.score().rawIndexOfItem(*moved), 17);
    EXPECT_EQ(stepOfY(moved->centreY()), 8);
    EXPECT_EQ(moved->centreY(), 154 - 4 * 8);
}

// Raw step 1 is below the bass, so the drop is refused. The note then keeps its old height, its
// sharp and its sounding pitch 61.
TEST_F(BassExercise, RefusedMoveKeepsTheAccidental) {
    int note = putNote(model, 61, 1, false); // C sharp
    EXPECT_EQ(accidentalCaption(model, note), "#");
    model.selectNote(note);
    double top = model.score().note(note)->top;
    model.liftNote(note);
    EXPECT_EQ(model.dropNote(note, 1, 1, false), ValidationCode::CrossesGivenVoice);
    EXPECT_EQ(model.score().note(note)->top, top);
    EXPECT_EQ(accidentalCaption(model, note), "#");
    EXPECT_EQ(model.score().soundingPitch(note), 61);
}

// Each command moves the note by at most one accidental. Sharp on an already sharp note changes
// nothing, flat on a sharp clears it, and a second flat gives "b" and pitch 64.
TEST_F(BassExercise, SharpAndFlatOnAPlainNote) {
    int note = putNote(model, 65, 1, false); // F4
    model.selectNote(note);
    model.sharpSelected();
    EXPECT_EQ(accidentalCaption(model, note), "#");
    model.sharpSelected(); // already sharp: nothing changes
    EXPECT_EQ(accidentalCaption(model, note), "#");
    model.flatSelected(); // removes the sharp
    EXPECT_EQ(accidentalCaption(model, note), "");
    model.flatSelected();
    EXPECT_EQ(accidentalCaption(model, note), "b");
    EXPECT_EQ(model.score().soundingPitch(note), 64);
}

// In key 1, F sounds 66 with no sign. Flat gives a natural at 65, and a further flat is refused
// with false. Two sharps step back through 66 to 67, written "N".
TEST(ScoreEditing, SharpAndFlatInGMajor) {
    ScoreModel model;
    openExercise(model, 1, false, 1, 4, 4, true);
    int f = putNote(model, 66, 1, false); // F sharp by the key: no accidental
    EXPECT_EQ(accidentalCaption(model, f), "");
    EXPECT_EQ(model.score().soundingPitch(f), 66);
    EXPECT_TRUE(model.applyAccidental(f, AccidentalCommand::Flat));
    EXPECT_EQ(accidentalCaption(model, f), "n");
    EXPECT_EQ(model.score().soundingPitch(f), 65);
    EXPECT_FALSE(model.applyAccidental(f, AccidentalCommand::Flat)); // refused: no change
    EXPECT_TRUE(model.applyAccidental(f, AccidentalCommand::Sharp));
    EXPECT_EQ(accidentalCaption(model, f), "");
    EXPECT_TRUE(model.applyAccidental(f, AccidentalCommand::Sharp));
    EXPECT_EQ(accidentalCaption(model, f), "N");
    EXPECT_EQ(model.score().soundingPitch(f), 67);
}

// Two bars of 4/4, so slots 1 to 4 form bar 1 and slot 5 starts bar 2.
TEST(ScoreEditing, EarlierAccidentalInTheBar) {
    ScoreModel model;
    openExercise(model, 0, false, 2, 4, 4, true);
    int first = putNote(model, 66, 1, false); // F sharp in beat 1
    ASSERT_EQ(accidentalCaption(model, first), "#");
    int second = putNote(model, 66, 2, false); // the bar's sharp applies: nothing written
    EXPECT_EQ(accidentalCaption(model, second), "");
    EXPECT_EQ(model.score().soundingPitch(second), 66);
    // A sharp on a note that the bar already makes sharp is accepted but writes nothing.
    EXPECT_TRUE(model.applyAccidental(second, AccidentalCommand::Sharp));
    EXPECT_EQ(accidentalCaption(model, second), "");
    EXPECT_TRUE(model.applyAccidental(second, AccidentalCommand::Flat));
    EXPECT_EQ(accidentalCaption(model, second), "n");
    EXPECT_EQ(model.score().soundingPitch(second), 65);

    // A plain F placed after the sharp is written with a natural so that it sounds F.
    int third = putNote(model, 65, 3, false);
    EXPECT_EQ(model.score().soundingPitch(third), 65);

    // The next bar starts afresh.
    int nextBar = putNote(model, 65, 5, false);
    EXPECT_EQ(accidentalCaption(model, nextBar), "");
    EXPECT_EQ(model.score().soundingPitch(nextBar), 65);

    // A new accidental earlier in the bar removes the later ones of user notes.
    EXPECT_TRUE(model.applyAccidental(first, AccidentalCommand::Flat));
    EXPECT_EQ(accidentalCaption(model, first), "");
    EXPECT_EQ(accidentalCaption(model, second), "");
    EXPECT_EQ(accidentalCaption(model, third), "");
}

// C sharp and D sharp are a step apart. The higher note's sign moves 7 units further left, to 103
// against 110, so the two signs do not collide.
TEST(ScoreEditing, AccidentalsOfNeighbouringStepsStepAside) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true);
    int low = putNote(model, 61, 1, false);  // C sharp
    int high = putNote(model, 63, 1, false); // D sharp, a second above
    int lowLabel = model.score().accidentalOf(low);
    int highLabel = model.score().accidentalOf(high);
    ASSERT_NE(lowLabel, 0);
    ASSERT_NE(highLabel, 0);
    EXPECT_EQ(model.score().symbols().find(lowLabel)->left, 110);
    EXPECT_EQ(model.score().symbols().find(highLabel)->left, 103);
}

TEST(ScoreEditing, KeyboardNoteBlocksOtherInput) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true, "exercise");
    model.score().document().header.exerciseId = "B-1";
    putNote(model, 48, 1, true, "L4", "Q");
    model.editing().editMode = EditMode::Write;
    // A chord box must be selected before the keyboard can start a note in its slot.
    ASSERT_TRUE(model.selectChordBox(model.score().chordBoxOfSlot(1)));

    // Space creates a keyboard note in the selected slot. It is coloured as pending and mirrors
    // the given note's rhythm with the stem flipped.
    KeyResponse space = handleScoreKey(model, {ScoreKey::Space});
    EXPECT_FALSE(space.beep);
    int note = model.editing().keyboardNote;
    ASSERT_NE(note, 0);
    EXPECT_EQ(model.score().note(note)->foreColor, kColourKeyboardNote);
    EXPECT_EQ(model.score().note(note)->caption, "q"); // given "Q" flipped
    EXPECT_EQ(model.score().note(note)->tag, "U4");
    EXPECT_EQ(model.score().soundingPitch(note), 76); // step 20 on the treble staff: E5

    // Presses on the empty score, on the keyboard note and on the given note only beep.
    const ScoreItem* placed = model.score().note(note);
    const int givenIndex = model.givenNoteOfSlot(1, 0);
    const ScoreItem* given = model.score().note(givenIndex);
    struct Press {
        const char* what;
        int note;
        double x;
        double y;
    };
    // Each press is 3 units left of the target's centre so that it hits the note head. The
    // empty-score press uses note 0 and goes through pressOnScore instead.
    const Press presses[] = {
        {"empty score", 0, 150, 100},
        {"keyboard note", note, placed->centreX() - 3, placed->centreY()},
        {"given note", givenIndex, given->centreX() - 3, given->centreY()},
    };
    for (const Press& p : presses) {
        for (bool shift : {false, true}) {
            bool accepted = p.note == 0 ? pressOnScore(model, p.x, p.y, shift)
                                        : pressOnNote(model, p.note, p.x, p.y, shift);
            EXPECT_FALSE(accepted) << p.what;
            EXPECT_FALSE(model.editing().isDragging) << p.what;
            EXPECT_EQ(model.editing().keyboardNote, note) << p.what;
            // Two notes means the given bass plus the pending keyboard note; no press added or
            // removed one.
            EXPECT_EQ(model.score().notes().count(), 2) << p.what;
            EXPECT_EQ(model.score().note(note)->foreColor, kColourKeyboardNote) << p.what;
        }
    }
    // While a keyboard note is pending, Home only beeps and another chord box cannot be selected.
    EXPECT_TRUE(handleScoreKey(model, {ScoreKey::Home}).beep);
    EXPECT_FALSE(model.selectChordBox(model.score().chordBoxOfSlot(2)));

    // Down moves the note one step down in C major, from E5 at 76 to D5 at 74.
    handleScoreKey(model, {ScoreKey::Down});
    EXPECT_EQ(model.score().soundingPitch(note), 74);
    // Enter commits the note: keyboardNote returns to 0, accidental commands are enabled and the
    // note stays selected.
    EXPECT_FALSE(handleScoreKey(model, {ScoreKey::Enter}).beep);
    EXPECT_EQ(model.editing().keyboardNote, 0);
    EXPECT_TRUE(model.view().accidentalCommandsEnabled);
    EXPECT_TRUE(model.isSelected(note));
}

// Escape with no keyboard note pending only drops the chord box selection. The box gets its normal
// colour back, and the existing note keeps its colour and stays in the score.
TEST(ScoreEditing, EscapeWithoutKeyboardNoteDeselects) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true);
    int note = putNote(model, 60, 1, false);
    ASSERT_TRUE(model.selectChordBox(model.score().chordBoxOfSlot(2)));
    EXPECT_EQ(model.editing().selectedChordSlot, 2);
    handleScoreKey(model, {ScoreKey::Escape});
    EXPECT_EQ(model.editing().selectedChordSlot, 0);
    EXPECT_EQ(model.score().chordBoxes().find(model.score().chordBoxOfSlot(2))->backColor,
              kColourChordBoxNormal);
    EXPECT_EQ(model.score().note(note)->foreColor, kColourBlack);
    EXPECT_EQ(model.score().notes().count(), 1);
}

} // namespace
} // namespace velsora
