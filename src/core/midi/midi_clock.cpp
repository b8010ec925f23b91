/*
 * Implements the wall-clock MidiClock as monotonic seconds elapsed since construction.
 */
#include "core/midi/midi_clock.h"

namespace velsora {

double SteadyMidiClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_origin).count();
}

} // namespace velsora
