#include "exercise_document.h"

namespace velsora {

void resetForNewExercise(ExerciseDocument& document, const NewExerciseChoice& choice) {
    document.fileHeader = FileHeader{};
    ExerciseHeader& h = document.header;
    h.barCount = choice.barCount;
    h.beatsPerBar = choice.beatsPerBar;
    h.beatUnit = choice.beatUnit;
    h.validChordCount = choice.validChordCount;
    h.isMinor = choice.isMinor;
    h.keySignature = choice.keySignature;
    h.exerciseName.clear();
    h.saveCount = 0;
    document.noteRecords.clear();
    // A new exercise has no file until its authoring save names one.
    document.documentPath.clear();
    document.isDirty = false;
    document.activeScore = 0;
}

} // namespace velsora
