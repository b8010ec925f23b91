#pragma once

#include <string>

#include "score_model.h"

namespace velsora {

// Keys the score reacts to; the widget maps its key codes onto these.
enum class ScoreKey {
    Up,
    Down,
    Left,
    Right,
    R,
    Enter,
    Escape,
    Home,
    PageUp,
    PageDown,
    Space,
    F5,
    F6,
    F7,
    F8,
    PadPlus,
    PadMinus,
    Decimal, // numeric-pad decimal point or the "." key
    Digit,   // main keyboard or numeric pad; the digit is in KeyPress::digit
    Other,
};

struct KeyPress {
    ScoreKey key = ScoreKey::Other;
    int digit = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// Work a key hands to the other parts of the score window.
enum class KeyCommand {
    None,
    PlayPause,
    Stop,
    ToBeginning,
    ChangeTempo,     // by KeyResponse::tempoDelta
    ChooseNoteValue, // image key in KeyResponse::imageKey, glyph in noteValueLetter
    ToggleDot,
    OpenChordDialog, // preset digit in KeyResponse::digit; afterwards the host calls
                     // moveChordSelection(model, +1)
};

struct KeyResponse {
    bool beep = false;
    KeyCommand command = KeyCommand::None;
    int tempoDelta = 0;
    int digit = 0;
    std::string imageKey;
    // Every key cancels the delayed chord-input tip.
    bool cancelChordTip = true;
};

// The key handler of surface 0 (keyboard table rows 1 to 15).
KeyResponse handleScoreKey(ScoreModel& model, const KeyPress& press);

// Keyboard placement, step 1 (Space): creates the keyboard note in the selected chord box's slot.
// Returns false (beep) when no note could be created.
bool createKeyboardNote(ScoreModel& model);
// Moves the selected notes and the keyboard note by delta raw steps (Up +1, Down -1).
void moveSelectedNotes(ScoreModel& model, int delta);
// Enter: confirms the keyboard note; false (beep) when it stays crowded.
bool confirmKeyboardNote(ScoreModel& model);
// Escape: deletes the keyboard note, or clears the whole selection.
void escapeKey(ScoreModel& model);
// Moves the chord-box selection by one box (direction -1 or +1) among the editable boxes and
// scrolls by the chord-move step when the box leaves the visible part; false when nothing moved.
bool moveChordSelection(ScoreModel& model, int direction);
// Page Up / Page Down: select the highest user note of the chord slot, or the next one down.
bool selectHighestUserNote(ScoreModel& model);
bool selectNextUserNoteDown(ScoreModel& model);

} // namespace velsora
