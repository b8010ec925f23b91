#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/midi/midi_clock.h"
#include "core/midi/midi_output.h"
#include "core/preferences.h"

namespace velsora {

// Setting this environment variable to a file path sends all sound to that WAV file through the
// built-in synthesizer, for machines without sound and for checking playback by ear afterwards.
inline constexpr const char* kMidiWavEnvironmentVariable = "VELSORA_MIDI_WAV";
// The command-line option of the application with the same effect: --midi-wav=PATH.
inline constexpr const char* kMidiWavOption = "--midi-wav";
// The General MIDI sound font the built-in synthesizer plays.
inline constexpr const char* kDefaultSoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct MidiOpenOptions {
    // Non-empty: only the built-in synthesizer writing this WAV file is tried.
    std::string wavPath;
    // The WAV file's time base; null follows the wall clock from the moment of opening.
    std::shared_ptr<const MidiClock> wavClock;
    std::string soundFontPath = kDefaultSoundFontPath;
    // The device the user chose in the options; it is tried first, then the automatic order.
    // WavFile is expressed through wavPath.
    MidiOutputChoice preferred = MidiOutputChoice::Automatic;
    std::string preferredPort;
    bool useSequencerPorts = true;
    bool useSynthAudio = true;
    // The two catalogue messages appended to the report of a device that failed to open
    // (messages 43 and 44).
    std::string openErrorAdvice1;
    std::string openErrorAdvice2;
};

struct MidiOpenResult {
    // Null when no device could be opened; the program then runs silently.
    std::unique_ptr<MidiOutput> output;
    // Shown with an exclamation icon when not empty; set only when output is null.
    std::string warning;
};

// Opens the first device that works: a sequencer port that sounds (an external or software
// synthesizer), then the built-in synthesizer on the sound card, and last the sequencer's
// through port, which sounds only if the user connected something to it. Without any the
// warning is the "no device" text, or the open error of a device that exists but failed.
MidiOpenResult openMidiOutput(const MidiOpenOptions& options);

// The sequencer's writable ports, for the options; empty when there is no sequencer.
std::vector<std::string> listMidiPorts();

// Whether two port names from different runs mean the same port: the client numbers at the end
// of a name change when the port's program is restarted.
bool samePortName(std::string_view a, std::string_view b);

// Returns base with wavPath taken from VELSORA_MIDI_WAV when that variable is set and not empty.
MidiOpenOptions midiOpenOptionsFromEnvironment(MidiOpenOptions base = {});

} // namespace velsora
