#pragma once

#include <string>

#include "score_model.h"

namespace velsora {

// Mouse pointer shapes the score asks for.
enum class PointerShape { Default, Pen, NoDrop };

// What the widget shows while the pointer moves over the score.
struct PointerFeedback {
    PointerShape shape = PointerShape::Default;
    // The floating pitch-name label beside the pointer.
    bool showNoteName = false;
    std::string noteName;
    double noteNameX = 0; // add the label's own width
    double noteNameY = 0;
};

// The note a pointer at (x, y) of a surface is on, or 0. A note whose head is under the pointer
// wins over the boxes of notes written later that merely cover it (the head nearest the pointer
// among several, the note being placed from the keyboard first); failing any head, the front-most
// note whose box holds the pointer.
int noteAtPointer(const ScoreModel& model, int surface, double x, double y);

// Pointer moved over the empty score or over a note (surface coordinates). Updates panels 4 and
// 5 and moves the dragged note.
PointerFeedback trackPointer(ScoreModel& model, double x, double y, int overNote = 0);
// Pointer moved over an accidental or dot label (its position converted to surface pixels).
PointerFeedback trackPointerOverSymbol(ScoreModel& model, double x, double y);

// Left button pressed on the empty score / on a note. false asks for a beep.
bool pressOnScore(ScoreModel& model, double x, double y, bool shift);
bool pressOnNote(ScoreModel& model, int note, double x, double y, bool shift);
struct ReleaseOutcome {
    ValidationCode code = ValidationCode::Accepted;
    // A just-written note was refused and removed.
    bool beep = false;
};

// Left button released while dragging: drops the dragged note at the pointer's slot and raw
// index, then selects the chord box of its slot.
ReleaseOutcome releaseDrag(ScoreModel& model, double x, double y, bool shift);

// Write note at pointer (Write mode): the index of the new note, or 0 when none was written.
int writeNoteAtPointer(ScoreModel& model, double x, double y);

// Pitch name of the step under y in the key, and "bar/beat" of x.
std::string pitchNameAtY(const ScoreModel& model, double y);
std::string barBeatAtX(const ScoreModel& model, double x);

} // namespace velsora
