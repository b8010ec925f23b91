#pragma once

#include <array>
#include <string>
#include <string_view>

#include "result.h"

namespace velsora {

// Where the sound goes. Automatic tries a sounding sequencer port, then the built-in
// synthesizer, then the sequencer's through port.
enum class MidiOutputChoice { Automatic, Synthesizer, AlsaPort, WavFile };

// The options that the settings record has no room for, kept in a text file of their own in the
// user's configuration folder so that the record's layout never changes.
struct Preferences {
    // The score's zoom: one of kScoreZoomSteps, unless it fits the window's height (the step is
    // kept meanwhile, and is what a version without fitting shows).
    int scoreZoomPercent = 100;
    bool scoreZoomFit = false;
    MidiOutputChoice midiOutput = MidiOutputChoice::Automatic;
    // The sequencer port chosen for AlsaPort, as the port list names it.
    std::string alsaPort;
    // The recording written for WavFile.
    std::string wavPath;
    // General MIDI program number 0..127; 0 is the acoustic grand piano.
    int instrument = 0;
    // MIDI channel volume 0..127.
    int volume = 100;

    bool operator==(const Preferences&) const = default;
};

// The zoom steps the options offer, in percent.
inline constexpr std::array<int, 9> kScoreZoomSteps = {50, 75, 100, 125, 150, 200, 250, 300, 400};

// The instruments the options offer for playback: General MIDI programs that suit chorale
// writing, with their Japanese names.
struct PlaybackInstrument {
    int program;
    const char* name;
};
inline constexpr std::array<PlaybackInstrument, 12> kPlaybackInstruments = {{
    {0, "ピアノ"},
    {4, "エレクトリック・ピアノ"},
    {6, "ハープシコード"},
    {19, "パイプオルガン"},
    {20, "リードオルガン"},
    {40, "ヴァイオリン"},
    {42, "チェロ"},
    {48, "弦楽合奏"},
    {52, "合唱（アー）"},
    {56, "トランペット"},
    {68, "オーボエ"},
    {73, "フルート"},
}};

inline constexpr const char* kPreferencesFileName = "preferences.conf";

// Reads "key=value" lines. Unknown keys, malformed lines and values out of range are skipped, so
// a file from a newer or older version still gives sensible options.
Preferences decodePreferences(std::string_view text);
// Fails when a path holds a line break or NUL, which the line format cannot carry.
Result<std::string> encodePreferences(const Preferences& preferences);

// A missing file gives the defaults; anything but a small regular file is an error.
Result<Preferences> loadPreferences(const std::string& path);
Status savePreferences(const std::string& path, const Preferences& preferences);

} // namespace velsora
