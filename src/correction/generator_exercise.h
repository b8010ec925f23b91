#pragma once

#include <string>
#include <vector>

#include "chord_table.h"
#include "correction_context.h"

namespace velsora {

// What the automatic connection reads of the open exercise: the rules' context (catalogue, key,
// exercise type, chord limit, half cadences) and the pitch of the given voice of every chord.
struct GeneratorExercise {
    CorrectionContext context;
    // The given pitch of chord c is givenPitches[c - 1].
    std::vector<int> givenPitches;
    // Names the chord-sequence and answer files.
    std::string exerciseId;

    int chordCount() const { return static_cast<int>(givenPitches.size()); }
    int givenPitch(int chord) const { return givenPitches[static_cast<std::size_t>(chord - 1)]; }
    // Column of the given voice in the rows of a chord table: bass 1, soprano 4.
    int givenVoice() const { return context.isBassExercise ? Bass : Soprano; }
};

// The given voice read from the tables of the preparation in generator mode: the bass column in
// a bass exercise, the soprano column in a soprano exercise.
GeneratorExercise generatorExercise(const ChordTable& table, const CorrectionContext& context,
                                    std::string exerciseId);

} // namespace velsora
