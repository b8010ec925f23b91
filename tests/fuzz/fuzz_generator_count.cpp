// An exercise file answered by the generator: the exact count of chord sequences and answers,
// and the first and last answer found from the count, nothing written.

#include "correction/answer_space.h"
#include "correction/generator_input.h"
#include "document/exercise_file.h"
#include "fuzz_support.h"

using namespace velsora;

namespace {

// The count grows with the chords and their candidates; longer exercises would only time out.
constexpr int kMaxChords = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Result<ExerciseFileContent> content = decodeExerciseFile({data, size});
    if (!content) {
        return 0;
    }
    ScoreModel model;
    fuzz::openIntoScore(model, *content);

    Result<GeneratorExercise> exercise = generatorExerciseFromScore(model, fuzz::chordCatalogue());
    if (!exercise || exercise->chordCount() > kMaxChords) {
        return 0;
    }
    GeneratorObserver observer;
    Result<std::unique_ptr<AnswerSpace>> space = AnswerSpace::count(*exercise, observer);
    if (!space) {
        return 0;
    }
    const BigCount total = (*space)->answerCount();
    if (!total.isZero()) {
        if (!(*space)->answer(BigCount(1)) || !(*space)->answer(total)) {
            fuzz::finding("an answer within the count cannot be found");
        }
    }
    return 0;
}
