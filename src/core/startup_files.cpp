/*
 * Chooses the sample exercise opened at start-up and builds the start-up file paths.
 * chooseStartupSample lists the matching files in sorted order and maps one number from a
 * RandomSource onto an index. clockSeededRandom supplies that source in normal use. The remaining
 * functions build the start page name, the start page address and the settings path from the
 * installation code and the folders.
 */
#include "startup_files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "app_folder.h"
#include "settings.h"

namespace velsora {

RandomSource clockSeededRandom() {
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The engine is held through a shared_ptr, so every copy of the returned std::function draws
    // from one shared sequence.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine]() { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

bool isStartupSampleName(std::string_view name) {
    return name.size() >= 5 && name.starts_with("st") && name.ends_with(".hm");
}

std::vector<std::string> listStartupSamples(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // A folder that cannot be opened, such as a missing one, gives an empty list.
    if (ec) {
        return names;
    }
    for (const auto& entry : it) {
        std::error_code typeError;
        const std::string name = entry.path().filename().string();
        // typeError is not checked: an entry whose type cannot be read simply does not count as a
        // regular file.
        if (entry.is_regular_file(typeError) && isStartupSampleName(name)) {
            names.push_back(name);
        }
    }
    // Directory order is unspecified, so sorting makes the chosen index depend only on the random
    // number.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> pickStartupSample(std::span<const std::string> names, double random) {
    if (names.empty()) {
        return std::nullopt;
    }
    // A source that strays outside [0, 1) must still pick an existing entry.
    const double clamped = std::clamp(random, 0.0, 1.0);
    // With 3 names, 0.5 gives 1.5 and so index 1; 1.0 gives 3, which the next line lowers to the
    // last index, 2.
    auto index = static_cast<std::size_t>(clamped * static_cast<double>(names.size()));
    index = std::min(index, names.size() - 1);
    return names[index];
}

std::optional<std::string> chooseStartupSample(const std::string& folder,
                                               const RandomSource& random) {
    const auto names = listStartupSamples(folder);
    if (names.empty()) {
        return std::nullopt;
    }
    // names is known to be non-empty here, so the result always holds a name.
    auto name = pickStartupSample(names, random());
    std::string path = folder;
    // A separator is added only when one is missing. An empty folder yields the bare file name.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path + *name;
}

std::string startPageName(bool settingsFileExists, int browserStartPage) {
    // For example, (true, 2) gives "commframe.html", while (false, 2) gives "vlstop.html".
    return !settingsFileExists || browserStartPage == 1 ? "vlstop.html" : "commframe.html";
}

std::string startPageAddress(const std::string& applicationFolder, std::string_view pageName) {
    // No separator is inserted, so applicationFolder must end with '/'. For example, "/app/" gives
    // "/app/VLS01/vlstop.html".
    return applicationFolder + kInstallationCode + "/" + std::string(pageName);
}

std::string settingsPath(const std::string& applicationFolder) {
    return writableFolder(applicationFolder) + settingsFileName();
}

} // namespace velsora
