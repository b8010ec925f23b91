#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace velsora::testing {

// A private folder of its own under the system's temporary folder, removed with everything in it
// when the object goes; tests running side by side never share a file.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The folder with a trailing '/', as the application folder is passed around.
    std::string withSlash() const { return m_path.string() + "/"; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// A test that works in a temporary folder of its own.
class TempFolderTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return folder.file(name); }

    TempFolder folder;
};

} // namespace velsora::testing
