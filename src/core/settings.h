#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "result.h"

namespace velsora {

// The five-character installation code naming the settings file and the content folder.
inline constexpr const char* kInstallationCode = "VLS01";

// The user's view settings, stored as one binary record. Reserved fields are kept so that they
// are written back exactly as read; reserved strings hold the file's raw bytes, not UTF-8.
struct Settings {
    std::string reserved1;
    std::int16_t reserved2 = 0;
    bool showChordMember = false;
    std::string latestHomePageAddress;
    bool hideChordBoxTip = false;
    std::array<std::uint8_t, 8> reserved6{};
    std::int16_t keyNameStyle = 0;
    std::array<std::uint8_t, 16> reserved8{};
    std::string latestCorrectionMailAddress;
    std::int16_t reserved10 = 0;
    bool notePanelVisible = false;
    std::string reserved12;
    std::int16_t browserStartPage = 1;
    std::int16_t reserved14 = 0;
    bool statusBarVisible = true;
    std::array<std::string, 4> reserved16to19;
    std::int16_t browserToolbarState = 1;
    bool toolbarVisible = true;
    std::array<std::string, 3> reserved22to24;

    bool operator==(const Settings&) const = default;
};

// The defaults used when no settings file exists.
Settings defaultSettings();

// The settings file name: "VLS" + installation code + ".cfg".
std::string settingsFileName();

// Decodes a settings record; a browser tool bar state of 0 is read as 1. Booleans read any non-zero
// value as true. A record cut short or with a string running past the end is an error.
Result<Settings> decodeSettings(std::span<const std::uint8_t> bytes);
// Encodes the record (Booleans as -1 and 0); fails when a text has no cp932 form or is too long,
// so a bad value never reaches the file as a silently emptied field.
Result<std::vector<std::uint8_t>> encodeSettings(const Settings& settings);

// A settings record is a few hundred bytes; a larger file is not one.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// Reads the file at path; a missing file gives the defaults, a damaged one an error (the caller
// then goes on with the defaults).
Result<Settings> loadSettings(const std::string& path);
// Writes through a temporary file and a rename, so a failed save keeps the previous file.
Status saveSettings(const std::string& path, const Settings& settings);

} // namespace velsora
