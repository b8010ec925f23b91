/*
 * Parses just enough of a standard MIDI file for the tests. It checks the "MThd" header of length
 * 6, reads format, track count and division, then walks each "MTrk" chunk event by event, adding
 * delta times into an absolute tick per track. Only meta events, program changes and note on/off
 * events are understood. Any other status byte, including running status, makes it return nothing.
 * So does reading past the end of the bytes: b.at throws out_of_range, which is caught.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velsora::testing {

// The parts of a standard MIDI file the export tests look at, read independently of the writer.
struct MidiNoteOn {
    int track = 0;
    std::uint32_t tick = 0;
    int channel = 0;
    int pitch = 0;
    int velocity = 0;
};

struct MidiContent {
    int format = -1;
    int trackCount = 0;
    int division = 0;
    std::uint32_t microsPerQuarter = 0;
    std::vector<MidiNoteOn> noteOns;
    // Programs set per track.
    std::vector<int> programs;
    // Note-offs (also note-ons of velocity 0) per track.
    std::vector<int> noteOffs;
};

inline std::optional<MidiContent> readMidi(const std::vector<std::uint8_t>& b) {
    std::size_t at = 0;
    // Reads `n` bytes as a big-endian number and advances `at`.
    auto big = [&](int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            v = (v << 8) | b.at(at++);
        }
        return v;
    };
    // Variable-length quantity: seven bits per byte, high bit set while more bytes follow. For
    // example, 0x81 0x00 gives 128.
    auto variable = [&] {
        std::uint32_t v = 0;
        std::uint8_t byte = 0;
        do {
            byte = b.at(at++);
            v = (v << 7) | (byte & 0x7F);
        } while (byte & 0x80);
        return v;
    };
    try {
        if (big(4) != 0x4D546864 || big(4) != 6) {
            return std::nullopt;
        }
        MidiContent midi;
        midi.format = static_cast<int>(big(2));
        midi.trackCount = static_cast<int>(big(2));
        midi.division = static_cast<int>(big(2));
        for (int track = 0; track < midi.trackCount; ++track) {
            if (big(4) != 0x4D54726B) {
                return std::nullopt;
            }
            // The byte offset where this track's data ends. Events are read until `at` reaches it.
            const std::size_t end = big(4) + at;
            std::uint32_t tick = 0;
            // -1 means the track has no program change.
            midi.programs.push_back(-1);
            midi.noteOffs.push_back(0);
            while (at < end) {
                tick += variable();
                const std::uint8_t status = b.at(at++);
                if (status == 0xFF) {
                    const std::uint8_t type = b.at(at++);
                    const std::uint32_t length = variable();
                    // Set-tempo meta event: three big-endian bytes of microseconds per quarter. A
                    // later tempo event in any track overwrites an earlier one.
                    if (type == 0x51) {
                        midi.microsPerQuarter =
                            (b.at(at) << 16) | (b.at(at + 1) << 8) | b.at(at + 2);
                    }
                    at += length;
                } else if ((status & 0xF0) == 0xC0) {
                    midi.programs.back() = b.at(at++);
                } else if ((status & 0xF0) == 0x90 || (status & 0xF0) == 0x80) {
                    const int pitch = b.at(at++);
                    const int velocity = b.at(at++);
                    // A note-on with velocity 0 counts as a note-off, as the MIDI standard
                    // defines.
                    if ((status & 0xF0) == 0x90 && velocity > 0) {
                        midi.noteOns.push_back({track, tick, status & 0x0F, pitch, velocity});
                    } else {
                        ++midi.noteOffs.back();
                    }
                } else {
                    // Unknown or running-status events end parsing, since their length cannot be
                    // known.
                    return std::nullopt;
                }
            }
        }
        return midi;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace velsora::testing
