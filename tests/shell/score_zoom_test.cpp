#include <gtest/gtest.h>

#include "shell/score_zoom.h"

namespace velsora {
namespace {

constexpr int kStrip = 3750;

TEST(ScoreZoomTest, StepsGoFromTheZoomShownToTheNextStepAndStopAtTheEnds) {
    struct Case {
        double shown;
        double above;
        double below;
    };
    for (Case c : {Case{1, 1.25, 0.75}, Case{1.37, 1.5, 1.25}, Case{0.5, 0.75, 0.5}, Case{4, 4, 3},
                   Case{1.498, 2, 1.25}}) {
        EXPECT_DOUBLE_EQ(zoomStepAbove(c.shown), c.above) << c.shown;
        EXPECT_DOUBLE_EQ(zoomStepBelow(c.shown), c.below) << c.shown;
    }
}

TEST(ScoreZoomTest, FittingGivesTheScoreWhatTheBrowserPaneCanSpare) {
    // A frame 15000 twips high leaves 14100 to the panes; at 100 % the score window takes 5000
    // and the browser must keep 3000, so the strip may grow by 6100.
    PaneLayout layout = initialPaneLayout(24000, 15000);
    EXPECT_DOUBLE_EQ(fittingZoom(layout, 0, kStrip), 1 + 6100.0 / kStrip);
    // The same once the score window has grown: the growth is counted back.
    resizeForScoreBar(layout, true, 2000);
    EXPECT_DOUBLE_EQ(fittingZoom(layout, 2000, kStrip), 1 + 6100.0 / kStrip);
}

TEST(ScoreZoomTest, TheZoomShownHoldsLargeStepsToWhatFits) {
    struct Case {
        int percent;
        bool fit;
        double fitting;
        double shown;
    };
    for (Case c : {Case{200, false, 3, 2}, Case{300, false, 2.4, 2.4},
                   // At or below 100 % the chosen step holds even in a small frame.
                   Case{100, false, 0.8, 1}, Case{75, false, 0.6, 0.75}, Case{200, false, 0.8, 1},
                   // Fitting follows the frame within the smallest and largest zoom.
                   Case{100, true, 2.4, 2.4}, Case{100, true, 0.2, kSmallestFittingZoom},
                   Case{100, true, 9, 4}}) {
        Preferences preferences;
        preferences.scoreZoomPercent = c.percent;
        preferences.scoreZoomFit = c.fit;
        EXPECT_DOUBLE_EQ(shownZoom(preferences, c.fitting), c.shown)
            << c.percent << " " << c.fit << " " << c.fitting;
    }
    EXPECT_EQ(scoreGrowthTwips(2, kStrip), kStrip);
    EXPECT_EQ(scoreGrowthTwips(0.5, kStrip), -kStrip / 2);
}

} // namespace
} // namespace velsora
