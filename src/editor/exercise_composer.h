#pragma once

#include "compose_source.h"
#include "core/chord_catalogue.h"
#include "core/result.h"
#include "document/exercise_file.h"

namespace velsora {

// Builds the exercise file content of a compose source by the editor's own steps: a new score
// with one chord box per beat, the given voice written and locked as the author does (chord
// boxes without a given note removed), then the answer's voices and chord symbols written as a
// student does, the records rebuilt, and the score reopened from them once, so that the records
// are those the program reproduces whenever it opens and saves the file.
Result<ExerciseFileContent> composeExercise(const ComposeSource& source,
                                            const ChordCatalogue& catalogue);

} // namespace velsora
