// The browser pane's rules without a browser: which addresses are exercise links, the path a link
// carries, the confinement to the application folder, the frame addresses and the visited list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/browser_addresses.h"
#include "shell/exercise_link.h"
#include "support/temp_folder.h"

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

// isExerciseLink needs the lower-case ".hm" as the very last characters of the address, so an
// upper-case suffix or a fragment after it fails, and so does a page with another extension.
TEST(ExerciseLink, OnlyTheLowerCaseSuffixMakesAnExerciseLink) {
    EXPECT_TRUE(isExerciseLink("file:///app/VLS01/hmopenVLS01/exercises/L01-01.hm"));
    EXPECT_FALSE(isExerciseLink("file:///app/VLS01/hmopenVLS01/exercises/L01-01.HM"));
    EXPECT_FALSE(isExerciseLink("file:///app/VLS01/lesson01.html"));
    EXPECT_FALSE(isExerciseLink("file:///app/a.hm#top"));
}

// exerciseLinkPath keeps the text after the last "hmopen" marker. In the second case, "hmopenx/"
// is dropped because only the later marker counts. "a.hm" has no sixth character, so its path is
// empty.
TEST(ExerciseLink, PathIsTheTextAfterTheLastMarker) {
    struct Case {
        const char* address;
        const char* path;
    };
    const Case cases[] = {
        {"file:///app/VLS01/hmopenVLS01/exercises/L01-01.hm", "VLS01/exercises/L01-01.hm"},
        {"file:///a/hmopenx/hmopenVLS01/b.hm", "VLS01/b.hm"},
        // Without the marker the address counts from its sixth character.
        {"file:///app/b.hm", "///app/b.hm"},
        {"a.hm", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exerciseLinkPath(c.address), c.path) << c.address;
    }
}

// Builds an "app" folder holding one exercise, and puts secret.hm one level above it, outside the
// folder the tests confine to.
class ConfinedExercisePath : public TempFolderTest {
protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "app/VLS01/exercises");
        std::ofstream(folder.path() / "app/VLS01/exercises/L01-01.hm") << "x";
        std::ofstream(folder.path() / "secret.hm") << "x";
        // The trailing slash lets a relative path be appended directly, which gives the exact
        // string the accepting test expects.
        app = folder.withSlash() + "app/";
    }
    std::string app;
};

// An accepted path comes back as the application folder followed by the relative path, unchanged.
TEST_F(ConfinedExercisePath, AcceptsFilesInsideTheApplicationFolder) {
    auto path = confinedExercisePath(app, "VLS01/exercises/L01-01.hm");
    ASSERT_TRUE(path.ok());
    EXPECT_EQ(*path, app + "VLS01/exercises/L01-01.hm");
    // A missing file is left to the loader, which reports it.
    EXPECT_TRUE(confinedExercisePath(app, "VLS01/exercises/none.hm").ok());
}

TEST_F(ConfinedExercisePath, RefusesPathsThatLeaveTheFolder) {
    // Both links lie inside "app" by name but lead out of it. "out" points back at the temporary
    // root and "linked.hm" points at secret.hm, so a purely textual check would let them pass. The
    // test expects them refused, together with parent steps, an absolute path and the empty path.
    fs::create_directory_symlink(folder.path(), folder.path() / "app/out");
    fs::create_symlink(folder.path() / "secret.hm", folder.path() / "app/VLS01/linked.hm");
    for (const char* path : {"../secret.hm", "VLS01/../../secret.hm", "/etc/passwd.hm",
                             "out/secret.hm", "VLS01/linked.hm", ""}) {
        auto result = confinedExercisePath(app, path);
        ASSERT_FALSE(result.ok()) << path;
        // Every refusal must carry this phrase in its message; std::string::find compares the
        // UTF-8 bytes.
        EXPECT_NE(result.error().message.find("開くことができません"), std::string::npos);
    }
}

// An empty frame name records the main window. Frame names match case-sensitively, so "comment" is
// ignored like "Other", and only "Comment" and "Exercises" are kept.
TEST(FrameAddresses, KeepsTheMainWindowAndTheTwoCourseFrames) {
    FrameAddresses addresses;
    addresses.record("", "top.html");
    addresses.record("Comment", "text.html");
    addresses.record("Exercises", "list.html");
    addresses.record("Other", "other.html");
    addresses.record("comment", "lower.html");
    EXPECT_EQ(addresses.address(BrowserFrame::Main), "top.html");
    EXPECT_EQ(addresses.address(BrowserFrame::Comment), "text.html");
    EXPECT_EQ(addresses.address(BrowserFrame::Exercises), "list.html");
    // A page without frames leaves the frames' addresses as they were.
    addresses.record("", "vlstop.html");
    EXPECT_EQ(addresses.address(BrowserFrame::Comment), "text.html");
}

TEST(BrowserHome, TheStoredAddressWithoutItsVersionOrTheMakersPage) {
    EXPECT_EQ(browserHomeAddress("", "/app/VLS01/about.html"), "/app/VLS01/about.html");
    EXPECT_EQ(browserHomeAddress("0102file:///course/index.html", "about"),
              "file:///course/index.html");
    EXPECT_EQ(browserHomeAddress("010", "about"), "");
}

// The address goes to the front and an earlier equal entry is removed: {"a","b","c"} with "c"
// gives {"c","a","b"}. The comparison is case-sensitive, so "B" stays next to "b".
TEST(VisitedAddresses, TheCurrentLocationMovesToTheTop) {
    using List = std::vector<std::string>;
    EXPECT_EQ(withVisitedAddress({}, "a"), List{"a"});
    EXPECT_EQ(withVisitedAddress({"a", "b", "c"}, "c"), (List{"c", "a", "b"}));
    EXPECT_EQ(withVisitedAddress({"a", "B"}, "b"), (List{"b", "a", "B"}));
}

} // namespace
} // namespace velsora::testing
