#pragma once

#include "chord_step.h"
#include "correction_context.h"
#include "fault_lists.h"

namespace velsora {

// The voice-leading rules that compare chord d with the chord before it (so d starts at 2). Each
// one counts its faults and, unless it only counts, records the offending notes in its fault
// list. Pairs of voices are visited as (1,2), (1,3), (1,4), (2,3), (2,4), (3,4).

// 1: a unison (or octave) reached from an octave, or a unison moving to a unison or octave, with
// both voices moving.
int checkConsecutiveUnisons(const ChordStep& step, FaultLists& faults);
// 2: octaves moving to octaves or a unison, both voices moving.
int checkConsecutiveOctaves(const ChordStep& step, FaultLists& faults);
// 3: a fifth or tritone moving to a fifth, both voices moving; allowed between bass and alto from
// VI to II after V.
int checkConsecutiveFifths(const ChordStep& step, FaultLists& faults);
// 4: hidden octaves and fifths of the outer voices when the soprano leaps in similar motion.
int checkHiddenOctavesAndFifths(const ChordStep& step, const ExerciseKey& key, FaultLists& faults);
// 5: a unison approached in similar motion (bass up a fourth with the tenor up a semitone is
// allowed).
int checkHiddenUnisons(const ChordStep& step, FaultLists& faults);
// 6: the leading tone rises a semitone; a ninth and a seventh fall a step (a doubled seventh
// moves in contrary steps).
int checkResolutions(const ChordStep& step, const ExerciseKey& key, FaultLists& faults);
// 7: augmented seconds and fourths of the melody.
int checkAugmentedSteps(const ChordStep& step, const ExerciseKey& key, FaultLists& faults);
// 8: II to V with a common tone lets the upper voices fall; otherwise common tones are held
// (the latter only counts).
int checkCommonTones(const ChordStep& step, const ExerciseKey& key, FaultLists& faults);
// 9 (count only): the last soprano reaches the root or third by step.
int countFinalSopranoFaults(const ChordStep& step, const ExerciseKey& key, bool isPractice);
// 10 (count only): a soprano leap of ten semitones or more.
int countSopranoLeaps(const ChordStep& step);
// 11: leaps of the inner voices beyond a fourth (at most five classes of chord) or a fifth; the
// tenor may leap a sixth into II.
int checkInnerVoiceLeaps(const ChordStep& step, int validChordCount, FaultLists& faults);
// 12: bass leaps of ten semitones or more, except octaves on the fourth, fifth and sixth degree.
int checkBassLeaps(const ChordStep& step, const ExerciseKey& key, FaultLists& faults);

// Rules 1 to 12 in order; 0 for d = 1.
int checkConnection(const ChordStep& step, const CorrectionContext& context, FaultLists& faults);

} // namespace velsora
