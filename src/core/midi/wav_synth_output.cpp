/*
 * Renders the synthesizer into a WAV file in step with a clock rather than in real time. Each
 * send, catchUp() and close() first renders audio up to the clock's current time. It does this
 * through renderUntil(), which shortens long silent stretches, and renderFrames(), which renders
 * in blocks, converts to 16-bit and tracks how long the output has been silent. close() adds the
 * tail, completes the file and marks the output closed, after which every call reports 0.
 */
#include "core/midi/wav_synth_output.h"

#include <algorithm>
#include <cmath>

#include "core/midi/synth_engine.h"
#include "core/midi/wav_file_writer.h"

namespace velsora {

namespace {

constexpr std::int64_t kBlockFrames = 1024;
// Below half a step of the 16-bit output the block is silent in the file.
constexpr float kSilentPeak = 0.5f / 32768.0f;

std::int16_t toSample(float value) {
    // Example: 0.5 scales to 16383.5 and rounds to 16384; values beyond ±1 are clamped, so the
    // lowest sample written is -32767.
    const float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lround(scaled));
}

} // namespace

Result<std::unique_ptr<WavSynthOutput>> WavSynthOutput::open(const WavSinkOptions& options) {
    if (options.sampleRate <= 0) {
        return Error{"invalid sample rate", static_cast<int>(SynthError::synthUnavailable)};
    }
    // The engine is built before the file, so a bad sound font leaves no empty file behind.
    auto engine = SynthEngine::create(options.soundFontPath, options.sampleRate);
    if (!engine) {
        return engine.error();
    }
    auto writer = WavFileWriter::create(options.path, options.sampleRate, 2);
    if (!writer) {
        return Error{writer.error().message, static_cast<int>(SynthError::wavFileUnwritable)};
    }
    std::unique_ptr<WavSynthOutput> output(new WavSynthOutput);
    output->m_options = options;
    if (output->m_options.clock == nullptr) {
        output->m_options.clock = std::make_shared<SteadyMidiClock>();
    }
    output->m_engine = std::move(engine).value();
    output->m_writer = std::move(writer).value();
    return output;
}

WavSynthOutput::~WavSynthOutput() {
    close();
}

int WavSynthOutput::sendShortMessage(MidiShortMessage message) {
    if (m_closed) {
        return 0;
    }
    const int rendered = renderUntil(m_options.clock->now());
    const int applied = m_engine->apply(message);
    // The message may start a sound, so the silence before it ends here.
    m_silentFrames = 0;
    // A render failure is reported in preference to the message's own result.
    return rendered != 0 ? rendered : applied;
}

int WavSynthOutput::catchUp() {
    return m_closed ? 0 : renderUntil(m_options.clock->now());
}

int WavSynthOutput::close() {
    if (m_closed) {
        return 0;
    }
    int result = renderUntil(m_options.clock->now());
    if (result == 0) {
        // The tail is rendered only if catching up succeeded; a failed finish still replaces a
        // zero result.
        result = renderFrames(std::llround(m_options.tailSeconds * m_options.sampleRate));
    }
    m_closed = true;
    if (!m_writer->finish() && result == 0) {
        result = static_cast<int>(SynthError::wavWriteFailed);
    }
    m_engine.reset();
    return result;
}

std::string WavSynthOutput::name() const {
    return "built-in synthesizer to " + m_options.path;
}

double WavSynthOutput::writtenSeconds() const {
    return static_cast<double>(m_writtenFrames) / m_options.sampleRate;
}

int WavSynthOutput::renderUntil(double clockSeconds) {
    if (!std::isfinite(clockSeconds) || clockSeconds <= 0.0) {
        return 0;
    }
    const std::int64_t maxSilence =
        m_options.maxSilenceSeconds > 0.0
            ? std::llround(m_options.maxSilenceSeconds * m_options.sampleRate)
            : 0;
    // Skipped frames lower the target, so after a shortened silence the file continues where it
    // stopped. Example at 44100 Hz with a 2-second limit (88200 frames): written 44100, silent
    // 80000, clock at 3 s gives a target of 132300. The first pass is capped to 8200 frames; if
    // those stay silent, the next pass adds the remaining 80000 to m_skippedFrames and stops.
    const std::int64_t target = std::llround(clockSeconds * m_options.sampleRate) - m_skippedFrames;
    while (m_writtenFrames < target) {
        std::int64_t frames = target - m_writtenFrames;
        if (maxSilence > 0) {
            if (m_silentFrames >= maxSilence) {
                m_skippedFrames += frames;
                break;
            }
            frames = std::min(frames, maxSilence - m_silentFrames);
        }
        if (const int result = renderFrames(frames); result != 0) {
            return result;
        }
    }
    return 0;
}

int WavSynthOutput::renderFrames(std::int64_t frames) {
    while (frames > 0) {
        const std::int64_t block = std::min(frames, kBlockFrames);
        m_floatBuffer.resize(static_cast<std::size_t>(block) * 2);
        m_sampleBuffer.resize(m_floatBuffer.size());
        m_engine->render(m_floatBuffer);
        float peak = 0.0f;
        for (std::size_t i = 0; i < m_floatBuffer.size(); ++i) {
            peak = std::max(peak, std::fabs(m_floatBuffer[i]));
            m_sampleBuffer[i] = toSample(m_floatBuffer[i]);
        }
        if (!m_writer->write(m_sampleBuffer)) {
            return static_cast<int>(SynthError::wavWriteFailed);
        }
        m_writtenFrames += block;
        frames -= block;
        // A block counts as silent only when it is below half a 16-bit step and no voice is
        // active, so a quiet note that is still sounding resets the count.
        if (peak < kSilentPeak && m_engine->activeVoiceCount() == 0) {
            m_silentFrames += block;
        } else {
            m_silentFrames = 0;
        }
    }
    return 0;
}

} // namespace velsora
