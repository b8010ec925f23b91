#pragma once

#include <string_view>
#include <vector>

#include "core/chord_catalogue.h"
#include "staff_geometry.h"

namespace velsora {

// Which way the placed note's step is altered to reach the pitch.
enum class AlterationMark { None = 0, Raise = 1, Lower = 2 };

struct StepChoice {
    int step = 0;
    AlterationMark mark = AlterationMark::None;
};

// Pitches from 41 to 81 of a chord's bass and members (in that order), moved into the key:
// nearest(m + 12i + T) for i = 1, 2, ... until the first value above 81.
std::vector<int> chordCandidates(const Chord& chord, int keySignature, bool isMinor);

// Step and alteration mark that spell the pitch: the first table entry equal to it, else the
// step below with a raise.
StepChoice chooseStep(const StepPitchTable& table, int pitch);
// The same, steered by chord candidates: the last candidate that lies on, or a semitone beside,
// the first entry at or above the pitch decides. When that would not sound the pitch, the plain
// rule above is used instead.
StepChoice chooseStepForChord(const StepPitchTable& table, int pitch,
                              const std::vector<int>& candidates);

} // namespace velsora
