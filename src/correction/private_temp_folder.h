#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace velsora {

// A folder only this process uses for the generator's temporary files, created under $TMPDIR
// (or /tmp) and removed with everything in it when the object goes away.
class PrivateTempFolder {
public:
    static Result<PrivateTempFolder> create();

    PrivateTempFolder(PrivateTempFolder&& other) noexcept;
    PrivateTempFolder& operator=(PrivateTempFolder&& other) noexcept;
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;
    ~PrivateTempFolder();

    const std::string& path() const { return m_path; }
    std::string file(std::string_view name) const { return m_path + "/" + std::string(name); }

private:
    explicit PrivateTempFolder(std::string path) : m_path(std::move(path)) {}
    void remove();

    std::string m_path;
};

} // namespace velsora
