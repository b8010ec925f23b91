#pragma once

#include <vector>

#include "core/chord_catalogue.h"

namespace velsora {

// What the rules read besides the chord table: the exercise's key and type, the chord catalogue,
// the half-cadence positions and the omission bookkeeping carried from chord to chord.
struct CorrectionContext {
    const ChordCatalogue* catalogue = nullptr;
    int keySignature = 0;
    bool isMinor = false;
    bool isPractice = false;
    bool isBassExercise = true;
    int validChordCount = 89;
    std::vector<int> halfCadencePositions;
    // The two integers the completeness check keeps between chords to track omitted members.
    int omissionFirst = 0;
    int omissionSecond = 0;
};

} // namespace velsora
