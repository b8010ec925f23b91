// Every start-up sample in the application folder can be answered by the automatic connection:
// a sample whose rules leave no voicing chain would show the student an exercise without answer.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "core/app_folder.h"
#include "correction/generator.h"
#include "correction/generator_input.h"
#include "document/exercise_loader.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"
#include "rules_test_support.h"

namespace velsora::testing {
namespace {

// VELSORA_SAMPLE_NAMES is a comma-separated list; an empty list gives no names, and two commas
// together give an empty name.
std::vector<std::string> shippedSampleNames() {
    std::vector<std::string> names;
    std::istringstream list(VELSORA_SAMPLE_NAMES);
    for (std::string name; std::getline(list, name, ',');) {
        names.push_back(name);
    }
    return names;
}

class ShippedSample : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSample, HasAtLeastOneGeneratedAnswer) {
    // The load steps match openSample, but the file is read from the application folder instead of
    // the fixture folder.
    const std::string path = appFolder() + GetParam() + ".hm";
    LoadContext context;
    context.chordDefinitionCount = shippedCatalogue().definitionCount();
    Result<LoadedExercise> loaded = loadExercise(path, context);
    ASSERT_TRUE(loaded.ok()) << path << ": " << loaded.error().message;
    ScoreModel model;
    model.score().setCatalogue(&shippedCatalogue());
    model.score().document() = std::move(loaded->document);
    openDocumentIntoScore(model);

    Result<GeneratorExercise> input = generatorExerciseFromScore(model, shippedCatalogue());
    ASSERT_TRUE(input.ok()) << input.error().message;
    GeneratorObserver observer;
    // The chord run finds the chord sequences that fit the given voice; the voicing search runs
    // only over those.
    Result<ChordRun> chords = ChordRun::run(*input, observer);
    ASSERT_TRUE(chords.ok()) << chords.error().message;
    ASSERT_GE(chords->sequenceCount(), 1u) << "no chord sequence fits the given voice";
    VoicingRunOptions options;
    // Only the count of voicings per sequence is needed, and those counts are summed below.
    options.countOnly = true;
    Result<VoicingRunResult> run = runVoicingSearch(*input, chords->sequences(), options, observer);
    ASSERT_TRUE(run.ok()) << run.error().message;
    // A run that ends any other way may have stopped before counting every sequence.
    EXPECT_EQ(run->end, VoicingRunEnd::Completed);
    // The uint64_t start value makes the sum run in 64 bits; a plain 0 would add in int.
    const std::uint64_t answers = std::accumulate(run->answersPerSequence.begin(),
                                                  run->answersPerSequence.end(), std::uint64_t{0});
    EXPECT_GE(answers, 1u) << "none of the " << chords->sequenceCount()
                           << " chord sequences has a voicing chain";
}

// Each test is named after its sample, so a sample name has to be a valid test name.
INSTANTIATE_TEST_SUITE_P(StartUp, ShippedSample, ::testing::ValuesIn(shippedSampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
} // namespace velsora::testing
