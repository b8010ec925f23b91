/*
 * Drives the whole application through its real main frame to check the score zoom end to end. Key
 * presses and the fit command change the editor widget's scale factor, the score window's height
 * follows that factor, and the browser pane below gives up room or keeps it. Each test starts an
 * Application from a ShellHarness whose preferences path points into a temporary folder, so a zoom
 * stored by one instance is read by the next start. The frame must be active before keys are
 * typed, because the keys are sent to its window handle.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/preferences.h"
#include "editor/ui/score_editor_widget.h"
#include "shell/pane_layout.h"
#include "shell/score_zoom.h"
#include "shell/ui/application.h"
#include "shell/ui/browser_pane.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/score_editor.h"
#include "shell/ui/score_window.h"
#include "shell_fixture.h"

namespace velsora {
namespace {

using namespace velsora::testing;
using C = Command;

// The application in a frame as large as a maximised window on a 1600 x 1000 screen, with its
// options file in the test's folder.
class ScoreZoomFlowTest : public ::testing::Test {
protected:
    // Loads stored preferences before the Application is built, so a restart sees what an earlier
    // instance saved; a failed load keeps the harness defaults. The resize and activation come
    // after start() because the fitting zoom depends on the frame's height and key clicks go to
    // the active window.
    void start(ShellHarness& harness) {
        harness.state.preferencesPath = preferencesPath;
        if (auto stored = loadPreferences(preferencesPath); stored.ok()) {
            harness.state.preferences = *stored;
        }
        app = std::make_unique<Application>(harness.state, harness.services);
        ASSERT_TRUE(app->start());
        frame().resize(1600, 960);
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }
    MainFrame& frame() { return app->frame(); }
    // Factor of the editor widget's scale, where 1 is 100 %.
    double zoom() { return frame().scoreWindow().editor().widget().scale().factor(); }
    int scoreWindowHeight() { return frame().scoreWindow().height(); }
    // Defaults to Ctrl, so type(Qt::Key_Plus) sends Ctrl+Plus.
    void type(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(frame().windowHandle(), key, mods);
    }

    ShellHarness h;
    // Initialised from h, which is declared just above; members initialise in declaration order,
    // so this order matters.
    std::string preferencesPath = h.folder.file("config/preferences.conf");
    std::unique_ptr<Application> app;
};

TEST_F(ScoreZoomFlowTest, TheKeysZoomAndTheScoreWindowGrowsWithTheScore) {
    start(h);
    const int fullSize = scoreWindowHeight();
    // Each zoom-in moves one step up: from 1 to 1.25, then to 1.5.
    type(Qt::Key_Plus);
    // Where "+" is a shifted key, the shift comes along.
    type(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(zoom(), 1.5);
    // The strip of 250 pixels grows by half; the browser pane gives the room.
    EXPECT_EQ(scoreWindowHeight(), fullSize + 125);
    // No gap between the panes: the browser pane begins on the row after the score window's last
    // row.
    EXPECT_EQ(frame().browserPane().geometry().top(),
              frame().scoreWindow().geometry().bottom() + 1);
    // Zoom-out goes one step down, from 1.5 to 1.25; Ctrl+0 returns to 1 and to the starting
    // height.
    type(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(zoom(), 1.25);
    type(Qt::Key_0);
    EXPECT_DOUBLE_EQ(zoom(), 1);
    EXPECT_EQ(scoreWindowHeight(), fullSize);
}

TEST_F(ScoreZoomFlowTest, FittingFillsTheWindowsHeightAndCtrlZeroEndsIt) {
    start(h);
    const int fullSize = scoreWindowHeight();
    // Fit is a checkable command, and turning it on ticks its menu item.
    frame().runCommand(C::FitToWindow);
    EXPECT_TRUE(h.state.menus.checked(C::FitToWindow));
    // The browser pane keeps its 200 pixels; the score takes the rest.
    EXPECT_NEAR(frame().browserPane().height(), twipsToPixels(kBrowserRoomTwips), 1);
    EXPECT_GT(zoom(), 2);
    // The growth is the strip's 250 pixels times the factor above 1, rounded; a zoom of 2.4, for
    // example, adds 1.4 x 250 = 350 pixels.
    EXPECT_EQ(scoreWindowHeight(), fullSize + static_cast<int>(std::lround((zoom() - 1) * 250)));

    // A smaller window fits a smaller score.
    const double large = zoom();
    // The resize alone recomputes the fitting zoom, with no further command.
    frame().resize(1600, 700);
    EXPECT_LT(zoom(), large);
    EXPECT_NEAR(frame().browserPane().height(), twipsToPixels(kBrowserRoomTwips), 1);

    // Ctrl+0 ends fitting as well as resetting the factor.
    type(Qt::Key_0);
    EXPECT_DOUBLE_EQ(zoom(), 1);
    EXPECT_FALSE(h.state.menus.checked(C::FitToWindow));
    EXPECT_EQ(scoreWindowHeight(), fullSize);
}

TEST_F(ScoreZoomFlowTest, TheZoomSurvivesARestartThroughThePreferences) {
    start(h);
    type(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(zoom(), 1.25);
    // The preferences are read back after the application is destroyed; the zoom is stored as a
    // percentage, so 1.25 becomes 125, and fitting is stored as off.
    app.reset();
    auto stored = loadPreferences(preferencesPath);
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored->scoreZoomPercent, 125);
    EXPECT_FALSE(stored->scoreZoomFit);

    // The new harness has its own temporary folder, but preferencesPath still points into h's
    // folder, so the stored zoom carries over to this start.
    ShellHarness again;
    start(again);
    EXPECT_DOUBLE_EQ(zoom(), 1.25);
    // Fitting is stored too, so the third start opens fitted, with its tick set.
    frame().runCommand(C::FitToWindow);
    app.reset();

    ShellHarness third;
    start(third);
    EXPECT_TRUE(third.state.menus.checked(C::FitToWindow));
    EXPECT_GT(zoom(), 2);
}

} // namespace
} // namespace velsora
