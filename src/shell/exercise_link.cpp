/*
 * Recognises exercise links among browser navigations, extracts the path they carry and confines
 * that path to the application folder. confinedExercisePath first refuses paths that are empty,
 * absolute or contain "..". It then resolves the joined path through existing links and checks it
 * against the resolved folder.
 */
#include "exercise_link.h"

#include <filesystem>

namespace velsora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExerciseSuffix = ".hm";
constexpr std::string_view kOpenMarker = "hmopen";

bool lexicallyInside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    // A result starting with ".." lies outside folder, and an empty result means the two paths
    // cannot be related. The folder itself gives "." and counts as inside.
    return !relative.empty() && *relative.begin() != "..";
}

Error refused(std::string_view linkPath) {
    return Error{"この課題へのリンクはアプリケーションのフォルダーの外を指しているため、開くことが"
                 "できません。\n" +
                 std::string(linkPath)};
}

} // namespace

bool isExerciseLink(std::string_view address) {
    return address.ends_with(kExerciseSuffix);
}

std::string exerciseLinkPath(std::string_view address) {
    const std::size_t marker = address.rfind(kOpenMarker);
    if (marker == std::string_view::npos) {
        // With no marker, the first five characters are dropped; a shorter address gives an empty
        // path.
        return std::string(address.substr(std::min<std::size_t>(5, address.size())));
    }
    return std::string(address.substr(marker + kOpenMarker.size()));
}

Result<std::string> confinedExercisePath(const std::string& applicationFolder,
                                         std::string_view linkPath) {
    const fs::path relative{std::string(linkPath)};
    if (linkPath.empty() || relative.is_absolute()) {
        return refused(linkPath);
    }
    for (const fs::path& part : relative) {
        if (part == "..") {
            return refused(linkPath);
        }
    }
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(applicationFolder), ec);
    if (ec) {
        return refused(linkPath);
    }
    const fs::path joined = fs::path(applicationFolder) / relative;
    // weakly_canonical follows every link that exists on the way, so a linked file or folder
    // that leads out of the application folder is caught as well.
    const fs::path resolved = fs::weakly_canonical(joined, ec);
    if (ec || !lexicallyInside(resolved, folder)) {
        return refused(linkPath);
    }
    // The returned path is the folder string followed by the link path as written, not the
    // resolved path.
    return applicationFolder + std::string(linkPath);
}

} // namespace velsora
