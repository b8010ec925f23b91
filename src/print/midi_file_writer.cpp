/*
 * Builds a type-1 standard MIDI file in memory from a slot schedule. TrackBuilder collects the
 * events of one track, writes each event's time as a variable-length delta from the previous
 * event, and wraps the bytes in an MTrk chunk that ends with an end-of-track meta event.
 * writeMidiFile writes the MThd header, then the conductor track, then voiceTrack for voice
 * indices 3 down to 0. Each slot spans a fixed number of ticks, derived from the beat unit.
 */
#include "midi_file_writer.h"

#include <algorithm>
#include <string_view>

namespace velsora {

namespace {

// Indexed by voice 0..3, lowest sounding first, matching the order of the schedule's columns.
constexpr std::array<std::string_view, kMidiVoices> kVoiceNames{"Bass", "Tenor", "Alto", "Soprano"};
// Playback strikes the outer voices harder than the inner ones.
constexpr std::array<int, kMidiVoices> kVelocities{92, 87, 87, 107};
// General MIDI program number 0.
constexpr int kAcousticGrandPiano = 0;

// Events of one track with delta times, built in time order.
class TrackBuilder {
public:
    // Later events happen at this tick.
    void at(std::uint32_t tick) { m_tick = tick; }
    // The bytes follow the delta as given; no running status is used.
    void event(std::initializer_list<std::uint8_t> bytes) {
        putDelta();
        m_bytes.insert(m_bytes.end(), bytes);
    }
    // A meta event is FF, its type, its data length as a variable-length quantity, then the data.
    void meta(std::uint8_t type, const std::vector<std::uint8_t>& data) {
        putDelta();
        m_bytes.push_back(0xFF);
        m_bytes.push_back(type);
        putVariable(static_cast<std::uint32_t>(data.size()));
        m_bytes.insert(m_bytes.end(), data.begin(), data.end());
    }
    void name(std::string_view text) {
        meta(0x03, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Appends end-of-track (FF 2F 00). The chunk length is big-endian and does not include the
    // eight-byte chunk header.
    std::vector<std::uint8_t> finish() {
        meta(0x2F, {});
        std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
        putBig(chunk, static_cast<std::uint32_t>(m_bytes.size()), 4);
        chunk.insert(chunk.end(), m_bytes.begin(), m_bytes.end());
        return chunk;
    }

    // Most significant byte first; for example, 480 in two bytes gives 0x01 0xE0.
    static void putBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) {
            out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
        }
    }

private:
    // Ticks passed to at() must not decrease, since the delta is an unsigned difference from the
    // last event.
    void putDelta() {
        putVariable(m_tick - m_lastEvent);
        m_lastEvent = m_tick;
    }
    // Seven bits per byte, most significant group first, with the high bit set on every byte but
    // the last. For example, 200 gives 0x81 0x48. Five bytes hold any 32-bit value.
    void putVariable(std::uint32_t value) {
        std::uint8_t buffer[5];
        int count = 0;
        buffer[count++] = static_cast<std::uint8_t>(value & 0x7F);
        while ((value >>= 7) != 0) {
            buffer[count++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
        }
        while (count > 0) {
            m_bytes.push_back(buffer[--count]);
        }
    }

    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_tick = 0;
    std::uint32_t m_lastEvent = 0;
};

// Gives the smallest power with 2^power at least unit, capped at 7; for example, 4 gives 2 and 8
// gives 3.
std::uint8_t log2OfUnit(int unit) {
    std::uint8_t power = 0;
    while ((1 << power) < unit && power < 7) {
        ++power;
    }
    return power;
}

std::vector<std::uint8_t> conductorTrack(const MidiScore& score) {
    TrackBuilder track;
    track.name("Velsora");
    // The tempo meta event holds 24-bit microseconds per quarter; 120 gives 500000. A tempo below
    // 1 counts as 1.
    const std::uint32_t microsPerQuarter =
        60000000u / static_cast<std::uint32_t>(std::max(score.tempo, 1));
    track.meta(0x51, {static_cast<std::uint8_t>(microsPerQuarter >> 16),
                      static_cast<std::uint8_t>((microsPerQuarter >> 8) & 0xFF),
                      static_cast<std::uint8_t>(microsPerQuarter & 0xFF)});
    const int unit = std::max(score.beatUnit, 1);
    // Time signature data: numerator, exponent of the denominator, MIDI clocks per click (96 /
    // unit, which is 24 for a quarter), and eight thirty-seconds per quarter.
    track.meta(0x58,
               {static_cast<std::uint8_t>(std::clamp(score.beatsPerBar, 1, 255)), log2OfUnit(unit),
                static_cast<std::uint8_t>(std::clamp(96 / unit, 1, 255)), 8});
    // The key is a signed count, sharps positive and flats negative, stored as a byte. It is
    // followed by 1 for minor, 0 for major.
    track.meta(0x59, {static_cast<std::uint8_t>(static_cast<std::int8_t>(score.keySignature)),
                      static_cast<std::uint8_t>(score.isMinor ? 1 : 0)});
    return track.finish();
}

std::vector<std::uint8_t> voiceTrack(const MidiScore& score, int voice, std::uint32_t slotTicks) {
    // The channel is 3 - voice, so voice index 3 plays on channel 0.
    const auto channel = static_cast<std::uint8_t>(kMidiVoices - 1 - voice);
    const auto velocity = static_cast<std::uint8_t>(kVelocities[static_cast<std::size_t>(voice)]);
    TrackBuilder track;
    track.name(kVoiceNames[static_cast<std::size_t>(voice)]);
    track.event({static_cast<std::uint8_t>(0xC0 | channel), kAcousticGrandPiano});

    const std::vector<std::array<int, kMidiVoices>>& strikes = score.schedule.strikes;
    const std::vector<std::array<int, kMidiVoices>>& releases = score.schedule.releases;
    const std::size_t slots = strikes.size();
    int sounding = 0;
    // The loop runs one step past the last slot, so a note still sounding is released at the final
    // tick.
    for (std::size_t slot = 0; slot <= slots; ++slot) {
        track.at(static_cast<std::uint32_t>(slot) * slotTicks);
        const int strike = slot < slots ? strikes[slot][static_cast<std::size_t>(voice)] : 0;
        const int release =
            slot < releases.size() ? releases[slot][static_cast<std::size_t>(voice)] : 0;
        // A sounding note ends when the slot releases its pitch, when the voice strikes again
        // (even on the same pitch), or at the end. The note-off is sent with velocity 0.
        if (sounding > 0 && (release == sounding || strike > 0 || slot == slots)) {
            track.event({static_cast<std::uint8_t>(0x80 | channel),
                         static_cast<std::uint8_t>(sounding), 0});
            sounding = 0;
        }
        // Pitch 0 means no strike, and values above 127 are not sounded.
        if (strike > 0 && strike < 128) {
            track.event({static_cast<std::uint8_t>(0x90 | channel),
                         static_cast<std::uint8_t>(strike), velocity});
            sounding = strike;
        }
    }
    return track.finish();
}

} // namespace

std::vector<std::uint8_t> writeMidiFile(const MidiScore& score) {
    const int unit = std::max(score.beatUnit, 1);
    // A slot lasts a whole note's ticks divided by the beat unit: 480 for quarters, 240 for
    // eighths.
    const auto slotTicks = static_cast<std::uint32_t>(kMidiTicksPerQuarter * 4 / unit);
    // Header chunk: length 6, format 1, the conductor track plus four voice tracks, and ticks per
    // quarter.
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    TrackBuilder::putBig(file, 6, 4);
    TrackBuilder::putBig(file, 1, 2);
    TrackBuilder::putBig(file, 1 + kMidiVoices, 2);
    TrackBuilder::putBig(file, kMidiTicksPerQuarter, 2);
    const std::vector<std::uint8_t> conductor = conductorTrack(score);
    file.insert(file.end(), conductor.begin(), conductor.end());
    for (int voice = kMidiVoices - 1; voice >= 0; --voice) {
        const std::vector<std::uint8_t> track = voiceTrack(score, voice, slotTicks);
        file.insert(file.end(), track.begin(), track.end());
    }
    return file;
}

} // namespace velsora
