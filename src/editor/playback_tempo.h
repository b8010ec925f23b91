#pragma once

#include <string>
#include <string_view>

namespace velsora {

// Range of the tempo slider in quarter-note beats per minute; wide enough for the opening tempo
// of every time signature from 1/8 to 4/1.
inline constexpr int kMinTempo = 20;
inline constexpr int kMaxTempo = 480;

// Opening tempo of a time signature (tempoOfTimeSignature) kept in the slider's range
// (4/4 120, 3/4 105, 2/4 90, 2/2 180, 6/8 75); 120 for a unit of 0 or less.
int clampedTempoOfTimeSignature(int beatsPerBar, int beatUnit);

// The tempo label: "BPM= " followed by the value; playback reads the number back from it.
std::string tempoLabel(int bpm);
int tempoOfLabel(std::string_view label);

// Play timer interval in milliseconds: nearest(60 / BPM x (4 / unit) x 1000 / 7), a seventh of a
// slot although a slot has eight ticks. At least 1.
int playTimerInterval(int bpm, int beatUnit);

} // namespace velsora
