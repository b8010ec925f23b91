#pragma once

#include <string>

#include "document/exercise_file.h"

namespace velsora::testing {

// The voice an exercise gives; the student writes the other three.
enum class GivenVoice { Bass, Soprano };

// A two-bar exercise with one given note and a chord box on the first beat. The bass exercise is
// in A minor, 2/2, holds Japanese text in every kind of string field and a hidden accidental
// symbol; the soprano exercise is in G major, 4/4, with only the fields a window shows.
ExerciseFileContent sampleExercise(GivenVoice voice = GivenVoice::Bass,
                                   const std::string& exerciseId = "b1-001");

} // namespace velsora::testing
