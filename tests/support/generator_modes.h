#pragma once

#include <cstdint>
#include <string>

#include "core/result.h"
#include "correction/generator.h"

namespace velsora::testing {

// The generator a test or benchmark runs: the application's output-bound search, or the literal
// reference that works through temporary files step by step (for small exercises only).
enum class GeneratorMode { Fast, Literal };

// Finds the chord sequences of the exercise with the generator of the mode and writes the
// chord-sequence file; the result is S, the number of sequences.
Result<std::uint64_t> writeChordRun(const GeneratorExercise& exercise, GeneratorMode mode,
                                    const std::string& path, GeneratorObserver& observer);

// The voicing run on a chord-sequence file with the solver of the mode.
Result<VoicingRunResult> runVoicingsOnFile(const GeneratorExercise& exercise, GeneratorMode mode,
                                           const std::string& chordSequencePath,
                                           const VoicingRunOptions& options,
                                           GeneratorObserver& observer);

} // namespace velsora::testing
