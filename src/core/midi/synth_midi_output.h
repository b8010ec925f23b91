#pragma once

#include <memory>
#include <string>

#include "core/midi/midi_output.h"
#include "core/result.h"

namespace velsora {

class SynthEngine;
struct SynthAudioDriver;

// The built-in synthesizer playing through the desktop's sound server or sound card, so a
// student hears the score without any MIDI device. The library's driver renders on its own
// audio thread; messages take effect at once.
class SynthMidiOutput : public MidiOutput {
public:
    // Tries the sound servers (PipeWire, PulseAudio), the library's default driver, then ALSA,
    // JACK and OSS directly. Error codes are SynthError values: noAudioDriver when none starts.
    static Result<std::unique_ptr<SynthMidiOutput>> open(const std::string& soundFontPath);
    ~SynthMidiOutput() override;

    int sendShortMessage(MidiShortMessage message) override;
    int close() override;
    std::string name() const override;

private:
    SynthMidiOutput() = default;

    std::unique_ptr<SynthEngine> m_engine;
    std::unique_ptr<SynthAudioDriver> m_driver;
    std::string m_driverName;
};

} // namespace velsora
