#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velsora {

// A source of random numbers in [0, 1), injectable so the choice of sample can be tested.
using RandomSource = std::function<double()>;

// A random source seeded from the clock, as used at start-up.
RandomSource clockSeededRandom();

// Whether a file name matches "st*.hm" (case-sensitive).
bool isStartupSampleName(std::string_view name);

// The names of the regular files in folder that match "st*.hm", sorted so the choice depends
// only on the random number.
std::vector<std::string> listStartupSamples(const std::string& folder);

// Picks entry int(random * count) + 1 (1-based) of names; nullopt when there are none.
std::optional<std::string> pickStartupSample(std::span<const std::string> names, double random);

// The full path of the sample exercise to open at start-up, or nullopt when folder holds none.
std::optional<std::string> chooseStartupSample(const std::string& folder,
                                               const RandomSource& random);

// The browser pane's start page: "vlstop.html" without a settings file or when the stored start
// page is 1, otherwise "commframe.html".
std::string startPageName(bool settingsFileExists, int browserStartPage);

// The start page's full path: the content folder (named by the installation code) in the
// application folder.
std::string startPageAddress(const std::string& applicationFolder, std::string_view pageName);

// Where the settings file is read and written: the writable folder plus settingsFileName().
std::string settingsPath(const std::string& applicationFolder);

} // namespace velsora
