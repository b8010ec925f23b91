#pragma once

#include <string_view>

#include "chord_step.h"
#include "fault_lists.h"

namespace velsora {

// Voice ranges, bounds included: bass 39-62, tenor 48-69, alto 55-74, soprano 60-81.
bool inVoiceRange(int pitch, int voice);

// A chord tone for the voice: the bass must sound the chord's bass note within 39-62, an upper
// voice one of the members within 39-81.
bool isChordTone(int pitch, const ChordFacts& chord, int voice, const ExerciseKey& key);

// The leading tone of the key (catalogue class 11).
bool isLeadingTone(int pitch, const ExerciseKey& key);

bool isChordRoot(int pitch, const ChordFacts& chord, const ExerciseKey& key);

// Spacing of adjacent voices; pair 1 is bass-tenor (up to 19 semitones, or any distance for "V"
// or "V7" after "Is"), pairs 2 and 3 are tenor-alto and alto-soprano (up to an octave).
bool spacingAllowed(int lower, int upper, int pair, std::string_view previousCaption,
                    std::string_view caption);

// The bass sounds the bass note of the chord symbol.
bool bassMatchesChord(const VoicedChord& chord, const ExerciseKey& key);

// Chord tones, ranges, doubled leading tone and tenor and alto both on the root at different
// pitches; appends to ChordToneFaults, RangeFaults and LeadingToneDoublingFaults.
void checkChordNotes(const VoicedChord& chord, const ExerciseKey& key, FaultLists& faults);

// Adjacent voices too far apart; appends lower and upper note to SpacingFaults and returns the
// number of faults.
int checkSpacing(const ChordStep& step, FaultLists& faults);

} // namespace velsora
