/*
 * Turns the program's arguments into CommandLineOptions in one pass. Each argument is tried as
 * --author, then as one of the two path options through optionValue, then rejected if it still
 * starts with "--". Anything left is taken as the single exercise path, with surrounding quotes
 * removed. The first error ends parsing.
 */
#include "command_line.h"

namespace velsora {

namespace {

// Matches "--name VALUE" and "--name=VALUE"; advances index past the value.
std::optional<Result<std::string>> optionValue(std::span<const std::string> arguments,
                                               std::size_t& index, std::string_view name) {
    const std::string& argument = arguments[index];
    if (argument == name) {
        // The option is the last argument, so there is no value to take.
        if (index + 1 >= arguments.size()) {
            return Result<std::string>(Error{std::string(name) + " needs a file path", 1});
        }
        ++index;
        return Result<std::string>(arguments[index]);
    }
    // The '=' check keeps a longer option such as "--midi-wavx" from matching; "--midi-wav="
    // yields an empty path.
    if (argument.size() > name.size() && argument.compare(0, name.size(), name) == 0 &&
        argument[name.size()] == '=') {
        return Result<std::string>(argument.substr(name.size() + 1));
    }
    return std::nullopt;
}

} // namespace

std::string unquotedPath(std::string_view argument) {
    // Quotes are removed only when both ends have one, so "\"a" stays as written.
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
        argument = argument.substr(1, argument.size() - 2);
    }
    return std::string(argument);
}

Result<CommandLineOptions> parseCommandLine(std::span<const std::string> arguments) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--author") {
            options.authoring = true;
            continue;
        }
        if (auto value = optionValue(arguments, i, "--midi-wav")) {
            if (!*value) {
                return value->error();
            }
            options.midiWavPath = **value;
            continue;
        }
        if (auto value = optionValue(arguments, i, "--screenshot")) {
            if (!*value) {
                return value->error();
            }
            options.screenshotPath = **value;
            continue;
        }
        // Only a double dash marks an option; a lone "-" or "-x" falls through and is taken as the
        // exercise path.
        if (argument.size() > 1 && argument[0] == '-' && argument[1] == '-') {
            return Error{"unknown option " + argument, 1};
        }
        if (options.exercisePath) {
            return Error{"only one exercise can be opened: " + argument, 1};
        }
        options.exercisePath = unquotedPath(argument);
    }
    return options;
}

} // namespace velsora
