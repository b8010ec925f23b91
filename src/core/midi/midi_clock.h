#pragma once

#include <chrono>

namespace velsora {

// The time, in seconds from an origin the clock chooses, at which a timed back end places the
// messages it receives (the WAV sink renders audio up to that time before applying a message).
class MidiClock {
public:
    virtual ~MidiClock() = default;
    virtual double now() const = 0;
};

// Follows the wall clock from the moment of construction, so a playback driven by window timers
// sounds in the file as it did on screen.
class SteadyMidiClock : public MidiClock {
public:
    SteadyMidiClock() : m_origin(std::chrono::steady_clock::now()) {}
    double now() const override;

private:
    std::chrono::steady_clock::time_point m_origin;
};

// Time that only its owner moves, for deterministic renderings ("note on at 0, off at 0.5 s").
class ManualMidiClock : public MidiClock {
public:
    double now() const override { return m_seconds; }
    void set(double seconds) { m_seconds = seconds; }
    void advance(double seconds) { m_seconds += seconds; }

private:
    double m_seconds = 0.0;
};

} // namespace velsora
