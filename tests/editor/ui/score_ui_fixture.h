#pragma once

#include <string>

#include "editor/score_model.h"

namespace velsora::testing {

// An exercise drawn empty with one chord box per slot, as a new exercise has.
inline void openExercise(ScoreModel& model, int keySignature, bool isMinor, int bars, int beats,
                         int beatUnit, bool bassExercise, const std::string& name = "") {
    ExerciseHeader& h = model.document().header;
    h.keySignature = static_cast<std::int16_t>(keySignature);
    h.isMinor = isMinor;
    h.barCount = static_cast<std::int16_t>(bars);
    h.beatsPerBar = static_cast<std::int16_t>(beats);
    h.beatUnit = static_cast<std::int16_t>(beatUnit);
    h.isBassExercise = bassExercise;
    h.exerciseName = name;
    model.redraw();
    for (int slot = 1; slot <= bars * beats; ++slot) {
        model.addChordBox(slot, "Click", "", 0);
    }
}

// Places a note as the rebuild of a saved score does, then validates it.
inline int putNote(ScoreModel& model, int pitch, int slot, bool bassStaff,
                   const std::string& tag = "U4", const std::string& glyph = "q") {
    PlaceNoteRequest req;
    req.pitch = pitch;
    req.slot = slot;
    req.onBassStaff = bassStaff;
    req.glyph = glyph;
    req.tag = tag;
    int note = model.placeNote(req);
    model.validateNote(note);
    return note;
}

} // namespace velsora::testing
