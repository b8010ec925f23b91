#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace velsora {

inline constexpr int kMidiVoices = 4;

// What playback strikes and releases at the start of every slot, voice 1 (the lowest sounding
// note of the slot) to voice 4 (the highest); pitch 0 for none.
struct SlotSchedule {
    // Slots 1..n at index slot - 1.
    std::vector<std::array<int, kMidiVoices>> strikes;
    // Slots 1..n + 1 at index slot - 1.
    std::vector<std::array<int, kMidiVoices>> releases;
};

// The metre, key and tempo of the exported score.
struct MidiScore {
    SlotSchedule schedule;
    // Quarter-note beats per minute, as playback shows them.
    int tempo = 120;
    int beatsPerBar = 4;
    int beatUnit = 4;
    int keySignature = 0;
    bool isMinor = false;
};

// Ticks per quarter note of the exported file.
inline constexpr int kMidiTicksPerQuarter = 480;

// A standard MIDI file of type 1: a conductor track with tempo, time and key signature, then one
// track per voice from the soprano down, each on its own channel with the acoustic grand piano.
// Every strike of the schedule becomes a note-on at its slot with playback's velocity; a note
// ends when playback releases it or strikes its voice again.
std::vector<std::uint8_t> writeMidiFile(const MidiScore& score);

} // namespace velsora
