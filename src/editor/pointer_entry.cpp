/*
 * Handles the mouse on the score outside Piano mode. Tracking fills the status panels and the
 * floating note name, picks the pointer shape and moves a dragged note with the pointer. A press
 * either writes a new note or picks up an existing one, and releaseDrag drops it through the
 * model. A drag is kept in the editing state: a press sets draggedNote, isDragging and
 * dragOffsetY, trackPointer and releaseDrag read them, and releaseDrag clears isDragging again.
 * noteAtPointer decides which note lies under a point, preferring hit areas to bounding boxes.
 */
#include "pointer_entry.h"

#include <cctype>
#include <cmath>

#include "core/glyph.h"
#include "core/pitch.h"
#include "glyph_metrics.h"
#include "note_value.h"
#include "voice_stems.h"

namespace velsora {

namespace {

// No tracking without an open exercise or while in Piano mode; callers then return empty feedback.
bool tracking(const ScoreModel& model) {
    return model.score().exerciseOpen() && model.editing().editMode != EditMode::Piano;
}

bool inside(const ScoreModel& model, double x, double y) {
    return insideScore(x, y, model.score().header().barCount, model.score().header().beatsPerBar);
}

// Steps 1 to 3 of pointer tracking: pointer position, panels 4 and 5, the floating name.
PointerFeedback trackPosition(ScoreModel& model, double x, double y) {
    EditingState& state = model.editing();
    PointerFeedback feedback;
    // The stored pointer is rounded half to even, so 10.5 becomes 10 and 11.5 becomes 12.
    model.view().pointer = {static_cast<double>(roundHalfEven(x)),
                            static_cast<double>(roundHalfEven(y))};
    if (inside(model, x, y)) {
        std::string name = pitchNameAtY(model, y);
        model.view().status.pointerPitch = name;
        model.view().status.pointerPosition = barBeatAtX(model, x);
        // The floating name appears with the note panel switch on in Write mode, or while a note
        // is dragged in Edit mode; it sits 10 to the right of the pointer.
        bool show = (state.switches.notePanel && state.editMode == EditMode::Write) ||
                    (state.editMode == EditMode::Edit && state.isDragging);
        if (show) {
            feedback.showNoteName = true;
            feedback.noteName = name;
            feedback.noteNameX = x + 10;
            feedback.noteNameY = y;
        }
    } else {
        model.view().status.pointerPitch.clear();
        model.view().status.pointerPosition.clear();
    }
    return feedback;
}

// Inside the score Write mode shows the pen; outside it, a drag in progress shows the no-drop
// shape.
PointerShape emptyScoreShape(const ScoreModel& model, double x, double y) {
    if (inside(model, x, y)) {
        return model.editing().editMode == EditMode::Write ? PointerShape::Pen
                                                           : PointerShape::Default;
    }
    return model.editing().isDragging ? PointerShape::NoDrop : PointerShape::Default;
}

// Half-open box: the left and top edges count as inside, the right and bottom edges do not.
bool boxHolds(const ScoreItem& item, double x, double y) {
    return x >= item.left && x < item.left + item.width && y >= item.top &&
           y < item.top + item.height;
}

void startDragging(ScoreModel& model, int note, double offsetY = 0) {
    EditingState& state = model.editing();
    state.draggedNote = note;
    state.isDragging = true;
    state.dragOffsetY = offsetY;
}

} // namespace

// Preference order: the keyboard note if its hit area holds the point, then the hit note nearest
// by squared distance, then the keyboard note's box, then the first box found scanning backwards.
// Only visible notes with index above 0 on the given surface count; 0 means none.
int noteAtPointer(const ScoreModel& model, int surface, double x, double y) {
    auto onSurface = [surface](const ScoreItem* note) {
        return note != nullptr && note->index > 0 && note->visible && note->surface == surface;
    };
    int front = model.editing().keyboardNote;
    const ScoreItem* frontNote = model.score().note(front);
    if (!onSurface(frontNote)) {
        frontNote = nullptr;
    }
    if (frontNote != nullptr && noteHit(frontNote->centreX(), frontNote->centreY(), x, y)) {
        return front;
    }
    const auto& notes = model.score().notes().elements();
    int nearest = 0;
    double nearestDistance = 0;
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        const ScoreItem& note = it->second;
        if (!onSurface(&note) || !noteHit(note.centreX(), note.centreY(), x, y)) {
            continue;
        }
        double dx = note.centreX() - x;
        double dy = note.centreY() - y;
        double distance = dx * dx + dy * dy;
        // The comparison is strict, so on equal distances the note met first in the backward scan
        // wins.
        if (nearest == 0 || distance < nearestDistance) {
            nearest = note.index;
            nearestDistance = distance;
        }
    }
    if (nearest != 0) {
        return nearest;
    }
    if (frontNote != nullptr && boxHolds(*frontNote, x, y)) {
        return front;
    }
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        if (onSurface(&it->second) && boxHolds(it->second, x, y)) {
            return it->second.index;
        }
    }
    return 0;
}

std::string pitchNameAtY(const ScoreModel& model, double y) {
    // The step under y selects a pitch from the score's step table, which is named in the spelling
    // of the key signature.
    return nameOfPitch(model.score().stepPitchTable()[stepOfY(y)],
                       model.score().header().keySignature);
}

std::string barBeatAtX(const ScoreModel& model, double x) {
    int beats = model.score().header().beatsPerBar;
    // Formatted as bar, slash, beat, e.g. "3/2".
    return std::to_string(barOfX(x, beats)) + "/" + std::to_string(beatOfX(x, beats));
}

PointerFeedback trackPointer(ScoreModel& model, double x, double y, int overNote) {
    if (!tracking(model)) {
        return {};
    }
    PointerFeedback feedback = trackPosition(model, x, y);
    const ScoreItem* note = model.score().note(overNote);
    // Over a note, the default shape shows only on its hit area; elsewhere in its box, Write mode
    // inside the score shows the pen.
    if (overNote != 0 && note != nullptr) {
        if (noteHit(note->centreX(), note->centreY(), x, y)) {
            feedback.shape = PointerShape::Default;
        } else if (inside(model, x, y) && model.editing().editMode == EditMode::Write) {
            feedback.shape = PointerShape::Pen;
        }
    } else {
        feedback.shape = emptyScoreShape(model, x, y);
    }
    EditingState& state = model.editing();
    if (state.isDragging) {
        if (ScoreItem* dragged = model.score().note(state.draggedNote); dragged != nullptr) {
            // The dragged note stays centred on the pointer, 4 to the right, and vertically
            // shifted by the offset kept from the press.
            dragged->left = x - dragged->width / 2 + 4;
            dragged->top = y + state.dragOffsetY - dragged->height / 2;
        }
    }
    return feedback;
}

PointerFeedback trackPointerOverSymbol(ScoreModel& model, double x, double y) {
    if (!tracking(model)) {
        return {};
    }
    PointerFeedback feedback = trackPosition(model, x, y);
    feedback.shape = inside(model, x, y) && model.editing().editMode == EditMode::Write
                         ? PointerShape::Pen
                         : PointerShape::Default;
    return feedback;
}

int writeNoteAtPointer(ScoreModel& model, double x, double y) {
    EditingState& state = model.editing();
    const ExerciseHeader& h = model.score().header();
    // In a named exercise a note may only be written in a slot holding a given note of the
    // exercise score.
    int given = model.givenNoteOfSlot(slotOfX(x), 0);
    bool named = !h.exerciseName.empty();
    if (named && given == 0) {
        return 0;
    }
    const ScoreItem* g = model.score().note(given);

    std::string glyph;
    double value = 0;
    // With free choice or no given note, the current note-value letter sets glyph and value;
    // otherwise the given note's glyph is reused with a stem direction set by the reverse switch,
    // and its Tag supplies the value.
    if (state.switches.freeChoice || g == nullptr) {
        glyph = state.noteValueLetter;
        value = divisorOfLetter(glyph).value_or(0);
    } else {
        glyph =
            withStem(g->caption, state.switches.reverse ? StemDirection::Down : StemDirection::Up);
        if (auto tag = parseNoteTag(g->tag)) {
            value = tag->value;
        }
    }
    // The dot applies only with free choice and scales the value by three quarters, e.g. 4 becomes
    // 3.
    if (state.switches.dot && state.switches.freeChoice) {
        value = value * 3 / 4;
    }

    ScoreItem note = model.score().notes().templateItem();
    GlyphBox box = glyphBox(glyph);
    note.surface = 0;
    note.caption = glyph;
    note.tag = formatNoteTag({'U', value});
    note.width = box.width;
    note.height = box.height;
    note.left = x - box.width / 2;
    note.top = y - box.height / 2;
    // The note is added hidden and shown only after the selection moves to it.
    note.visible = false;
    int index = model.score().notes().add(std::move(note)).index;

    model.clearSelection(false);
    model.selectNote(index);
    ScoreItem* added = model.score().note(index);
    added->visible = true;

    CloseNeighbours neighbours = model.closeNeighbours(index);
    // Refused with two or more strict neighbours, or with one strict and more loose than strict:
    // strict 1 and loose 2 is refused, strict 1 and loose 1 is kept.
    bool crowded =
        neighbours.strict >= 2 || (neighbours.strict == 1 && neighbours.loose > neighbours.strict);
    bool crosses = false;
    if (named && g != nullptr) {
        // In a bass exercise the new note may not sit lower on screen than the given note (larger
        // top); otherwise it may not sit higher.
        crosses = h.isBassExercise ? added->top > g->top : added->top < g->top;
    }
    // A refused note is removed again, the edit and accidental commands are disabled and 0 is
    // returned, so callers start no drag.
    if (crowded || crosses) {
        model.score().notes().remove(index);
        model.view().editCommandsEnabled = false;
        model.view().accidentalCommandsEnabled = false;
        return 0;
    }
    model.score().markDirty();
    return index;
}

bool pressOnScore(ScoreModel& model, double x, double y, bool shift) {
    EditingState& state = model.editing();
    if (state.editMode == EditMode::Piano) {
        return true;
    }
    // False only while a keyboard note is active; every other path returns true.
    if (state.keyboardNote != 0) {
        return false;
    }
    if (state.editMode == EditMode::Edit) {
        model.clearSelection(false);
        return true;
    }
    // A shift press, or a press where the pen shape would not show, writes nothing.
    if (emptyScoreShape(model, x, y) != PointerShape::Pen || shift) {
        return true;
    }
    int note = writeNoteAtPointer(model, x, y);
    if (note != 0) {
        // A newly written note is dragged at once with zero offset, and the chord box of its slot
        // is selected.
        startDragging(model, note);
        model.selectChordBox(
            model.score().chordBoxOfSlot(slotOfX(model.score().note(note)->centreX())));
    }
    return true;
}

bool pressOnNote(ScoreModel& model, int noteIndex, double x, double y, bool shift) {
    EditingState& state = model.editing();
    const ScoreItem* note = model.score().note(noteIndex);
    // Presses on other surfaces, on chord members, or in Piano mode are ignored.
    if (note == nullptr || note->surface != 0 || note->isChordMember() ||
        state.editMode == EditMode::Piano) {
        return true;
    }
    if (state.keyboardNote != 0) {
        return false;
    }
    bool write = state.editMode == EditMode::Write;
    if (inside(model, x, y) && noteHit(note->centreX(), note->centreY(), x, y)) {
        if (note->isGiven()) {
            return true;
        }
        // A plain press or any press in Write mode replaces the selection; shift in Edit mode adds
        // to it.
        if (!shift || write) {
            model.clearSelection(false);
        }
        model.selectNote(noteIndex);
        if (shift || state.editMode == EditMode::Edit) {
            // The offset between the note's centre and the pointer is kept so the note does not
            // jump to the pointer when the drag starts.
            double offsetY = note->centreY() - y;
            model.liftNote(noteIndex);
            startDragging(model, noteIndex, offsetY);
            model.score().markDirty();
        }
        return true;
    }
    // In Write mode a press beside a note's hit area writes a new note, unless shift is held.
    if (!shift && write) {
        int written = writeNoteAtPointer(model, x, y);
        if (written != 0) {
            startDragging(model, written);
            model.selectChordBox(
                model.score().chordBoxOfSlot(slotOfX(model.score().note(written)->centreX())));
        }
    }
    return true;
}

ReleaseOutcome releaseDrag(ScoreModel& model, double x, double y, bool shift) {
    EditingState& state = model.editing();
    ReleaseOutcome outcome;
    if (!state.isDragging || state.editMode == EditMode::Piano) {
        return outcome;
    }
    int note = state.draggedNote;
    bool justWritten = state.editMode == EditMode::Write && !shift;
    // The drop uses the slot under x and the raw index under the corrected y, the same offset
    // trackPointer applied.
    outcome.code =
        model.dropNote(note, slotOfX(x), rawIndexOfY(y + state.dragOffsetY), justWritten);
    state.isDragging = false;
    state.dragOffsetY = 0;
    const ScoreItem* item = model.score().note(note);
    // If dropNote removed the note, the release beeps and no note stays dragged.
    if (item == nullptr) {
        outcome.beep = true;
        state.draggedNote = 0;
        return outcome;
    }
    if (justWritten) {
        // Stems are set only for a note written by this press; moved notes keep theirs.
        setVoiceStems(model, note);
    }
    model.selectChordBox(model.score().chordBoxOfSlot(slotOfX(item->centreX())));
    model.selectNote(note);
    // Selecting the chord box cleared the panels that show where the note landed.
    model.finishPlacement(note);
    return outcome;
}

} // namespace velsora
