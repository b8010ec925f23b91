/*
 * Works out the folders the program reads from and writes to: the executable's own folder, the
 * user's XDG configuration and data folders, and a writable folder that falls back from the first
 * to the configuration folder. Each result ends in '/' or is empty, so callers append file names
 * directly and treat empty as unknown.
 */
#include "app_folder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace velsora {
namespace {

// Appends '/' only when it is missing: "/a" becomes "/a/", "/a/" stays as it is, and an empty
// string becomes "/".
std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string homeFolder() {
    // A HOME that is set but empty counts as unset, so the password database entry for the real
    // user id is tried next.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid());
        entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

// $variable/velsora/ when the variable holds an absolute path, otherwise ~/fallback/velsora/.
std::string xdgFolder(const char* variable, const char* homeRelativeFallback) {
    std::string base;
    // A relative value is ignored like an unset one; with XDG_CONFIG_HOME unset and HOME=/home/u,
    // the configuration folder is "/home/u/.config/velsora/".
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        base = value;
    } else {
        const std::string home = homeFolder();
        if (home.empty()) {
            return {};
        }
        base = withTrailingSlash(home) + homeRelativeFallback;
    }
    return withTrailingSlash(base) + "velsora/";
}

} // namespace

std::string appFolder() {
    std::error_code ec;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !executable.has_parent_path()) {
        return {};
    }
    return withTrailingSlash(executable.parent_path().string());
}

std::string userConfigFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string userDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string writableFolder(const std::string& applicationFolder) {
    if (!applicationFolder.empty() && ::access(applicationFolder.c_str(), W_OK) == 0) {
        return withTrailingSlash(applicationFolder);
    }
    const std::string folder = userConfigFolder();
    if (!folder.empty()) {
        std::error_code ec;
        // A failure to create the folder is ignored, and the path is returned either way.
        std::filesystem::create_directories(folder, ec);
    }
    return folder;
}

} // namespace velsora
