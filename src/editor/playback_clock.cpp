/*
 * Steps the play position one tick per timer call. When the tick wraps to 0, it plays the next
 * slot of a ScoreSchedule: it lists the note labels to recolour, then sends the slot's releases
 * and its strikes through the NoteSender. After the last slot it reports how the score should end.
 */
#include "playback_clock.h"

namespace velsora {

namespace {

constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kGreen = 0x00FF00;

} // namespace

TickOutcome PlaybackClock::advance(const ScoreSchedule& schedule, const NoteSender& send,
                                   bool repeat, bool autoReturn) {
    TickOutcome outcome;
    m_tick = (m_tick + 1) % kTicksPerSlot;
    if (m_tick != 0) {
        return outcome;
    }
    outcome.newSlot = true;
    const int slots = schedule.slotCount();
    const int t = ++m_position;

    // Both arrays are filled first so that every voice's release goes out before any strike;
    // element 0 stays unused.
    std::array<int, kPlaybackVoices + 1> releases{};
    std::array<int, kPlaybackVoices + 1> strikes{};
    for (int voice = 1; voice <= kPlaybackVoices; ++voice) {
        // off has one row more than the slots, so t = slots + 1 still sends the final releases.
        if (t <= slots + 1) {
            releases[voice] = schedule.off[t][voice];
        }
        if (t > 1 && t - 1 <= slots && schedule.notes[t - 1][voice] > 0) {
            outcome.colours.push_back({schedule.notes[t - 1][voice], kBlack});
        }
        if (t <= slots) {
            strikes[voice] = schedule.on[t][voice];
            if (schedule.notes[t][voice] > 0) {
                outcome.colours.push_back({schedule.notes[t][voice], kGreen});
            }
        }
    }
    for (int voice = 1; voice <= kPlaybackVoices; ++voice) {
        if (send) {
            send(releases[voice], 0);
        }
    }
    if (t > slots) {
        // Parking at the last slot's tick 7 makes atEnd true, and no strikes follow.
        m_position = slots;
        m_tick = kTicksPerSlot - 1;
        outcome.end =
            repeat ? EndOfScore::HeadThenPlay : (autoReturn ? EndOfScore::Head : EndOfScore::Stop);
        return outcome;
    }
    for (int voice = 1; voice <= kPlaybackVoices; ++voice) {
        if (strikes[voice] != 0 && send) {
            send(strikes[voice], kVoiceVelocities[voice]);
        }
    }
    return outcome;
}

} // namespace velsora
