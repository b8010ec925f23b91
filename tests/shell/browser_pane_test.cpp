// The browser pane in the real web engine (offscreen) with the course pages: a followed exercise
// link opens the exercise, a link that leaves the application folder opens nothing, frame
// addresses come from the injected script, and clean answers are marked on the lists.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QThread>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "core/settings.h"
#include "shell/course_progress.h"
#include "shell/ui/application.h"
#include "shell/ui/browser_pane.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/score_window.h"
#include "shell_fixture.h"
#include "support/wait_for.h"

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

class BrowserPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The course pages and exercises as the build installs them.
        fs::copy(fs::path(VELSORA_TEST_DATA_DIR) / kInstallationCode,
                 fs::path(h.folder.path()) / kInstallationCode, fs::copy_options::recursive);
        // The course marks go to a data folder of this test.
        userData = h.folder.file("userdata");
        ::setenv("XDG_DATA_HOME", userData.c_str(), 1);
        app = std::make_unique<Application>(h.state, h.services);
        ASSERT_TRUE(app->start());
        ASSERT_TRUE(waitFor([this] { return loaded() && !pane().isBusy(); }));
    }
    void TearDown() override {
        app.reset();
        ::unsetenv("XDG_DATA_HOME");
    }

    BrowserPane& pane() { return app->frame().browserPane(); }
    bool loaded() { return !pane().view()->url().isEmpty(); }

    // Shows a page of the content folder and waits until it has loaded.
    void show(const std::string& page) {
        pane().navigate(h.folder.path() + kInstallationCode + "/" + page);
        ASSERT_TRUE(waitFor([this, page] {
            return pane().view()->url().toString().endsWith(QString::fromStdString(page)) &&
                   !pane().isBusy();
        }));
    }

    // Runs a script in the main frame and returns its result.
    QVariant evaluate(const QString& script) {
        QVariant result;
        bool done = false;
        pane().view()->page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(waitFor([&done] { return done; }));
        return result;
    }

    ShellHarness h;
    std::string userData;
    std::unique_ptr<Application> app;
};

TEST_F(BrowserPaneTest, StartsOnTheStartPage) {
    EXPECT_TRUE(pane().view()->url().toString().endsWith("VLS01/vlstop.html"));
    EXPECT_EQ(evaluate("document.title").toString(), "はじめに");
    EXPECT_EQ(pane().frameAddress(BrowserFrame::Main),
              pane().view()->url().toString().toStdString());
}

TEST_F(BrowserPaneTest, AFollowedExerciseLinkOpensTheExercise) {
    show("lesson01_list.html");
    evaluate("document.querySelector('a.exercise').click(); true");
    ASSERT_TRUE(waitFor([this] { return h.state.document.header.exerciseId == "L01-01"; }));
    EXPECT_EQ(h.state.document.documentPath,
              h.folder.path() + kInstallationCode + "/exercises/L01-01.hm");
    EXPECT_TRUE(h.state.pendingCommand.isNone());
    // The browser stayed on the list: the link was not followed as a page.
    EXPECT_TRUE(pane().view()->url().toString().endsWith("lesson01_list.html"));
}

TEST_F(BrowserPaneTest, ALinkOutOfTheApplicationFolderOpensNothing) {
    show("lesson01_list.html");
    const std::string before = h.state.document.header.exerciseId;
    evaluate("const a = document.createElement('a'); a.href = 'hmopen../../secret.hm';"
             "document.body.append(a); a.click(); true");
    ASSERT_TRUE(waitFor([this] { return !h.presenter.shown.empty(); }));
    EXPECT_NE(h.presenter.shown.back().text.find("開くことができません"), std::string::npos);
    EXPECT_EQ(h.state.document.header.exerciseId, before);
    EXPECT_FALSE(h.state.pendingCommand.isPath());
}

TEST_F(BrowserPaneTest, FrameAddressesComeFromTheFramesNames) {
    show("lesson02.html");
    ASSERT_TRUE(waitFor([this] {
        return !pane().frameAddress(BrowserFrame::Exercises).empty() &&
               !pane().frameAddress(BrowserFrame::Comment).empty();
    }));
    EXPECT_TRUE(pane().frameAddress(BrowserFrame::Comment).ends_with("lesson02_text.html"));
    EXPECT_TRUE(pane().frameAddress(BrowserFrame::Exercises).ends_with("lesson02_list.html"));
    EXPECT_TRUE(pane().frameAddress(BrowserFrame::Main).ends_with("lesson02.html"));
}

TEST_F(BrowserPaneTest, CleanAnswersAreMarkedAndTheStartPageOffersTheNext) {
    show("lesson01_list.html");
    evaluate("document.querySelectorAll('a.exercise')[1].click(); true");
    ASSERT_TRUE(waitFor([this] { return h.state.document.header.exerciseId == "L01-02"; }));
    // What a clean correction records, then the pane's refresh.
    CourseProgress marks(courseExerciseIds(h.folder.path() + "VLS01/exercises"),
                         userData + "/velsora/course-marks.txt");
    EXPECT_EQ(marks.nextExercise(), "L01-02") << "the opened exercise was recorded";

    app.reset();
    {
        CourseProgress record(marks.courseOrder(), userData + "/velsora/course-marks.txt");
        ASSERT_TRUE(record.recordClean("L01-02").ok());
    }
    app = std::make_unique<Application>(h.state, h.services);
    ASSERT_TRUE(app->start());
    ASSERT_TRUE(waitFor([this] { return loaded() && !pane().isBusy(); }));
    ASSERT_TRUE(waitFor(
        [this] { return evaluate("!document.getElementById('continue').hidden").toBool(); }));
    EXPECT_TRUE(evaluate("document.querySelector('#continue a').href")
                    .toString()
                    .endsWith("hmopenVLS01/exercises/L01-03.hm"));
    show("lesson01_list.html");
    EXPECT_EQ(evaluate("Array.from(document.querySelectorAll('a.done')).map(a => "
                       "a.getAttribute('href')).join()")
                  .toString(),
              "hmopenVLS01/exercises/L01-02.hm");
}

} // namespace
} // namespace velsora::testing
