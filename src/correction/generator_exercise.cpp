/*
 * Builds the generator's exercise from a prepared chord table: a copy of the context and the given
 * voice's pitch for each chord.
 */
#include "generator_exercise.h"

namespace velsora {

GeneratorExercise generatorExercise(const ChordTable& table, const CorrectionContext& context,
                                    std::string exerciseId) {
    GeneratorExercise exercise;
    exercise.context = context;
    // Both omission settings are zeroed in the copy, whatever the open exercise sets.
    exercise.context.omissionFirst = 0;
    exercise.context.omissionSecond = 0;
    exercise.exerciseId = std::move(exerciseId);
    const int voice = exercise.givenVoice();
    for (int c = 1; c <= table.chordCount(); ++c) {
        exercise.givenPitches.push_back(table.pitch(c, voice));
    }
    return exercise;
}

} // namespace velsora
