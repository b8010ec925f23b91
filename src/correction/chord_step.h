#pragma once

#include <array>
#include <string_view>

#include "chord_facts.h"
#include "chord_table.h"
#include "correction_context.h"

namespace velsora {

// One chord of the answer with its catalogue facts: pitches and note indices by voice (1 bass ..
// 4 soprano; index 0 unused) and the index of its chord box.
struct VoicedChord {
    ChordFacts facts;
    std::array<int, 5> pitch{};
    std::array<int, 5> note{};
    int chordBox = 0;
};

// What the checks of chord d read: chord d, chord d - 1 (empty facts and no members when d = 1)
// and the family of chord d - 2 (empty when d < 3).
struct ChordStep {
    int number = 1;
    int count = 1;
    VoicedChord current;
    VoicedChord previous;
    std::string_view groupBeforePrevious;

    bool hasPrevious() const { return number >= 2; }
    bool isLast() const { return number == count; }
    // Motion of a voice from chord d - 1 to chord d (positive = rising).
    int motion(int voice) const {
        return current.pitch[static_cast<std::size_t>(voice)] -
               previous.pitch[static_cast<std::size_t>(voice)];
    }
};

ExerciseKey exerciseKey(const CorrectionContext& context);

// Chord d of the table with its facts; a code the catalogue does not hold gives empty facts.
VoicedChord voicedChord(const ChordTable& table, int d, const ChordCatalogue& catalogue);

// The step of chord d (1 <= d <= n) of the table.
ChordStep chordStep(const ChordTable& table, int d, const ChordCatalogue& catalogue);

} // namespace velsora
