/*
 * Tests how start-up files are found. It checks which names count as start-up samples, how a
 * random value in [0, 1) picks one, which start page the settings select, and where the settings
 * file lives. A sample path comes from listing the folder's matching names in order and indexing
 * by the random value. The settings go in the application folder when it can be written, and
 * otherwise in a velsora folder under the user's configuration home.
 */
#include "core/startup_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/app_folder.h"
#include "core/settings.h"
#include "support/temp_folder.h"

namespace velsora {
namespace {

namespace fs = std::filesystem;

class StartupFolder : public testing::TempFolderTest {
protected:
    // Creates or overwrites a one-byte file in the temporary folder.
    void touch(const std::string& name) { std::ofstream(file(name)) << "x"; }
    // Gives the folder path ending in a slash, the form the functions under test take and return.
    std::string dir() const { return folder.withSlash(); }
};

// A name must start with lower-case "st" and end exactly in ".hm". "st.hm" shows nothing is needed
// between them, while "s.hm" and "sthm" lack one of the parts.
TEST(StartupSampleName, MatchesStStarHmCaseSensitively) {
    const struct {
        const char* name;
        bool matches;
    } cases[] = {
        {"st01.hm", true},  {"st.hm", true},        {"stage.hm", true},  {"St01.hm", false},
        {"st01.HM", false}, {"st01.hmx", false},    {"xst01.hm", false}, {"sthm", false},
        {"s.hm", false},    {"st01.hm.bak", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isStartupSampleName(c.name), c.matches) << c.name;
    }
}

TEST(PickStartupSample, IndexIsTheIntegerPartOfRandomTimesCount) {
    const std::vector<std::string> names{"st1.hm", "st2.hm", "st3.hm"};
    // The index is floor(random × 3). 0.3333 gives 0.9999, so index 0. 0.34 gives 1.02, so index
    // 1. 0.6667 gives 2.0001, so index 2.
    EXPECT_EQ(pickStartupSample(names, 0.0), "st1.hm");
    EXPECT_EQ(pickStartupSample(names, 0.3333), "st1.hm");
    EXPECT_EQ(pickStartupSample(names, 0.34), "st2.hm");
    EXPECT_EQ(pickStartupSample(names, 0.6667), "st3.hm");
    EXPECT_EQ(pickStartupSample(names, 0.999999), "st3.hm");
    // A faulty source never picks outside the list.
    EXPECT_EQ(pickStartupSample(names, 1.0), "st3.hm");
    EXPECT_EQ(pickStartupSample(names, -0.5), "st1.hm");
    // An empty list gives no pick.
    EXPECT_EQ(pickStartupSample({}, 0.5), std::nullopt);
}

TEST_F(StartupFolder, ChoosesOnlyAmongStartupSamples) {
    // The folder is still empty, so there is no sample.
    EXPECT_EQ(chooseStartupSample(dir(), [] { return 0.5; }), std::nullopt);
    touch("st02.hm");
    touch("st01.hm");
    touch("ST03.hm");
    touch("answer.hm");
    // A folder with a matching name is not listed, and neither are ST03.hm (upper case) nor
    // answer.hm.
    fs::create_directory(folder.path() / "st04.hm");
    // Names come back in order although st02.hm was created first.
    EXPECT_EQ(listStartupSamples(dir()), (std::vector<std::string>{"st01.hm", "st02.hm"}));
    // 0.1 × 2 = 0.2 picks index 0 and 0.9 × 2 = 1.8 picks index 1. The result is the full path,
    // not the bare name.
    EXPECT_EQ(chooseStartupSample(dir(), [] { return 0.1; }), dir() + "st01.hm");
    EXPECT_EQ(chooseStartupSample(dir(), [] { return 0.9; }), dir() + "st02.hm");
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(listStartupSamples(dir() + "missing/").empty());
}

TEST(ClockSeededRandom, StaysInTheUnitInterval) {
    // All 1000 draws must lie in [0, 1), the range pickStartupSample is fed.
    auto random = clockSeededRandom();
    for (int i = 0; i < 1000; ++i) {
        const double value = random();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

TEST(StartPage, TopPageUnlessTheSettingsAskForTheFrameset) {
    // When the first argument is false the top page is used whatever the second. When it is true,
    // only 1 keeps the top page, and both 2 and 0 give the frameset.
    EXPECT_EQ(startPageName(false, 2), "vlstop.html");
    EXPECT_EQ(startPageName(true, 1), "vlstop.html");
    EXPECT_EQ(startPageName(true, 2), "commframe.html");
    EXPECT_EQ(startPageName(true, 0), "commframe.html");
    // The page sits in a subfolder named by kInstallationCode under the given folder.
    EXPECT_EQ(startPageAddress("/opt/velsora/", "vlstop.html"),
              std::string("/opt/velsora/") + kInstallationCode + "/vlstop.html");
}

TEST(AppFolder, IsTheFolderOfTheRunningExecutable) {
    const std::string folder = appFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // The path ends in exactly one slash, not two.
    EXPECT_NE(folder[folder.size() - 2], '/');
    // The tests run from the application folder, beside the data files.
    EXPECT_TRUE(fs::exists(folder + "Chord2.crd"));
}

TEST_F(StartupFolder, WritableApplicationFolderHoldsTheSettings) {
    EXPECT_EQ(writableFolder(dir()), dir());
    // A path without a trailing slash comes back with one added.
    EXPECT_EQ(writableFolder(folder.path().string()), dir());
    EXPECT_EQ(settingsPath(dir()), dir() + settingsFileName());
}

TEST_F(StartupFolder, UnwritableApplicationFolderFallsBackToTheUserConfigFolder) {
    // A folder that does not exist cannot be written even with administrator rights.
    const std::string appDir = dir() + "missing/";
    const fs::path configHome = folder.path() / "config";
    // The old value is saved so it can be put back afterwards instead of leaking into later tests.
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string savedValue = saved != nullptr ? saved : "";
    ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    const std::string expected = configHome.string() + "/velsora/";
    // The fallback is XDG_CONFIG_HOME plus "velsora/", and writableFolder creates that folder.
    EXPECT_EQ(writableFolder(appDir), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(settingsPath(appDir), expected + settingsFileName());

    // A relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(userConfigFolder().find("relative"), std::string::npos);
    EXPECT_TRUE(userConfigFolder().ends_with("/.config/velsora/"));
    // Restores the variable, or removes it if it was not set before.
    if (saved != nullptr) {
        ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
} // namespace velsora
