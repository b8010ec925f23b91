#pragma once

#include "core/chord_catalogue.h"
#include "core/result.h"
#include "generator_exercise.h"

namespace velsora {

class ScoreModel;

// The automatic connection's input from the open score: the preparation in generator mode on the
// given notes of surface 0 (notes the user wrote are left out, so that an answer on the score
// cannot take the place of the given voice), and the rules' context of the exercise. Fails with
// the preparation's message number as code when the preparation leaves no chord rows although
// the score has chord boxes, and when a chord has no given note.
Result<GeneratorExercise> generatorExerciseFromScore(const ScoreModel& model,
                                                     const ChordCatalogue& catalogue);

} // namespace velsora
