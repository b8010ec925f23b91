/*
 * Turns key presses on the score into edits of the ScoreModel, or into KeyCommand requests that
 * the host window carries out. handleScoreKey is the entry point. While a keyboard note is pending
 * it lets through only the keys that isKeyboardNoteKey accepts. Keyboard placement runs in order:
 * Space creates the note, Up and Down move it, Enter (or Left/Right) confirms it, and Escape
 * deletes it. EditingState carries the shared state between these calls, chiefly keyboardNote and
 * selectedChordSlot.
 */
#include "keyboard_entry.h"

#include <cctype>

#include "core/glyph.h"
#include "note_value.h"
#include "voice_stems.h"

namespace velsora {

namespace {

// Indices into the score's step-pitch table that give the starting pitch of a new keyboard note.
// The high one is used on the treble staff and the low one when bassStaff is chosen.
constexpr int kSpaceStepHigh = 20;
constexpr int kSpaceStepLow = 4;

// These are the only keys accepted while a keyboard note is pending. handleScoreKey beeps on every
// other key until the note is confirmed or deleted.
bool isKeyboardNoteKey(ScoreKey key) {
    switch (key) {
    case ScoreKey::Up:
    case ScoreKey::Down:
    case ScoreKey::R:
    case ScoreKey::Enter:
    case ScoreKey::Escape:
    case ScoreKey::Left:
    case ScoreKey::Right:
        return true;
    default:
        return false;
    }
}

// Returns the lowest-indexed chord box on surface 0, since indices() is ascending. It returns 0
// when there is none, and Home then does nothing.
int firstChordBox(const ScoreModel& model) {
    for (int index : model.score().chordBoxes().indices()) {
        if (model.score().chordBoxes().find(index)->surface == 0) {
            return index;
        }
    }
    return 0;
}

// Returns the highest slot that holds a surface-0 chord box, judged by each box's centre. 0 means
// there is no editable box, and moveChordSelection then refuses to move.
int lastEditableSlot(const ScoreModel& model) {
    int last = 0;
    for (int index : model.score().chordBoxes().indices()) {
        const ScoreItem* box = model.score().chordBoxes().find(index);
        if (box->surface == 0) {
            last = std::max(last, slotOfX(box->centreX()));
        }
    }
    return last;
}

// Reverse applies to every value except "w". A reversed choice puts an "r" before the image key
// and stores the glyph with its stem flipped.
KeyResponse chooseNoteValue(ScoreModel& model, const std::string& image, const std::string& glyph) {
    KeyResponse response;
    bool reversed = model.editing().switches.reverse && glyph != "w";
    response.command = KeyCommand::ChooseNoteValue;
    response.imageKey = reversed ? "r" + image : image;
    model.editing().noteValueLetter = reversed ? withFlippedStem(glyph) : glyph;
    return response;
}

// A plain key steps by 1, Shift by 5 and Ctrl by 10. Any other mix of modifiers gives step 0 and
// leaves the command None. Example: Shift+PadMinus gives a tempoDelta of -5.
KeyResponse tempoKey(const KeyPress& press, int sign) {
    KeyResponse response;
    int step = 0;
    if (!press.shift && !press.ctrl && !press.alt) {
        step = 1;
    } else if (press.shift && !press.ctrl && !press.alt) {
        step = 5;
    } else if (press.ctrl && !press.shift && !press.alt) {
        step = 10;
    }
    if (step != 0) {
        response.command = KeyCommand::ChangeTempo;
        response.tempoDelta = sign * step;
    }
    return response;
}

} // namespace

// Refuses outside Write mode, when no chord slot is selected, or when the box of that slot cannot
// be selected.
bool createKeyboardNote(ScoreModel& model) {
    EditingState& state = model.editing();
    if (state.editMode != EditMode::Write || state.selectedChordSlot == 0) {
        return false;
    }
    int slot = state.selectedChordSlot;
    if (!model.selectChordBox(model.score().chordBoxOfSlot(slot))) {
        return false;
    }
    // selectChordBox may change selectedChordSlot, so its new value is used unless it became 0.
    slot = state.selectedChordSlot != 0 ? state.selectedChordSlot : slot;
    const ExerciseHeader& h = model.score().header();
    int given = model.givenNoteOfSlot(slot, 0);
    const ScoreItem* g = model.score().note(given);

    bool bassStaff = h.isBassExercise;
    std::string glyph = state.noteValueLetter;
    // When the exercise has an id, the note goes on the opposite staff to the exercise's own. Its
    // glyph copies the given note's caption with the stem flipped.
    if (!h.exerciseId.empty()) {
        bassStaff = !h.isBassExercise;
        if (g != nullptr) {
            glyph = withFlippedStem(g->caption);
        }
    }
    int step = bassStaff ? kSpaceStepLow : kSpaceStepHigh;

    double value = 0;
    // The value comes from the given note's tag when that parses to a non-zero value. Otherwise it
    // comes from the glyph letter's divisor, or stays 0 if neither gives one.
    if (g != nullptr) {
        if (auto tag = parseNoteTag(g->tag)) {
            value = tag->value;
        }
    }
    if (value == 0) {
        value = divisorOfLetter(glyph).value_or(0);
    }
    // A dotted value is three quarters of the plain one; a quarter (4) becomes 3.
    if (state.switches.dot && state.switches.freeChoice) {
        value = value * 3 / 4;
    }

    PlaceNoteRequest req;
    req.pitch = model.score().stepPitchTable()[step];
    req.slot = slot;
    req.onBassStaff = bassStaff;
    req.glyph = glyph;
    req.tag = formatNoteTag({'U', value});
    req.surface = 0;
    req.colour = kColourKeyboardNote;
    // placeNote does not validate. The move by 0 at the end lifts the note and drops it where it
    // already is, which runs validateNote and gives the note its voice's stem.
    int note = model.placeNote(req);
    state.keyboardNote = note;
    model.view().editCommandsEnabled = true;
    model.score().markDirty();
    moveSelectedNotes(model, 0);
    return true;
}

// The notes are chosen before any of them moves, because lifting and dropping changes positions
// and symbols. Only non-given surface-0 notes in the selected or keyboard-note colour take part.
void moveSelectedNotes(ScoreModel& model, int delta) {
    std::vector<int> moving;
    for (int index : model.score().notes().indices()) {
        const ScoreItem* note = model.score().note(index);
        if (note->surface != 0 || note->isGiven()) {
            continue;
        }
        if (note->foreColor == kColourSelected || note->foreColor == kColourKeyboardNote) {
            moving.push_back(index);
        }
    }
    for (int index : moving) {
        const ScoreItem* note = model.score().note(index);
        if (note == nullptr) {
            continue;
        }
        // Slot and raw index are read from the centre before liftNote runs. dropNote caps the raw
        // index at the top. With deleteOnFailure false, a refused note is put back where it was.
        int raw = rawIndexOfY(note->centreY());
        int slot = slotOfX(note->centreX());
        model.liftNote(index);
        model.dropNote(index, slot, raw + delta, false);
        // The note being placed takes its voice's stem at every step; R after the last step
        // still turns it.
        if (index == model.editing().keyboardNote) {
            setVoiceStems(model, index);
        }
    }
    if (!moving.empty()) {
        model.score().markDirty();
    }
}

// With no pending note there is nothing to confirm, and the result is true. A crowded note stays
// pending and the result is false, so the caller beeps and the user can move the note on.
bool confirmKeyboardNote(ScoreModel& model) {
    EditingState& state = model.editing();
    int note = state.keyboardNote;
    if (note == 0) {
        return true;
    }
    model.view().editCommandsEnabled = true;
    model.view().accidentalCommandsEnabled = true;
    if (model.validateNote(note) == ValidationCode::Crowded) {
        return false;
    }
    // The confirmed note becomes an ordinary selected note, so that Sharp and Flat (now enabled)
    // act on it and its neighbours are set apart like those of any other note.
    state.keyboardNote = 0;
    model.selectNote(note);
    model.validateNote(note);
    return true;
}

// Escape removes only the pending keyboard note. The selection is cleared only when there is no
// such note.
void escapeKey(ScoreModel& model) {
    EditingState& state = model.editing();
    if (state.keyboardNote != 0) {
        model.deleteNote(state.keyboardNote);
        state.keyboardNote = 0;
        return;
    }
    model.clearSelection(true);
}

// While the chord warning is shown for a selected box, the selection stays where it is.
bool moveChordSelection(ScoreModel& model, int direction) {
    EditingState& state = model.editing();
    if (state.chordWarningVisible && state.selectedChordSlot != 0) {
        return false;
    }
    int last = lastEditableSlot(model);
    if (last == 0) {
        return false;
    }
    // The start is clamped to 1..last. From there the loop walks in the given direction until it
    // finds a slot with a surface-0 chord box or leaves the range. Example: with selected slot 3
    // and direction +1, the walk starts at slot 4.
    int slot = std::clamp(state.selectedChordSlot + direction, 1, last);
    int box = 0;
    for (int s = slot; s >= 1 && s <= last && box == 0; s += direction) {
        box = model.score().chordBoxOfSlot(s, 0);
    }
    if (box == 0) {
        return false;
    }
    if (!model.selectChordBox(box)) {
        return false;
    }
    const ScoreItem* item = model.score().chordBoxes().find(box);
    // Scrolls only when the scroll bar is shown and the newly selected box is out of view.
    if (model.view().scroll.visible && !model.isVisibleInView(*item)) {
        model.setScrollValue(
            scrollAfterChordMove(model.view().scroll.value, direction, model.score().slotCount()));
    }
    return true;
}

// Looks at user notes on surface 0 in the selected slot. The highest note is the one with the
// smallest top; on a tie the lower index wins, because the comparison is strict.
bool selectHighestUserNote(ScoreModel& model) {
    int slot = model.editing().selectedChordSlot;
    int best = 0;
    double bestTop = 0;
    for (int index : model.score().notes().indices()) {
        const ScoreItem* note = model.score().note(index);
        if (note->surface != 0 || !note->isUser() || slotOfX(note->centreX()) != slot) {
            continue;
        }
        if (best == 0 || note->top < bestTop) {
            best = index;
            bestTop = note->top;
        }
    }
    if (best == 0) {
        return false;
    }
    model.clearSelection(false);
    model.selectNote(best);
    return true;
}

// Starts from the first selected surface-0 note in the selected slot. A user note at the same top
// and further right wins at once, taking the first such note in index order. Otherwise the nearest
// lower note wins, and among equal tops the leftmost one.
bool selectNextUserNoteDown(ScoreModel& model) {
    int slot = model.editing().selectedChordSlot;
    std::vector<int> selected = model.selectedNotes();
    const ScoreItem* from = nullptr;
    for (int index : selected) {
        const ScoreItem* note = model.score().note(index);
        if (note->surface == 0 && slotOfX(note->centreX()) == slot) {
            from = note;
            break;
        }
    }
    if (from == nullptr) {
        return false;
    }
    int next = 0;
    const ScoreItem* nextNote = nullptr;
    for (int index : model.score().notes().indices()) {
        const ScoreItem* note = model.score().note(index);
        if (index == from->index || note->surface != 0 || !note->isUser() ||
            slotOfX(note->centreX()) != slot) {
            continue;
        }
        if (note->top == from->top && note->left > from->left) {
            next = index;
            nextNote = note;
            break;
        }
        if (note->top <= from->top) {
            continue;
        }
        if (nextNote == nullptr || note->top < nextNote->top ||
            (note->top == nextNote->top && note->left < nextNote->left)) {
            next = index;
            nextNote = note;
        }
    }
    if (next == 0) {
        return false;
    }
    model.clearSelection(false);
    model.selectNote(next);
    return true;
}

// A pending keyboard note locks the keyboard to its own keys.
KeyResponse handleScoreKey(ScoreModel& model, const KeyPress& press) {
    EditingState& state = model.editing();
    KeyResponse response;
    if (state.keyboardNote != 0 && !isKeyboardNoteKey(press.key)) {
        response.beep = true;
        return response;
    }
    // In Piano mode F5-F7 control playback and the pad keys change tempo. Outside Piano, F5-F8 and
    // Decimal need free choice switched on, and digits and the Page keys need a selected chord
    // box.
    const bool piano = state.editMode == EditMode::Piano;
    const bool freeNote = state.switches.freeChoice && !piano;
    const bool boxSelected = state.selectedChordSlot != 0 && !piano;

    switch (press.key) {
    case ScoreKey::Up:
    case ScoreKey::Down:
        // Up moves by +1 raw step and Down by -1.
        moveSelectedNotes(model, press.key == ScoreKey::Up ? 1 : -1);
        model.score().markDirty();
        break;
    case ScoreKey::R:
        model.reverseSelected();
        break;
    case ScoreKey::Enter:
        if (state.keyboardNote != 0) {
            response.beep = !confirmKeyboardNote(model);
        }
        break;
    case ScoreKey::Escape:
        escapeKey(model);
        break;
    case ScoreKey::Left:
    case ScoreKey::Right:
        // A pending keyboard note is confirmed first; if it stays crowded, the chord selection
        // does not move.
        if (state.keyboardNote != 0 && !confirmKeyboardNote(model)) {
            response.beep = true;
            break;
        }
        moveChordSelection(model, press.key == ScoreKey::Left ? -1 : 1);
        break;
    case ScoreKey::Home:
        if (int box = firstChordBox(model); box != 0) {
            response.beep = !model.selectChordBox(box);
        }
        break;
    case ScoreKey::F5:
    case ScoreKey::F6:
    case ScoreKey::F7:
    case ScoreKey::F8:
        // F8 in Piano mode gives no command, because freeNote is always false in Piano.
        if (piano && press.key != ScoreKey::F8) {
            response.command = press.key == ScoreKey::F5   ? KeyCommand::PlayPause
                               : press.key == ScoreKey::F6 ? KeyCommand::Stop
                                                           : KeyCommand::ToBeginning;
        } else if (freeNote) {
            switch (press.key) {
            case ScoreKey::F5:
                response = chooseNoteValue(model, "NoteW", "w");
                break;
            case ScoreKey::F6:
                response = chooseNoteValue(model, "NoteH", "h");
                break;
            case ScoreKey::F7:
                response = chooseNoteValue(model, "NoteQ", "q");
                break;
            default:
                response = chooseNoteValue(model, "NoteE", "e");
                break;
            }
        }
        break;
    case ScoreKey::PadPlus:
    case ScoreKey::PadMinus:
        if (piano) {
            response = tempoKey(press, press.key == ScoreKey::PadPlus ? 1 : -1);
        }
        break;
    case ScoreKey::Decimal:
        if (freeNote) {
            response.command = KeyCommand::ToggleDot;
        }
        break;
    case ScoreKey::Digit:
        // Only the digits 1, 2, 4, 5 and 6 open the chord dialog.
        if (boxSelected && (press.digit == 1 || press.digit == 2 || press.digit == 4 ||
                            press.digit == 5 || press.digit == 6)) {
            response.command = KeyCommand::OpenChordDialog;
            response.digit = press.digit;
        }
        break;
    case ScoreKey::PageUp:
        if (boxSelected) {
            selectHighestUserNote(model);
        }
        break;
    case ScoreKey::PageDown:
        if (boxSelected) {
            selectNextUserNoteDown(model);
        }
        break;
    case ScoreKey::Space:
        if (state.selectedChordSlot != 0 && state.editMode == EditMode::Write) {
            response.beep = !createKeyboardNote(model);
        }
        break;
    case ScoreKey::Other:
        break;
    }
    // Set on every path through the switch; the early beep return relies on the KeyResponse
    // default instead.
    response.cancelChordTip = true;
    return response;
}

} // namespace velsora
