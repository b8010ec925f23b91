/*
 * Reads and writes the options file as "key=value" lines. decodePreferences() starts from default
 * Preferences and lets each recognised line with a valid value overwrite one field. As a result,
 * unknown keys, bad values and comments are ignored, and a later duplicate line wins.
 * encodePreferences() writes every field back in the same form. loadPreferences() gives defaults
 * when no file exists, and savePreferences() writes the encoded text atomically.
 */
#include "preferences.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <utility>

#include "file_io.h"

namespace velsora {

namespace {

// Far more than the few short lines the file holds; a bigger file is not ours.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// The table is used in both directions: name to choice when decoding, and choice to name when
// encoding.
constexpr std::array<std::pair<MidiOutputChoice, std::string_view>, 4> kOutputNames = {{
    {MidiOutputChoice::Automatic, "automatic"},
    {MidiOutputChoice::Synthesizer, "synthesizer"},
    {MidiOutputChoice::AlsaPort, "alsa-port"},
    {MidiOutputChoice::WavFile, "wav-file"},
}};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    // A trailing carriage return is stripped, so files with CRLF line ends read the same.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> numberIn(std::string_view text, int lowest, int highest) {
    int value = 0;
    // The whole text must be the number: "12abc" and a leading "+" both fail, as does any value
    // outside lowest..highest.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

void applyLine(Preferences& preferences, std::string_view key, std::string_view value) {
    if (key == "zoom") {
        // Only values that appear among the zoom steps are taken; the 1..1000 bound just limits
        // the parse.
        if (auto zoom = numberIn(value, 1, 1000);
            zoom && std::find(kScoreZoomSteps.begin(), kScoreZoomSteps.end(), *zoom) !=
                        kScoreZoomSteps.end()) {
            preferences.scoreZoomPercent = *zoom;
        }
    } else if (key == "zoom-fit") {
        if (value == "yes" || value == "no") {
            preferences.scoreZoomFit = value == "yes";
        }
    } else if (key == "midi-output") {
        for (const auto& [choice, name] : kOutputNames) {
            if (value == name) {
                preferences.midiOutput = choice;
            }
        }
    } else if (key == "alsa-port") {
        preferences.alsaPort = value;
    } else if (key == "wav-file") {
        preferences.wavPath = value;
    } else if (key == "instrument") {
        // Out-of-range or malformed values keep the current value; for example, instrument=200
        // leaves it unchanged.
        preferences.instrument = numberIn(value, 0, 127).value_or(preferences.instrument);
    } else if (key == "volume") {
        preferences.volume = numberIn(value, 0, 127).value_or(preferences.volume);
    }
}

bool fitsOnALine(std::string_view value) {
    // The explicit length 3 keeps the NUL in the set; any of these characters would split or cut
    // the line when it is read back.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace

Preferences decodePreferences(std::string_view text) {
    Preferences preferences;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line needs no newline and is still processed.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        // A '#' starts a comment only in the first column.
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) {
            continue;
        }
        applyLine(preferences, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
    return preferences;
}

Result<std::string> encodePreferences(const Preferences& preferences) {
    if (!fitsOnALine(preferences.alsaPort) || !fitsOnALine(preferences.wavPath)) {
        return Error{"a port name or file path holds a line break"};
    }
    // A choice missing from the table is written as "automatic".
    std::string output = "automatic";
    for (const auto& [choice, name] : kOutputNames) {
        if (choice == preferences.midiOutput) {
            output = name;
        }
    }
    return "# Velsora options\n"
           "zoom=" +
           std::to_string(preferences.scoreZoomPercent) +
           "\nzoom-fit=" + (preferences.scoreZoomFit ? "yes" : "no") + "\nmidi-output=" + output +
           "\nalsa-port=" + preferences.alsaPort + "\nwav-file=" + preferences.wavPath +
           "\ninstrument=" + std::to_string(preferences.instrument) +
           "\nvolume=" + std::to_string(preferences.volume) + "\n";
}

Result<Preferences> loadPreferences(const std::string& path) {
    std::error_code ec;
    // Only a path that does not exist at all yields defaults; symlink_status looks at a link
    // itself, so a dangling link goes on to the read.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
        return Preferences{};
    }
    auto bytes = readRegularFile(path, kMaxFileBytes);
    if (!bytes) {
        return bytes.error();
    }
    return decodePreferences(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

Status savePreferences(const std::string& path, const Preferences& preferences) {
    auto text = encodePreferences(preferences);
    if (!text) {
        return text.error();
    }
    // The configuration folder may not exist yet on a fresh account.
    std::error_code ec;
    // The error code is not checked here; the result of the write decides the returned status.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text->data());
    return writeFileAtomically(path, std::span<const std::uint8_t>(data, text->size()));
}

} // namespace velsora
