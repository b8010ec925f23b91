/*
 * Plays the built-in synthesizer live. open() builds an engine at 44.1 kHz, then tries the audio
 * drivers from driverCandidates() in order and keeps the first one the library can start,
 * remembering its name for name(). SynthAudioDriver owns the driver handle, so the handle is
 * deleted along with the output. close(), which the destructor also runs, stops the driver before
 * it drops the engine; after that, sends do nothing and report 0.
 */
#include "core/midi/synth_midi_output.h"

#include <algorithm>
#include <vector>

#include "core/midi/synth_engine.h"

namespace velsora {

struct SynthAudioDriver {
    fluid_audio_driver_t* handle = nullptr;
    ~SynthAudioDriver() {
        if (handle != nullptr) {
            delete_fluid_audio_driver(handle);
        }
    }
};

namespace {

constexpr double kSampleRate = 44100.0;

void collectOption(void* data, const char* /*name*/, const char* option) {
    static_cast<std::vector<std::string>*>(data)->emplace_back(option);
}

// Sound servers first: they share the card with other programs. JACK comes late because a
// client may try to start a server; the file driver is never a sound card.
std::vector<std::string> driverCandidates(fluid_settings_t* settings) {
    std::vector<std::string> available;
    // Only drivers that this build of the library offers survive the filter below.
    fluid_settings_foreach_option(settings, "audio.driver", &available, collectOption);
    std::vector<std::string> order = {"pipewire", "pulseaudio"};
    char* builtInDefault = nullptr;
    if (fluid_settings_dupstr(settings, "audio.driver", &builtInDefault) == FLUID_OK &&
        builtInDefault != nullptr) {
        order.emplace_back(builtInDefault);
    }
    fluid_free(builtInDefault);
    for (const char* name : {"alsa", "jack", "oss"}) {
        order.emplace_back(name);
    }
    std::vector<std::string> candidates;
    // Duplicates are dropped. If the library's default is, for example, "alsa", it comes right
    // after "pulseaudio", and the later "alsa" entry is skipped.
    for (const std::string& name : order) {
        const bool offered = std::find(available.begin(), available.end(), name) != available.end();
        const bool listed =
            std::find(candidates.begin(), candidates.end(), name) != candidates.end();
        if (offered && !listed && name != "file") {
            candidates.push_back(name);
        }
    }
    return candidates;
}

} // namespace

Result<std::unique_ptr<SynthMidiOutput>> SynthMidiOutput::open(const std::string& soundFontPath) {
    auto engine = SynthEngine::create(soundFontPath, kSampleRate);
    if (!engine) {
        return engine.error();
    }
    std::unique_ptr<SynthMidiOutput> output(new SynthMidiOutput);
    output->m_engine = std::move(engine).value();
    fluid_settings_t* settings = output->m_engine->settings();
    // One capture spans all attempts, so the final error lists the complaints of every driver that
    // failed.
    SynthLogCapture log;
    for (const std::string& name : driverCandidates(settings)) {
        // Each attempt overwrites the setting, so after a total failure it holds the last name
        // tried.
        fluid_settings_setstr(settings, "audio.driver", name.c_str());
        fluid_audio_driver_t* driver = new_fluid_audio_driver(settings, output->m_engine->synth());
        if (driver != nullptr) {
            output->m_driver = std::make_unique<SynthAudioDriver>();
            output->m_driver->handle = driver;
            output->m_driverName = name;
            return output;
        }
    }
    return Error{"no audio output could be started: " + log.text(),
                 static_cast<int>(SynthError::noAudioDriver)};
}

SynthMidiOutput::~SynthMidiOutput() {
    close();
}

int SynthMidiOutput::sendShortMessage(MidiShortMessage message) {
    return m_engine != nullptr ? m_engine->apply(message) : 0;
}

int SynthMidiOutput::close() {
    // The driver pulls from the synthesizer, so it must stop first.
    m_driver.reset();
    m_engine.reset();
    return 0;
}

std::string SynthMidiOutput::name() const {
    return "built-in synthesizer (" + m_driverName + ")";
}

} // namespace velsora
