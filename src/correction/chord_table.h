#pragma once

#include <array>
#include <vector>

namespace velsora {

// Voices are numbered from the bottom.
enum Voice : int { Bass = 1, Tenor = 2, Alto = 3, Soprano = 4 };

// One row per chord in time order; row 0 is unused so that chord r is row r.
// chordVoices: column 0 the chord code of the chord box (0 when empty), columns 1..4 the pitch of
// voice 1..4. chordVoiceLabels: column 0 the chord box index, columns 1..4 the note label index of
// the note sounding in voice 1..4.
struct ChordTable {
    std::vector<std::array<int, 5>> chordVoices{std::array<int, 5>{}};
    std::vector<std::array<int, 5>> chordVoiceLabels{std::array<int, 5>{}};

    // n, the highest row index.
    int chordCount() const { return static_cast<int>(chordVoices.size()) - 1; }
    int code(int chord) const { return chordVoices[static_cast<std::size_t>(chord)][0]; }
    int pitch(int chord, int voice) const {
        return chordVoices[static_cast<std::size_t>(chord)][static_cast<std::size_t>(voice)];
    }
    int noteIndex(int chord, int voice) const {
        return chordVoiceLabels[static_cast<std::size_t>(chord)][static_cast<std::size_t>(voice)];
    }
    int chordBoxIndex(int chord) const {
        return chordVoiceLabels[static_cast<std::size_t>(chord)][0];
    }

    // Appends chord r = chordCount() + 1.
    void addChord(int code, std::array<int, 4> pitches, int chordBox,
                  std::array<int, 4> noteIndices) {
        chordVoices.push_back({code, pitches[0], pitches[1], pitches[2], pitches[3]});
        chordVoiceLabels.push_back(
            {chordBox, noteIndices[0], noteIndices[1], noteIndices[2], noteIndices[3]});
    }
};

} // namespace velsora
