/*
 * Builds generator inputs for the tests, either directly from note names and options or by loading
 * a composed sample into a ScoreModel the way the application opens one, and runs the generator
 * into a folder. sampleExercise calls openSample first and then reads the input back from the
 * filled score. generateInto runs the chord run, which writes the chord-sequence file, and then
 * the voicing run reads that same file, so the two steps must stay in this order. fileText and
 * fileLines read the produced files back for comparison.
 */
#include "generator_test_support.h"

#include <fstream>
#include <sstream>

#include "correction/generator_input.h"
#include "correction/progression_rules.h"
#include "document/exercise_loader.h"
#include "editor/score_rebuild.h"
#include "rules_test_support.h"

namespace velsora::testing {

GeneratorExercise exerciseOf(const std::vector<std::string_view>& given,
                             const ExerciseOptions& options) {
    GeneratorExercise exercise;
    exercise.context = makeContext(options.keySignature, options.minor);
    exercise.context.isPractice = options.practice;
    exercise.context.isBassExercise = options.bassExercise;
    exercise.context.validChordCount = options.validChordCount;
    // The list is read in groups of four characters, so "00040012" gives half-cadence positions 4
    // and 12.
    exercise.context.halfCadencePositions = halfCadencePositions(options.halfCadenceList);
    exercise.exerciseId = options.id;
    // Pitches follow the order of the given notes, one per chord, so {"C3", "G2"} gives 48 then
    // 43.
    for (std::string_view note : given) {
        exercise.givenPitches.push_back(pitchOf(note));
    }
    return exercise;
}

void openSample(ScoreModel& model, const std::string& name) {
    LoadContext context;
    context.chordDefinitionCount = shippedCatalogue().definitionCount();
    Result<LoadedExercise> loaded =
        loadExercise(std::string(VELSORA_FIXTURE_FILES) + "/" + name + ".hm", context);
    // A fatal assertion here returns only from openSample, not from the calling test, which goes
    // on with whatever the model holds.
    ASSERT_TRUE(loaded.ok()) << name << ": " << loaded.error().message;
    model.score().setCatalogue(&shippedCatalogue());
    model.score().document() = std::move(loaded->document);
    openDocumentIntoScore(model);
}

GeneratorExercise sampleExercise(const std::string& name) {
    ScoreModel model;
    openSample(model, name);
    Result<GeneratorExercise> input = generatorExerciseFromScore(model, shippedCatalogue());
    EXPECT_TRUE(input.ok()) << name << ": " << input.error().message;
    // On failure a default exercise is returned so the test keeps running and reports the failed
    // expectation.
    return input.ok() ? *input : GeneratorExercise{};
}

std::string fileText(const std::filesystem::path& path) {
    // Binary mode keeps the CR LF pairs as bytes, which fileLines splits on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> fileLines(const std::filesystem::path& path) {
    const std::string text = fileText(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\nb" gives "a" and "b"; a text ending in CR LF gives no empty last line, because the
    // loop stops once start reaches the end; a lone LF stays inside its line.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

VoicingRunResult generateInto(const GeneratorExercise& exercise, GeneratorMode mode,
                              const std::filesystem::path& folder) {
    // The base observer reports nothing and answers with its defaults.
    GeneratorObserver quiet;
    const std::string asc = (folder / chordSequenceFileName(exercise.exerciseId)).string();
    Result<std::uint64_t> chords = writeChordRun(exercise, mode, asc, quiet);
    EXPECT_TRUE(chords.ok()) << chords.error().message;
    Result<VoicingRunResult> answers = runVoicingsOnFile(exercise, mode, asc, {}, quiet);
    EXPECT_TRUE(answers.ok()) << answers.error().message;
    return answers.ok() ? *answers : VoicingRunResult{};
}

} // namespace velsora::testing
