#pragma once

#include <string>

namespace velsora {

// The folder of the running executable, ending in exactly one '/'. Every data file is looked up
// here. Empty when the executable's path cannot be read.
std::string appFolder();

// The user's configuration folder for Velsora: $XDG_CONFIG_HOME/velsora/ when that variable holds
// an absolute path, otherwise ~/.config/velsora/; empty when no home folder is known.
std::string userConfigFolder();

// The user's data folder for Velsora (the course marks): $XDG_DATA_HOME/velsora/ when that
// variable holds an absolute path, otherwise ~/.local/share/velsora/; empty without a home folder.
std::string userDataFolder();

// The folder where files the program writes (settings) go: the application folder when it is
// writable, otherwise userConfigFolder(), created on demand. Ends in '/'; empty only when neither
// is available.
std::string writableFolder(const std::string& applicationFolder);

} // namespace velsora
