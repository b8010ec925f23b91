#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/midi/midi_clock.h"
#include "core/midi/midi_output.h"
#include "core/result.h"

namespace velsora {

class SynthEngine;
class WavFileWriter;

// Where and how the built-in synthesizer writes its sound when there is no sound card.
struct WavSinkOptions {
    std::string path;
    std::string soundFontPath;
    // The time at which each message sounds; null means the wall clock from the moment of opening.
    std::shared_ptr<const MidiClock> clock;
    int sampleRate = 44100;
    // Rendered after the closing time so that the last notes ring out.
    double tailSeconds = 1.0;
    // A silent stretch between messages longer than this is shortened to it, so a program left
    // open for hours does not write hours of silence. Zero or less keeps every gap.
    double maxSilenceSeconds = 2.0;
};

// The built-in synthesizer rendering into a WAV file instead of a sound card. Each message is
// placed at the clock's current time: the audio up to that time is rendered first, then the
// message is applied, so the file is sample-exact for a given sequence of clock readings (a
// message whose time lies before the audio already written sounds at once).
class WavSynthOutput : public MidiOutput {
public:
    // Error codes are SynthError values.
    static Result<std::unique_ptr<WavSynthOutput>> open(const WavSinkOptions& options);
    ~WavSynthOutput() override;

    int sendShortMessage(MidiShortMessage message) override;
    // Renders up to the clock's time plus the tail and completes the file.
    int close() override;
    std::string name() const override;

    // Renders up to the clock's time without a message, e.g. from a periodic timer, so the file
    // keeps pace while nothing is sent.
    int catchUp();

    // Seconds of audio written so far.
    double writtenSeconds() const;

private:
    WavSynthOutput() = default;
    int renderUntil(double clockSeconds);
    int renderFrames(std::int64_t frames);

    WavSinkOptions m_options;
    std::unique_ptr<SynthEngine> m_engine;
    std::unique_ptr<WavFileWriter> m_writer;
    std::int64_t m_writtenFrames = 0;
    // Frames of the clock's time left out of the file by shortening silent stretches.
    std::int64_t m_skippedFrames = 0;
    std::int64_t m_silentFrames = 0;
    std::vector<float> m_floatBuffer;
    std::vector<std::int16_t> m_sampleBuffer;
    bool m_closed = false;
};

} // namespace velsora
