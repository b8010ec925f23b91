/*
 * Converts tempos between the slider's clamped opening value, the "BPM= " label text and the play
 * timer's tick length in milliseconds.
 */
#include "playback_tempo.h"

#include <algorithm>
#include <cstdlib>

#include "document/load_rules.h"
#include "note_value.h"

namespace velsora {

int clampedTempoOfTimeSignature(int beatsPerBar, int beatUnit) {
    if (beatUnit <= 0) {
        return 120;
    }
    return std::clamp(tempoOfTimeSignature(beatsPerBar, beatUnit), kMinTempo, kMaxTempo);
}

std::string tempoLabel(int bpm) {
    return "BPM= " + std::to_string(bpm);
}

int tempoOfLabel(std::string_view label) {
    // The number starts at the fifth character, after "BPM=".
    if (label.size() < 5) {
        return 0;
    }
    std::string digits(label.substr(4));
    return std::atoi(digits.c_str());
}

int playTimerInterval(int bpm, int beatUnit) {
    if (bpm <= 0 || beatUnit <= 0) {
        return 1;
    }
    // For example 120 BPM with unit 4 gives 60 / 120 × 1 × 1000 / 7 ≈ 71.43, so 71 ms; unit 8
    // halves the slot time to about 36 ms.
    double ms = 60.0 / bpm * (4.0 / beatUnit) * 1000.0 / 7.0;
    return std::max(1, static_cast<int>(roundHalfEven(ms)));
}

} // namespace velsora
