#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace velsora {

// What the application was started with.
struct CommandLineOptions {
    // The authoring set-up: the authoring commands of the File menu are shown.
    bool authoring = false;
    // Sends the built-in synthesizer's sound to this WAV file instead of a device.
    std::string midiWavPath;
    // Saves a picture of the main frame to this file once start-up is done, then quits.
    std::string screenshotPath;
    // The exercise to open at the first activation.
    std::optional<std::string> exercisePath;

    bool operator==(const CommandLineOptions&) const = default;
};

// Reads the arguments after the program name: "--author", "--midi-wav PATH" (or
// "--midi-wav=PATH"), "--screenshot PATH" (or "=PATH") and one exercise path. Arguments the
// platform toolkit consumes never reach here. An unknown option or a second path is an error.
Result<CommandLineOptions> parseCommandLine(std::span<const std::string> arguments);

// An exercise path as written on a command line: the double quotes around it are removed; a path
// without them is taken as it stands.
std::string unquotedPath(std::string_view argument);

} // namespace velsora
