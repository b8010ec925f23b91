/*
 * Creates a uniquely named folder through mkdtemp and owns it; the move operations hand the path
 * over and empty the source, so only the current owner removes the folder and its contents when
 * destroyed or overwritten.
 */
#include "private_temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace velsora {

Result<PrivateTempFolder> PrivateTempFolder::create() {
    const char* base = std::getenv("TMPDIR");
    // TMPDIR is used only when it is an absolute path; otherwise the folder goes under /tmp.
    std::string pattern = (base != nullptr && base[0] == '/') ? base : "/tmp";
    if (pattern.back() != '/') {
        pattern += '/';
    }
    pattern += "velsora-XXXXXX";
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        return Error{"cannot create a temporary folder " + pattern + ": " + std::strerror(errno),
                     0};
    }
    return PrivateTempFolder(std::string(name.data()));
}

PrivateTempFolder::PrivateTempFolder(PrivateTempFolder&& other) noexcept
    : m_path(std::move(other.m_path)) {
    other.m_path.clear();
}

PrivateTempFolder& PrivateTempFolder::operator=(PrivateTempFolder&& other) noexcept {
    if (this != &other) {
        remove();
        m_path = std::move(other.m_path);
        other.m_path.clear();
    }
    return *this;
}

PrivateTempFolder::~PrivateTempFolder() {
    remove();
}

void PrivateTempFolder::remove() {
    if (!m_path.empty()) {
        std::error_code ignored;
        // Errors are ignored and the path is cleared either way, so a second call does nothing.
        std::filesystem::remove_all(m_path, ignored);
        m_path.clear();
    }
}

} // namespace velsora
