#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exercise_header.h"
#include "note_record.h"

namespace velsora {

// The open exercise: headers, the flat list of score items and the editing state.
struct ExerciseDocument {
    FileHeader fileHeader;
    ExerciseHeader header;
    std::vector<NoteRecord> noteRecords;
    std::string documentPath;
    bool isDirty = false;
    int activeScore = 0;
    bool dialogAccepted = false;

    // Number of time slots (and chord boxes) of the exercise.
    int slotCount() const { return header.barCount * header.beatsPerBar; }
};

// What the new-exercise dialog decides about the exercise it creates.
struct NewExerciseChoice {
    std::int16_t barCount = 2;
    std::int16_t beatsPerBar = 2;
    std::int16_t beatUnit = 2;
    std::int16_t validChordCount = 5;
    bool isMinor = false;
    std::int16_t keySignature = 0;
};

// Turns the document into a new, unnamed and unsaved exercise with the chosen key and time
// signature. The other header fields keep their values until the exercise is authored; the note
// records are emptied, since the score editor creates the chord boxes of the new exercise.
void resetForNewExercise(ExerciseDocument& document, const NewExerciseChoice& choice);

} // namespace velsora
