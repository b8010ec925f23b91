/*
 * Tests the placement of the score window and the browser, stacked in a frame measured in twips.
 * The cases cover the initial stack, scroll bars taking height from the score pane, frame resizes
 * and the browser page placement. FullScreenAnimation and FlipAnimation are built from a layout,
 * and each step() call changes that layout in place and returns true on the final step. runToEnd
 * repeats step() and counts the calls, so the tests can check the intermediate positions and the
 * step counts.
 */
#include <gtest/gtest.h>

#include "shell/pane_layout.h"

namespace velsora {
namespace {

// A frame 15000 twips wide and 11100 high: the browser starts 5200 high below the score window.
PaneLayout frame() {
    return initialPaneLayout(15000, 11100);
}

// The call that returns true is counted too, so an animation that ends on its first step gives 1.
// The loop stops with a failure at 1000 calls.
template <typename Animation> int runToEnd(const Animation& animation, PaneLayout& layout) {
    int steps = 1;
    while (!animation.step(layout)) {
        ++steps;
        EXPECT_LT(steps, 1000) << "the animation must converge";
        if (steps >= 1000) {
            break;
        }
    }
    return steps;
}

// Score pane 5000 high at the top, browser directly below it. The browser takes the rest less 900:
// 11100 − 5000 − 900 = 5200. The pane width is 15000 less 200.
TEST(PaneLayout, InitialStack) {
    const PaneLayout layout = frame();
    EXPECT_EQ(layout.scoreTop, 0);
    EXPECT_EQ(layout.scoreHeight, 5000);
    EXPECT_EQ(layout.browserTop, 5000);
    EXPECT_EQ(layout.browserHeight, 11100 - 5000 - 900);
    EXPECT_EQ(layout.paneWidth(), 14800);
    EXPECT_FALSE(isFullScreen(layout));
}

// Hiding the tool bar moves its height from the score pane to the browser: the score goes 5000 →
// 4350 and the browser 5200 → 5850. Showing it again restores the initial stack exactly.
TEST(PaneLayout, BarsMoveHeightBetweenPanes) {
    PaneLayout layout = frame();
    resizeForScoreBar(layout, false, kToolBarHeight);
    EXPECT_EQ(layout.scoreHeight, 4350);
    EXPECT_EQ(layout.browserTop, 4350);
    EXPECT_EQ(layout.browserHeight, 5850);
    resizeForScoreBar(layout, true, kToolBarHeight);
    EXPECT_EQ(layout, frame());

    // With the browser on top the score window stays directly below it.
    layout.browserOnTop = true;
    restack(layout);
    resizeForScoreBar(layout, false, kStatusBarHeight);
    EXPECT_EQ(layout.browserTop, 0);
    EXPECT_EQ(layout.scoreTop, layout.browserHeight);
    EXPECT_EQ(layout.browserHeight, 5500);
}

// Each step raises the browser top by 800 while its bottom stays put: 5000 → 4200, height 11100 −
// 4200 − 900 = 6000. After the manual first step, runToEnd goes through 3400, 2600, 1800, 1000,
// 200 and finally 0, which is 6 steps. The browser then fills 11100 − 900 = 10200.
TEST(PaneLayout, FullScreenStepsSnapToTheTarget) {
    PaneLayout layout = frame();
    const FullScreenAnimation enter(layout);
    ASSERT_TRUE(enter.entering());
    ASSERT_FALSE(enter.step(layout));
    EXPECT_EQ(layout.browserTop, 4200);
    EXPECT_EQ(layout.browserHeight, 11100 - 4200 - 900);
    // 5000 is not a multiple of 800: the last step lands on 0 exactly.
    EXPECT_EQ(runToEnd(enter, layout), 6);
    EXPECT_EQ(layout.browserTop, 0);
    EXPECT_EQ(layout.browserHeight, 10200);
    EXPECT_TRUE(isFullScreen(layout));

    const FullScreenAnimation leave(layout);
    EXPECT_FALSE(leave.entering());
    runToEnd(leave, layout);
    EXPECT_EQ(layout, frame());
}

// Leaving full screen restores the flipped layout, browserOnTop included, not the initial one.
TEST(PaneLayout, FullScreenWithTheBrowserOnTopConverges) {
    PaneLayout layout = frame();
    const FlipAnimation flip(layout);
    runToEnd(flip, layout);
    const PaneLayout flipped = layout;

    const FullScreenAnimation enter(layout);
    ASSERT_TRUE(enter.entering());
    runToEnd(enter, layout);
    EXPECT_EQ(layout.browserTop, 0);
    EXPECT_EQ(layout.browserHeight, 10200);

    const FullScreenAnimation leave(layout);
    ASSERT_FALSE(leave.entering());
    runToEnd(leave, layout);
    EXPECT_EQ(layout, flipped);
}

// A browser already taller than its initial 5200 makes the new animation choose leaving.
TEST(PaneLayout, EnteringWhenTheBrowserIsAlreadyTallLeaves) {
    PaneLayout layout = frame();
    layout.browserHeight = 6200;
    EXPECT_FALSE(FullScreenAnimation(layout).entering());
}

// The constructor toggles browserOnTop before any step. Each step moves the browser up 400 and the
// score down 400, and the last step snaps to browser top 0 and score top 5200.
TEST(PaneLayout, FlipMovesBothPanesBy400AndSnaps) {
    PaneLayout layout = frame();
    const FlipAnimation flip(layout);
    EXPECT_TRUE(layout.browserOnTop);
    ASSERT_FALSE(flip.step(layout));
    EXPECT_EQ(layout.browserTop, 4600);
    EXPECT_EQ(layout.scoreTop, 400);
    runToEnd(flip, layout);
    EXPECT_EQ(layout.browserTop, 0);
    EXPECT_EQ(layout.scoreTop, 5200);

    const FlipAnimation back(layout);
    EXPECT_FALSE(layout.browserOnTop);
    ASSERT_FALSE(back.step(layout));
    EXPECT_EQ(layout.browserTop, 400);
    EXPECT_EQ(layout.scoreTop, 4800);
    runToEnd(back, layout);
    EXPECT_EQ(layout, frame());
}

// A resize keeps the score pane at 5000 and gives the browser the rest: 15000 − 5000 − 900 = 9100.
// In full screen the browser keeps filling the frame: 12000 − 900 = 11100.
TEST(PaneLayout, ResizeKeepsThePanesFilling) {
    PaneLayout layout = frame();
    resizeFrame(layout, 20000, 15000);
    EXPECT_EQ(layout.scoreHeight, 5000);
    EXPECT_EQ(layout.browserHeight, 15000 - 5000 - 900);
    EXPECT_EQ(layout.paneWidth(), 19800);

    const FullScreenAnimation enter(layout);
    runToEnd(enter, layout);
    resizeFrame(layout, 20000, 12000);
    EXPECT_TRUE(isFullScreen(layout));
    EXPECT_EQ(layout.browserHeight, 11100);
}

// The second value is the height left below the first, less 100: 6000 − 450 − 100 = 5450, and 6000
// − 0 − 100 = 5900.
TEST(PaneLayout, BrowserToolbarPlacement) {
    EXPECT_EQ(browserPagePlacement(true, 450, 6000), (BrowserPagePlacement{450, 5450, 1}));
    EXPECT_EQ(browserPagePlacement(false, 450, 6000), (BrowserPagePlacement{0, 5900, 2}));
}

} // namespace
} // namespace velsora
