#include "editor/pointer_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score_fixture.h"

namespace velsora {
namespace {

using testing::openExercise;
using testing::putNote;

class PointerEntry : public ::testing::Test {
protected:
    void SetUp() override {
        openExercise(model, 2, false, 2, 4, 4, true, "exercise"); // D major
        for (int slot = 1; slot <= 8; ++slot) {
            putNote(model, 50, slot, true, "L2", "H"); // given D3 in every beat
        }
        model.editing().editMode = EditMode::Write;
    }

    ScoreModel model;
};

TEST_F(PointerEntry, TrackingShowsPitchAndPosition) {
    model.editing().switches.notePanel = true;
    PointerFeedback feedback = trackPointer(model, 282, 102); // bar 1 beat 4, E4
    EXPECT_EQ(feedback.shape, PointerShape::Pen);
    EXPECT_TRUE(feedback.showNoteName);
    EXPECT_EQ(feedback.noteName, "E");
    EXPECT_EQ(model.view().status.pointerPitch, "E");
    EXPECT_EQ(model.view().status.pointerPosition, "1/4");
    EXPECT_EQ(trackPointer(model, 332, 86).noteName, "B");
    EXPECT_EQ(model.view().status.pointerPosition, "2/1");
    EXPECT_EQ(trackPointer(model, 335, 98).noteName, "F#"); // the key's sharp
    // Outside the score the panels empty and the default pointer returns.
    feedback = trackPointer(model, 100, 100);
    EXPECT_EQ(feedback.shape, PointerShape::Default);
    EXPECT_FALSE(feedback.showNoteName);
    EXPECT_EQ(model.view().status.pointerPitch, "");
}

TEST_F(PointerEntry, WriteDragAndDrop) {
    ASSERT_TRUE(pressOnScore(model, 182, 100, false));
    int note = model.editing().draggedNote;
    ASSERT_NE(note, 0);
    EXPECT_TRUE(model.editing().isDragging);
    EXPECT_EQ(model.editing().selectedChordSlot, 2);
    EXPECT_EQ(model.score().note(note)->tag, "U2");
    EXPECT_EQ(model.score().note(note)->caption, "h");

    trackPointer(model, 232, 86);
    EXPECT_EQ(model.score().note(note)->left, 232 - 12 + 4);
    ReleaseOutcome released = releaseDrag(model, 232, 86, false);
    EXPECT_EQ(released.code, ValidationCode::Accepted);
    EXPECT_FALSE(released.beep);
    const ScoreItem* dropped = model.score().note(note);
    EXPECT_EQ(dropped->left, 220);
    EXPECT_EQ(dropped->centreY(), 86);
    EXPECT_EQ(model.score().soundingPitch(note), 71); // B4
    EXPECT_TRUE(model.isSelected(note));
    EXPECT_EQ(model.editing().selectedChordSlot, 3);
    EXPECT_EQ(model.view().status.notePitch, "B");
    EXPECT_EQ(model.view().status.notePosition, "1/3");
    EXPECT_TRUE(model.view().accidentalCommandsEnabled);

    // A written note dropped below the bass is removed with a beep.
    ASSERT_TRUE(pressOnScore(model, 182, 100, false));
    int second = model.editing().draggedNote;
    released = releaseDrag(model, 182, 190, false);
    EXPECT_EQ(released.code, ValidationCode::CrossesGivenVoice);
    EXPECT_TRUE(released.beep);
    EXPECT_EQ(model.score().note(second), nullptr);
}

TEST_F(PointerEntry, RefusedMoveReturnsTheNote) {
    int note = putNote(model, 74, 1, false, "U2", "h");
    const double left = model.score().note(note)->left;
    const double top = model.score().note(note)->top;
    const ScoreItem* n = model.score().note(note);
    // Shift-press on the note in Write mode lifts it for dragging.
    ASSERT_TRUE(pressOnNote(model, note, n->centreX() - 3, n->centreY(), true));
    EXPECT_TRUE(model.editing().isDragging);
    ReleaseOutcome released = releaseDrag(model, 132, 192, true);
    EXPECT_EQ(released.code, ValidationCode::CrossesGivenVoice);
    EXPECT_FALSE(released.beep);
    EXPECT_EQ(model.score().note(note)->left, left);
    EXPECT_EQ(model.score().note(note)->top, top);
}

TEST_F(PointerEntry, GivenNotesAreNotPicked) {
    const ScoreItem* given = model.score().note(1);
    model.editing().editMode = EditMode::Edit;
    ASSERT_TRUE(pressOnNote(model, 1, given->centreX() - 3, given->centreY(), false));
    EXPECT_FALSE(model.editing().isDragging);
    EXPECT_FALSE(model.isSelected(1));
}

// A click on any head of a crowded beat picks that note, however the notes written after it
// cover it with their boxes: the later note's box must not swallow the click.
TEST(PointerEntryHeads, AClickOnAHeadPicksThatNote) {
    struct Written {
        int pitch;
        const char* glyph;
    };
    struct Case {
        const char* name;
        std::vector<Written> notes; // written in this order into beat 1
        int target;                 // the note clicked, an index into notes
    };
    const Case cases[] = {
        {"lower of a chord, stems up", {{66, "h"}, {73, "h"}}, 0},
        {"lower of a chord, stem down", {{66, "H"}, {73, "h"}}, 0},
        {"upper of a chord", {{66, "H"}, {73, "h"}}, 1},
        {"second: the displaced lower head", {{73, "h"}, {74, "h"}}, 0},
        {"second: the upper head", {{73, "h"}, {74, "h"}}, 1},
        {"unison: the displaced head", {{69, "h"}, {69, "h"}}, 1},
        {"unison: the head in place", {{69, "h"}, {69, "h"}}, 0},
    };
    // Centre, right and left half of the head, its upper and lower edge. A click does not move
    // the note either (in Edit mode it is lifted and dropped again where it was).
    const double offsets[][2] = {{0, 0}, {3.5, 0}, {-3.5, 0}, {0, -3}, {0, 3}};
    for (const Case& c : cases) {
        for (EditMode mode : {EditMode::Write, EditMode::Edit}) {
            for (const auto& offset : offsets) {
                SCOPED_TRACE(std::string(c.name) + (mode == EditMode::Write ? " write" : " edit") +
                             " dx " + std::to_string(offset[0]) + " dy " +
                             std::to_string(offset[1]));
                ScoreModel model;
                openExercise(model, 2, false, 2, 4, 4, true, "exercise");
                putNote(model, 50, 1, true, "L2", "H");
                std::vector<int> written;
                for (const Written& w : c.notes) {
                    written.push_back(putNote(model, w.pitch, 1, false, "U2", w.glyph));
                }
                model.editing().editMode = mode;
                const ScoreItem* target = model.score().note(written[c.target]);
                const double x = target->centreX() + offset[0];
                const double y = target->centreY() + offset[1];
                const double centreY = target->centreY();
                const int slot = model.score().slotOfItem(*target);
                const int count = model.score().notes().count();

                int hit = noteAtPointer(model, 0, x, y);
                EXPECT_EQ(hit, written[c.target]);
                ASSERT_TRUE(pressOnNote(model, hit, x, y, false));
                EXPECT_EQ(model.selectedNotes(), std::vector<int>{written[c.target]});
                EXPECT_EQ(model.score().notes().count(), count); // nothing written
                if (model.editing().isDragging) {
                    releaseDrag(model, x, y, false);
                }
                const ScoreItem* after = model.score().note(written[c.target]);
                EXPECT_EQ(after->centreY(), centreY);
                EXPECT_EQ(model.score().slotOfItem(*after), slot);
            }
        }
    }
}

TEST(PointerEntryHeads, BesideTheHeadsTheFrontBoxStillCounts) {
    ScoreModel model;
    openExercise(model, 2, false, 2, 4, 4, true, "exercise");
    putNote(model, 50, 1, true, "L2", "H");
    int alto = putNote(model, 66, 1, false, "U2", "H");
    int soprano = putNote(model, 73, 1, false, "U2", "h");
    const ScoreItem* s = model.score().note(soprano);
    // Between the two heads, inside the soprano's box: a click there writes a new note.
    EXPECT_EQ(noteAtPointer(model, 0, s->centreX(), s->centreY() + 8), soprano);
    EXPECT_EQ(noteAtPointer(model, 0, s->centreX(), model.score().note(alto)->centreY()), alto);
    EXPECT_EQ(noteAtPointer(model, 0, 400, 30), 0);
    EXPECT_EQ(noteAtPointer(model, 1, s->centreX(), s->centreY()), 0); // another surface
}

} // namespace
} // namespace velsora
