/*
 * Chooses and opens the program's MIDI output. A WAV path skips everything else. Otherwise the
 * user's preferred device comes first, then each non-through sequencer port in listed order, then
 * the built-in synthesizer, and last the first through port. Only the first open error of a device
 * that exists is kept for the warning; synthesizer "no device" failures are not counted, and with
 * no error the generic no-device text is used. The file also lists ports, compares port names
 * across runs and reads the WAV path from the environment.
 */
#include "core/midi/midi_open.h"

#include <cstdlib>
#include <optional>

#include "core/fixed_texts.h"
#include "core/midi/alsa_midi_output.h"
#include "core/midi/midi_port.h"
#include "core/midi/synth_error.h"
#include "core/midi/synth_midi_output.h"
#include "core/midi/wav_synth_output.h"

namespace velsora {

namespace {

// A synthesizer failure that means "there is nothing to play on" rather than "the device broke".
bool meansNoDevice(int code) {
    return code == static_cast<int>(SynthError::soundFontMissing) ||
           code == static_cast<int>(SynthError::noAudioDriver);
}

MidiOpenResult failure(const MidiOpenOptions& options, std::optional<int> openError) {
    MidiOpenResult result;
    // A code gives the open-error text with the two advice messages; no code gives the fixed
    // no-device text.
    result.warning = openError ? midiOpenErrorText(*openError, options.openErrorAdvice1,
                                                   options.openErrorAdvice2)
                               : std::string(fixed_texts::kNoMidiDevice);
    return result;
}

MidiOpenResult openWavSink(const MidiOpenOptions& options) {
    WavSinkOptions wav;
    wav.path = options.wavPath;
    wav.soundFontPath = options.soundFontPath;
    wav.clock = options.wavClock;
    auto output = WavSynthOutput::open(wav);
    if (output) {
        return {std::move(output).value(), {}};
    }
    const int code = output.error().code;
    // A missing sound font or audio driver for the WAV sink gives the generic warning, any other
    // code the open-error text. No other device is tried either way.
    return failure(options, meansNoDevice(code) ? std::nullopt : std::optional<int>(code));
}

std::unique_ptr<MidiOutput> openPreferred(const MidiOpenOptions& options) {
    // A preferred synthesizer that fails is not recorded as an error; the automatic order later
    // tries it again.
    if (options.preferred == MidiOutputChoice::Synthesizer && options.useSynthAudio) {
        if (auto synth = SynthMidiOutput::open(options.soundFontPath)) {
            return std::move(synth).value();
        }
    }
    if (options.preferred == MidiOutputChoice::AlsaPort && options.useSequencerPorts) {
        if (auto connected = AlsaMidiOutput::connect()) {
            std::unique_ptr<AlsaMidiOutput> sequencer = std::move(connected).value();
            const std::vector<std::string> names = sequencer->portNames();
            for (unsigned i = 0; i < names.size(); ++i) {
                // Ports are matched by name, not index, so a client renumbered since the choice
                // was saved still matches. The first matching port that opens wins.
                if (samePortName(names[i], options.preferredPort) && sequencer->openPort(i) == 0) {
                    return sequencer;
                }
            }
        }
    }
    // A null result sends the caller on to the automatic order.
    return nullptr;
}

// Drops the trailing " client:port" numbers of a sequencer port name.
std::string_view withoutClientNumbers(std::string_view name) {
    const std::size_t space = name.rfind(' ');
    if (space == std::string_view::npos) {
        return name;
    }
    const std::string_view tail = name.substr(space + 1);
    // Example: "Synth:Port 0 128:0" has the tail "128:0", made only of digits and colons, so it
    // becomes "Synth:Port 0". Any last word made only of digits is also dropped, and a trailing
    // space leaves an empty tail, which keeps the name.
    const bool numbers =
        !tail.empty() && tail.find_first_not_of("0123456789:") == std::string_view::npos;
    return numbers ? name.substr(0, space) : name;
}

} // namespace

MidiOpenResult openMidiOutput(const MidiOpenOptions& options) {
    if (!options.wavPath.empty()) {
        return openWavSink(options);
    }
    if (auto preferred = openPreferred(options)) {
        return {std::move(preferred), {}};
    }
    // value_or keeps the earliest code, so later failures never replace the first.
    std::optional<int> firstOpenError;
    std::unique_ptr<AlsaMidiOutput> sequencer;
    std::vector<unsigned> throughPorts;
    if (options.useSequencerPorts) {
        if (auto connected = AlsaMidiOutput::connect()) {
            sequencer = std::move(connected).value();
            const std::vector<std::string> names = sequencer->portNames();
            for (unsigned i = 0; i < names.size(); ++i) {
                // Through ports are set aside by index and tried only after the synthesizer.
                if (isThroughPort(names[i])) {
                    throughPorts.push_back(i);
                    continue;
                }
                const int result = sequencer->openPort(i);
                if (result == 0) {
                    return {std::move(sequencer), {}};
                }
                firstOpenError = firstOpenError.value_or(result);
                // The library's state after a failed open is unspecified; start afresh.
                auto again = AlsaMidiOutput::connect();
                if (!again) {
                    throughPorts.clear();
                    break;
                }
                // Indices from the first listing are reused on the new connection.
                sequencer = std::move(again).value();
            }
        }
    }
    if (options.useSynthAudio) {
        auto synth = SynthMidiOutput::open(options.soundFontPath);
        if (synth) {
            return {std::move(synth).value(), {}};
        }
        // A missing sound font or audio driver does not count as a device that failed.
        if (!meansNoDevice(synth.error().code)) {
            firstOpenError = firstOpenError.value_or(synth.error().code);
        }
    }
    if (!throughPorts.empty()) {
        // A non-empty list implies sequencer is set, because indices are saved only after a
        // successful connect. Only the first through port is tried.
        const int result = sequencer->openPort(throughPorts.front());
        if (result == 0) {
            return {std::move(sequencer), {}};
        }
        firstOpenError = firstOpenError.value_or(result);
    }
    return failure(options, firstOpenError);
}

std::vector<std::string> listMidiPorts() {
    // Each call makes its own sequencer connection, which is released on return.
    auto connected = AlsaMidiOutput::connect();
    if (!connected) {
        return {};
    }
    return (*connected)->portNames();
}

bool samePortName(std::string_view a, std::string_view b) {
    // An empty first name never matches, so an unset preferred port matches nothing. Example:
    // "Synth:Port 0 128:0" and "Synth:Port 0 129:0" match.
    return !a.empty() && (a == b || withoutClientNumbers(a) == withoutClientNumbers(b));
}

MidiOpenOptions midiOpenOptionsFromEnvironment(MidiOpenOptions base) {
    const char* path = std::getenv(kMidiWavEnvironmentVariable);
    // An unset or empty variable leaves base.wavPath as the caller gave it.
    if (path != nullptr && *path != '\0') {
        base.wavPath = path;
    }
    return base;
}

} // namespace velsora
