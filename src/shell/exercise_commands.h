#pragma once

#include <string>
#include <vector>

#include "document/exercise_header.h"
#include "document/note_record.h"

namespace velsora {

// The text of "Details of the file": bars, chords, half cadences, bass exercise, practice
// exercise and minor as stored (Booleans as -1 or 0), then on a new line the hint.
std::string exerciseDetailsText(const ExerciseHeader& header);

// The status bar's key panel: the key's display name in the chosen style, then " :".
std::string statusKeyText(const ExerciseHeader& header, int keyNameStyle);

// "Modify Exercises": every given note and chord symbol of the answer score becomes the user's
// own, so that the exercise can be authored again. Items of other scores stay as they are.
void makeGivenItemsEditable(std::vector<NoteRecord>& records);

} // namespace velsora
