/*
 * Turns the open score into a GeneratorExercise by preparing only its given notes in generator
 * mode and checking that every chord got a given pitch.
 */
#include "generator_input.h"

#include <algorithm>

#include "answer_preparation.h"
#include "correct_command.h"
#include "editor/score_model.h"

namespace velsora {

Result<GeneratorExercise> generatorExerciseFromScore(const ScoreModel& model,
                                                     const ChordCatalogue& catalogue) {
    AnswerInput input = answerInputFromScore(model);
    // Only notes whose tag begins with 'L' are kept; after that, each symbol whose noteIndex
    // matches no kept note is dropped too.
    std::erase_if(input.notes,
                  [](const AnswerNote& note) { return note.tag.empty() || note.tag[0] != 'L'; });
    std::erase_if(input.symbols, [&](const AnswerSymbol& symbol) {
        return std::none_of(input.notes.begin(), input.notes.end(),
                            [&](const AnswerNote& note) { return note.index == symbol.noteIndex; });
    });
    const PreparedAnswer prepared = prepareAnswer(input, PreparationMode::Generator);
    // A preparation error fails only when it left no chord rows and the score has chord boxes; a
    // score without chord boxes goes on with zero chords.
    if (prepared.table.chordCount() == 0 && prepared.error != PreparationOk &&
        !input.chordBoxes.empty()) {
        return Error{"the given voice cannot be read: preparation error " +
                         std::to_string(prepared.error),
                     preparationMessageNumber(prepared.error)};
    }
    GeneratorExercise exercise =
        generatorExercise(prepared.table, correctionContext(model.score().header(), catalogue),
                          model.score().header().exerciseId);
    for (int c = 1; c <= exercise.chordCount(); ++c) {
        // Pitch 0 in the given column marks a chord with no given note.
        if (exercise.givenPitch(c) == 0) {
            return Error{"chord " + std::to_string(c) + " has no given note", 0};
        }
    }
    return exercise;
}

} // namespace velsora
