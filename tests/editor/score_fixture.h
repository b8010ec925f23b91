#pragma once

#include <string>

#include "editor/score_model.h"

namespace velsora::testing {

// A drawn score with one chord box per slot, as a new exercise has.
inline void openExercise(ScoreModel& model, int keySignature, bool isMinor, int bars, int beats,
                         int beatUnit, bool bassExercise, const std::string& name = "") {
    ExerciseHeader& h = model.score().document().header;
    h.keySignature = static_cast<std::int16_t>(keySignature);
    h.isMinor = isMinor;
    h.barCount = static_cast<std::int16_t>(bars);
    h.beatsPerBar = static_cast<std::int16_t>(beats);
    h.beatUnit = static_cast<std::int16_t>(beatUnit);
    h.isBassExercise = bassExercise;
    h.exerciseName = name;
    model.redraw();
    for (int slot = 1; slot <= bars * beats; ++slot) {
        model.score().addChordBox(slot, "Click", "", 0);
    }
}

// Places and validates a note the way the rebuild of a saved score does.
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

// The caption of a note's own accidental, or "" when it has none.
inline std::string accidentalCaption(const ScoreModel& model, int note) {
    int label = model.score().accidentalOf(note);
    return label == 0 ? "" : model.score().symbols().find(label)->caption;
}

} // namespace velsora::testing
