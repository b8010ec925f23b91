#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "correction/generator.h"
#include "correction/generator_exercise.h"
#include "correction/generator_observer.h"
#include "editor/score_model.h"
#include "support/generator_modes.h"
#include "support/temp_folder.h"

namespace velsora::testing {

struct ExerciseOptions {
    int keySignature = 0;
    bool minor = false;
    bool practice = false;
    bool bassExercise = true;
    int validChordCount = 89;
    std::string halfCadenceList = "";
    std::string id = "t01";
};

// An exercise whose given voice sounds these notes ("C3", "Bb2", ...), one per chord.
GeneratorExercise exerciseOf(const std::vector<std::string_view>& given,
                             const ExerciseOptions& options = {});

// The start-up samples, composed for the tests.
inline constexpr const char* kStartUpSamples[] = {"st01", "st02", "st03", "st04",
                                                  "st05", "st06", "st07", "st08"};
// Opens a composed sample into the score as the application does.
void openSample(ScoreModel& model, const std::string& name);
// The generator's input read from a composed sample's score.
GeneratorExercise sampleExercise(const std::string& name);

// The whole file as bytes, and its lines split at CR LF.
std::string fileText(const std::filesystem::path& path);
std::vector<std::string> fileLines(const std::filesystem::path& path);

// Keeps what a run reports and answers its questions as told.
struct RecordingObserver : GeneratorObserver {
    std::vector<std::string> phases;
    std::vector<double> sequencePercents;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool continueAnswer = true;
    // The cancel button is pressed at this poll (1 = the first); 0 never.
    int cancelAtPoll = 0;
    int polls = 0;

    void phaseProgress(std::string_view text, double) override { phases.emplace_back(text); }
    void sequenceProgress(double percent) override { sequencePercents.push_back(percent); }
    bool cancelRequested() override { return ++polls == cancelAtPoll; }
    bool continueWithRemaining(std::int64_t, std::string_view question) override {
        questions.emplace_back(question);
        return continueAnswer;
    }
    void message(std::string_view text) override { messages.emplace_back(text); }
};

// Runs both runs in one mode into `folder`: the chord-sequence file "<id>.asc" and the answer
// files beside it.
VoicingRunResult generateInto(const GeneratorExercise& exercise, GeneratorMode mode,
                              const std::filesystem::path& folder);

} // namespace velsora::testing
