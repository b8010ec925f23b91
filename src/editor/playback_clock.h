#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "playback_schedule.h"

namespace velsora {

// Sends one note-on; velocity 0 ends the note. Bound to the MIDI port by the window.
using NoteSender = std::function<void(int note, int velocity)>;

// Strike velocities by voice 1..4 (element 0 unused): the outer voices stand out.
inline constexpr std::array<int, kPlaybackVoices + 1> kVoiceVelocities = {0, 92, 87, 87, 107};

inline constexpr int kTicksPerSlot = 8;

// A note label to recolour (0x00BBGGRR): green while it sounds, black afterwards.
struct NoteColourChange {
    int note = 0;
    std::int32_t colour = 0;
    bool operator==(const NoteColourChange&) const = default;
};

// What the end of the score asks the transport to do.
enum class EndOfScore {
    None,
    Stop,         // neither Repeat nor auto-rewind
    Head,         // auto-rewind without Repeat
    HeadThenPlay, // Repeat
};

struct TickOutcome {
    bool newSlot = false;
    std::vector<NoteColourChange> colours;
    EndOfScore end = EndOfScore::None;
};

// The play position (1-based slot, 0 before the first) and the eighth of the slot within it,
// stepped by the play timer through a score's schedule.
class PlaybackClock {
public:
    int position() const { return m_position; }
    int tick() const { return m_tick; }
    void setPosition(int position, int tick) {
        m_position = position;
        m_tick = tick;
    }
    void rewind() { setPosition(0, 0); }
    // Where a score played to its end rests (also a play bar dropped past the last bar line):
    // the last slot's final tick, from which the next tick would end the score at once.
    bool atEnd(int slotCount) const {
        return slotCount > 0 && m_position >= slotCount && m_tick == kTicksPerSlot - 1;
    }

    // One timer tick. On the wrap to tick 0 the next slot starts: the previous slot's notes turn
    // black, this slot's green, its releases are sent (pitch 0 included), and then its strikes;
    // past the last slot the position stays on the last slot at tick 7 and the outcome says how
    // to end, by the Repeat and auto-rewind switches.
    TickOutcome advance(const ScoreSchedule& schedule, const NoteSender& send, bool repeat,
                        bool autoReturn);

private:
    int m_position = 0;
    int m_tick = 0;
};

} // namespace velsora
