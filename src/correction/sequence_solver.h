#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/result.h"
#include "generator_observer.h"

namespace velsora {

// Finds the answers of one chord sequence at a time and writes them as an answer file.
class SequenceSolver {
public:
    virtual ~SequenceSolver() = default;

    enum class Outcome { Done, Cancelled };

    // Builds the voicings of every chord and decides which connections pass, reporting the
    // phases "building" and "checking"; Cancelled when the observer asked to stop.
    virtual Result<Outcome> prepare(std::span<const int> codes, GeneratorObserver& observer) = 0;
    // A, the number of answers of the prepared sequence.
    virtual std::uint64_t answerCount() const = 0;
    // Writes the answer file (A, n, one line per answer) and reports the phase "saving".
    virtual Result<Outcome> writeAnswers(const std::string& path, GeneratorObserver& observer) = 0;
};

} // namespace velsora
