#pragma once

#include <cstdint>
#include <vector>

#include "core/result.h"

namespace velsora {

// Chord sequences in the order of the chord-sequence file, read one at a time so that their
// number never decides how much memory a run needs.
class ChordSequenceSource {
public:
    virtual ~ChordSequenceSource() = default;

    // S, the number of sequences.
    virtual std::uint64_t count() const = 0;
    // The next sequence's chord codes; false after the last; an error when the data is unusable.
    virtual Result<bool> next(std::vector<int>& codes) = 0;
    // Starts again at the first sequence.
    virtual Status rewind() = 0;
};

} // namespace velsora
