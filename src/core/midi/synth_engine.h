#pragma once

#include <memory>
#include <span>
#include <string>

#include <fluidsynth.h>

#include "core/midi/midi_output.h"
#include "core/midi/synth_error.h"
#include "core/result.h"

namespace velsora {

// The software instrument behind both synthesizer sinks: a General MIDI piano on every channel,
// fed with short messages and rendered either by a sound-card driver or into a buffer.
class SynthEngine {
public:
    // Creates the synthesizer and loads the sound font; the error code is a SynthError.
    static Result<std::unique_ptr<SynthEngine>> create(const std::string& soundFontPath,
                                                       double sampleRate);
    ~SynthEngine();
    SynthEngine(const SynthEngine&) = delete;
    SynthEngine& operator=(const SynthEngine&) = delete;

    // Plays a note-on (velocity 0 ends the note) or a note-off, or applies a program or control
    // change; other messages are accepted and ignored. Data bytes above 127 give
    // SynthError::invalidMessage.
    int apply(MidiShortMessage message);

    // Renders interleaved stereo samples in the range -1..1; frames = samples.size() / 2.
    void render(std::span<float> interleavedStereo);

    int activeVoiceCount() const;
    double sampleRate() const { return m_sampleRate; }

    // The library's own handles, for attaching an audio driver.
    fluid_settings_t* settings() const { return m_settings; }
    fluid_synth_t* synth() const { return m_synth; }

private:
    SynthEngine() = default;

    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    double m_sampleRate = 0.0;
};

// Collects the synthesizer library's error output while it lives instead of printing it, so a
// failed probe for a sound card gives one clear report rather than noise on stderr.
class SynthLogCapture {
public:
    SynthLogCapture();
    ~SynthLogCapture();
    SynthLogCapture(const SynthLogCapture&) = delete;
    SynthLogCapture& operator=(const SynthLogCapture&) = delete;

    const std::string& text() const { return m_text; }

private:
    static void collect(int level, const char* message, void* self);
    std::string m_text;
};

} // namespace velsora
