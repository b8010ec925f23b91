#pragma once

#include <CLI/CLI.hpp>

namespace velsora::cli {

// Each subcommand of velsora-cli registers itself on the application.
void addInfoCommand(CLI::App& app);
void addChordsCommand(CLI::App& app);
void addMessagesCommand(CLI::App& app);
void addComposeCommand(CLI::App& app);
void addResaveCommand(CLI::App& app);
void addCheckCommands(CLI::App& app);
void addGenerateCommand(CLI::App& app);

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

} // namespace velsora::cli
