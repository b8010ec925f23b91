/*
 * Gives each test its own folder under the system temp directory, named from the process id, suite
 * name and test name, with file() building paths inside it.
 */
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace velsora::test {

// A fresh folder per test, removed afterwards, so that rendered files never collide.
class TempDirTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("velsora-midi-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
               info->name());
        // Removing first clears any folder with the same name left by an earlier run that did not
        // reach TearDown, so each test starts empty.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string file(const std::string& name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};

} // namespace velsora::test
