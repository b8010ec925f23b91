/*
 * Checks `ScoreHistory` undo, redo, the dirty flag and the step limit by comparing the model with
 * content snapshots. The fixture writes a given bass, then calls `reset` so that this opened state
 * is the base. `edit` runs a change, requires `checkpoint` to record it and keeps a
 * `captureContent` snapshot. `sameAs` treats an empty `differenceBetween` as equality, so each
 * undo or redo can be checked against the snapshot taken at that step.
 */
#include <gtest/gtest.h>

#include "editor/given_part_lock.h"
#include "editor/score_difference.h"
#include "editor/score_history.h"
#include "score_fixture.h"

namespace velsora {
namespace {

using testing::openExercise;
using testing::putNote;

// A bass exercise of one bar of 4/4 in C major with a given bass on every beat.
class ScoreHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        openExercise(model, 0, false, 1, 4, 4, true, "exercise");
        for (int slot = 1; slot <= 4; ++slot) {
            putNote(model, 48, slot, true, "L4", "Q");
        }
        // Reset must come after the bass is written; otherwise undo could remove given notes, and
        // the opened state would not be the clean base.
        history.reset(model);
    }

    // Runs an edit, records it and remembers the state it left.
    void edit(const std::function<void()>& change) {
        change();
        // `checkpoint` returns false when nothing recordable changed, so a change that alters
        // nothing fails the test here. An ASSERT inside this void helper leaves only `edit`
        // itself.
        ASSERT_TRUE(history.checkpoint(model));
        states.push_back(captureContent(model));
    }

    // An empty difference list means the two contents match.
    bool sameAs(const ScoreContent& expected) const {
        return differenceBetween(expected, captureContent(model)).empty();
    }

    ScoreModel model;
    ScoreHistory history;
    std::vector<ScoreContent> states;
};

TEST_F(ScoreHistoryTest, UndoAndRedoWalkThroughEveryKindOfEdit) {
    // `states[0]` is the opened state; the seven edits below bring the count to 8.
    states.push_back(captureContent(model));
    int soprano = 0;
    edit([&] { soprano = putNote(model, 72, 1, false); });                   // write
    edit([&] { model.dropNote(soprano, 2, 20, false); });                    // move
    edit([&] { model.applyAccidental(soprano, AccidentalCommand::Sharp); }); // accidental
    edit([&] {                                                               // stem flip
        model.selectNote(soprano);
        model.reverseSelected();
    });
    edit([&] {
        model.score().setChordBoxChord(model.score().chordBoxOfSlot(1), 'U', "0001", "I");
    });        // chord
    edit([&] { // delete
        // The selection is cleared and the note lifted before it is deleted.
        model.clearSelection(true);
        model.liftNote(soprano);
        model.deleteNote(soprano);
    });
    edit([&] { // authoring lock
        lockGivenPart(model);
        model.score().document().header.exerciseId = "b9-001";
    });

    // Runs i = 7 down to 1, undoing each step and comparing with the state before it.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(history.undo(model)) << "step " << i;
        EXPECT_TRUE(sameAs(states[i - 1])) << "undo to state " << i - 1;
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(model.score().document().isDirty) << "back at the opened state";

    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(history.redo(model)) << "step " << i;
        EXPECT_TRUE(sameAs(states[i])) << "redo to state " << i;
    }
    EXPECT_FALSE(history.canRedo());
    // Redo brings back the exercise id set together with the lock, so a header change is restored
    // when it is part of a recorded step.
    EXPECT_EQ(model.score().document().header.exerciseId, "b9-001");
}

TEST_F(ScoreHistoryTest, UndoneWriteLeavesNoLedgerLinesOrSelection) {
    int high = 0;
    edit([&] {
        // Only the pitch is set; 81 is high enough that surface 0 needs ledger lines for it.
        PlaceNoteRequest req;
        req.pitch = 81;
        high = model.placeNote(req);
        ASSERT_EQ(model.validateNote(high), ValidationCode::Accepted);
    });
    ASSERT_TRUE(model.score().surface(0).ledgerLines.contains(high));
    model.selectNote(high);

    ASSERT_TRUE(history.undo(model));
    EXPECT_EQ(model.score().note(high), nullptr);
    EXPECT_FALSE(model.score().surface(0).ledgerLines.contains(high));
    ASSERT_TRUE(history.redo(model));
    EXPECT_TRUE(model.score().surface(0).ledgerLines.contains(high));
    // Redo restores the note and its ledger lines but not the selection made after it was written.
    EXPECT_TRUE(model.selectedNotes().empty());
}

// Selection changes and the exercise name alone yield no step and leave the document clean.
TEST_F(ScoreHistoryTest, SelectionOrHeaderAloneIsNoEdit) {
    model.selectNote(model.score().notes().indices().front());
    model.selectChordBox(model.score().chordBoxOfSlot(2));
    EXPECT_FALSE(history.checkpoint(model));
    model.score().document().header.exerciseName.clear();
    EXPECT_FALSE(history.checkpoint(model));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(model.score().document().isDirty);

    putNote(model, 72, 1, false);
    ASSERT_TRUE(history.checkpoint(model));
    ASSERT_TRUE(history.undo(model));
    // Undoing the note does not restore the cleared name, because the name was never part of a
    // step.
    EXPECT_EQ(model.score().document().header.exerciseName, "") << "the renaming is not taken back";
}

// The dirty flag is true unless the current step is the one passed to `markSaved`.
TEST_F(ScoreHistoryTest, DirtyFlagFollowsTheSavedState) {
    edit([&] { putNote(model, 72, 1, false); });
    EXPECT_TRUE(model.score().document().isDirty);
    history.markSaved(model);
    EXPECT_FALSE(model.score().document().isDirty);

    edit([&] { putNote(model, 67, 2, false); });
    EXPECT_TRUE(model.score().document().isDirty);
    ASSERT_TRUE(history.undo(model));
    EXPECT_FALSE(model.score().document().isDirty) << "undone to the saved state";
    ASSERT_TRUE(history.undo(model));
    EXPECT_TRUE(model.score().document().isDirty) << "before the saved state";
    ASSERT_TRUE(history.redo(model));
    EXPECT_FALSE(model.score().document().isDirty);

    // After undoing back to the saved state, a new edit drops the saved step's successor. The
    // saved state can still be reached, but the step after it no longer exists.
    ASSERT_TRUE(history.undo(model));
    edit([&] { putNote(model, 64, 3, false); });
    EXPECT_FALSE(history.canRedo()) << "a new edit drops the steps that could be redone";
    ASSERT_TRUE(history.undo(model));
    EXPECT_TRUE(model.score().document().isDirty) << "the saved state can no longer be reached";
}

// A change made without a checkpoint is taken back by the next undo, and nothing remains to undo
// after it.
TEST_F(ScoreHistoryTest, UnrecordedEditIsUndoneFirst) {
    const int note = putNote(model, 72, 1, false);
    ASSERT_TRUE(history.undo(model));
    EXPECT_EQ(model.score().note(note), nullptr);
    EXPECT_FALSE(history.canUndo());
}

TEST_F(ScoreHistoryTest, OldestStepsGoPastTheLimit) {
    // With a limit of 2, three checkpoints leave only the last two steps undoable.
    ScoreHistory shortHistory(2);
    shortHistory.reset(model);
    for (int slot = 1; slot <= 3; ++slot) {
        putNote(model, 72, slot, false);
        ASSERT_TRUE(shortHistory.checkpoint(model));
    }
    EXPECT_TRUE(shortHistory.undo(model));
    EXPECT_TRUE(shortHistory.undo(model));
    EXPECT_FALSE(shortHistory.undo(model));
    EXPECT_TRUE(model.score().document().isDirty) << "the opened state fell out of the history";
}

} // namespace
} // namespace velsora
