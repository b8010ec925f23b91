#pragma once

#include <array>
#include <vector>

#include "chord_facts.h"
#include "generator_exercise.h"

namespace velsora {

// One accepted voicing of a chord: the pitches by voice (index 1 bass .. 4 soprano, index 0
// unused) and in the order of the answer file (the given voice first, then candidate lists
// 1, 2, 3).
struct Voicing {
    std::array<int, 5> byVoice{};
    std::array<int, 4> inFileOrder{};
};

// The voices of candidate lists 1, 2, 3: tenor, alto, soprano in a bass exercise; bass, tenor,
// alto in a soprano exercise.
std::array<int, 3> candidateListVoices(bool isBassExercise);

// The lowest pitch the score can write in the key (E2 or F2, E-flat2 with seven flats); the bass
// range of the rules reaches below it.
int lowestWritablePitch(int keySignature);

// The candidate list of one voice: starting at the given pitch and stepping by semitones away
// from it (upward in a bass exercise, downward in a soprano exercise) past the pitches outside
// the voice's range, then every chord tone of the voice while the range lasts. Pitches the score
// cannot write are left out, so that every answer can be shown and written on the score.
std::vector<int> candidateList(int givenPitch, int voice, bool upward, const ChordFacts& chord,
                               const ExerciseKey& key);

// The completeness filter of the generator for a voicing given by voice: members missing from
// the upper voices or doubled there, and, where the generator chooses the soprano, a fifth on top
// of a II-family chord.
bool completenessFilterRejects(const std::array<int, 5>& byVoice, const ChordFacts& chord,
                               const ExerciseKey& key, bool sopranoChosen);

// Filters 1 to 8 of the generator for a voicing of chord c (of n), given by voice: no fifth on
// top of a closing chord, voices in order, completeness, at most one leading tone, no doubling
// above the bass in the first chord, spacing and ninths at least a ninth above the bass, the
// correction's own check of the chord notes, and for the first chord its completeness and
// spacing checks.
bool voicingAccepted(const std::array<int, 5>& byVoice, const ChordFacts& chord, int c, int n,
                     const CorrectionContext& context);

// The accepted voicings of chord c with the given chord: every combination of the three
// candidate lists, list 1 changing slowest, numbered 1, 2, ... in this order.
std::vector<Voicing> voicingsOfChord(const GeneratorExercise& exercise, int c,
                                     const ChordFacts& chord);

} // namespace velsora
