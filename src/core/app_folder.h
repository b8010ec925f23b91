#pragma once

#include <string>

namespace velsora {

// The folder of the running executable, ending in exactly one '/'. Every data file is looked up
// here. Empty when the executable's path cannot be read.
std::string appFolder();

// The folder where files the program writes (settings) go: the application folder when it is
// writable, otherwise the user's XDG config folder for Velsora (created on demand).
std::string writableFolder(const std::string& applicationFolder);

} // namespace velsora
