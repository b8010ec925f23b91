#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velsora::testing {

// Each library folder under src/ and the library folders it builds on directly; whatever those
// build on is allowed as well.
using LayerTable = std::map<std::string, std::vector<std::string>>;

// The libraries of the application and the order they build on each other in.
const LayerTable& applicationLayers();

// What the sources of one tree include and what its build files link, by library folder.
struct SourceTree {
    // Library folder -> the other library folders its files include, with one including file each.
    std::map<std::string, std::map<std::string, std::string>> includes;
    // Library folder -> the other library folders its targets link.
    std::map<std::string, std::set<std::string>> links;
    // Problems found while reading: files outside every library, includes that lead nowhere,
    // engine files that include Qt, targets linked that no library folder builds.
    std::vector<std::string> problems;
};

// Reads the include lines of every source file and the link lines of every CMakeLists.txt below
// `root`, a tree of the library folders of `layers`.
SourceTree readSourceTree(const std::filesystem::path& root, const LayerTable& layers);

// Every include and link that goes against the layers, and every include the link lines do not
// cover, one sentence each.
std::vector<std::string> layerViolations(const SourceTree& tree, const LayerTable& layers);

} // namespace velsora::testing
