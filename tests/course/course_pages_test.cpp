// The pages of the content folder: every link and picture resolves to a file inside the folder,
// every exercise link names an exercise file of the course, and every exercise is offered on a
// list. The pane opens nothing outside the application folder, so a link that leaves the content
// folder would be a dead end for the student.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/app_folder.h"

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path& contentFolder() {
    static const fs::path folder = fs::canonical(fs::path(appFolder()) / "VLS01");
    return folder;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> pages() {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(contentFolder())) {
        if (entry.path().extension() == ".html") {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The href and src attributes of a page, in document order.
std::vector<std::string> linksOf(const std::string& html) {
    static const std::regex attribute(R"re((?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    std::vector<std::string> links;
    for (std::sregex_iterator it(html.begin(), html.end(), attribute), end; it != end; ++it) {
        links.push_back((*it)[1].str());
    }
    return links;
}

bool inside(const fs::path& path, const fs::path& folder) {
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

TEST(CoursePages, TheStartPageAndTheFramesetExist) {
    EXPECT_TRUE(fs::is_regular_file(contentFolder() / "vlstop.html"));
    const std::string frames = readText(contentFolder() / "commframe.html");
    EXPECT_NE(frames.find("name=\"Comment\""), std::string::npos);
    EXPECT_NE(frames.find("name=\"Exercises\""), std::string::npos);
}

TEST(CoursePages, EveryLinkResolvesInsideTheContentFolder) {
    const fs::path appRoot = fs::canonical(appFolder());
    std::set<std::string> linkedExercises;
    int links = 0;
    for (const fs::path& page : pages()) {
        for (const std::string& link : linksOf(readText(page))) {
            ++links;
            SCOPED_TRACE(page.filename().string() + ": " + link);
            const std::size_t marker = link.rfind("hmopen");
            if (marker != std::string::npos) {
                // The pane opens the text after the last "hmopen" relative to the application
                // folder.
                const fs::path target = appRoot / link.substr(marker + 6);
                ASSERT_TRUE(fs::is_regular_file(target));
                EXPECT_TRUE(inside(fs::canonical(target), contentFolder()));
                EXPECT_EQ(target.extension(), ".hm");
                linkedExercises.insert(target.stem().string());
                continue;
            }
            EXPECT_EQ(link.find(':'), std::string::npos)
                << "a link with a scheme leaves the folder";
            ASSERT_FALSE(link.empty());
            EXPECT_NE(link[0], '/');
            const fs::path target = page.parent_path() / link.substr(0, link.find('#'));
            ASSERT_TRUE(fs::exists(target)) << "dead link";
            EXPECT_TRUE(inside(fs::canonical(target), contentFolder()));
        }
    }
    EXPECT_GT(links, 100);

    std::set<std::string> exercises;
    for (const auto& entry : fs::directory_iterator(contentFolder() / "exercises")) {
        exercises.insert(entry.path().stem().string());
    }
    EXPECT_EQ(linkedExercises, exercises) << "every exercise is offered on a list";
}

} // namespace
} // namespace velsora::testing
