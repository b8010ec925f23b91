#pragma once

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

} // namespace velsora
