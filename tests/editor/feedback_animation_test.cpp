/*
 * Tests the small helpers behind the feedback animations: the hop's rising positions, the press
 * frames, the duckling's walk across the score, and the chord tip's timer and the action that
 * decides whether to show it.
 */
#include <gtest/gtest.h>

#include "editor/chord_tip.h"
#include "editor/duckling_walk.h"
#include "editor/hop_animation.h"

namespace velsora {
namespace {

// The distance is split into five equal steps below the start, so 40 and 30 move 6 at a time. A
// zero distance gives no frames.
TEST(HopAnimation, RisesInFiveEqualSteps) {
    EXPECT_EQ(hopRise(100, 20), (std::vector<double>{96, 92, 88, 84, 80}));
    EXPECT_EQ(hopRise(40, 30), (std::vector<double>{34, 28, 22, 16, 10}));
    EXPECT_TRUE(hopRise(40, 0).empty());
}

// The first frame moves one pixel right and two pixels shorter. The last frame restores the
// starting left and height, and the frame just before the middle is below 1 high.
TEST(PressAnimation, ShrinksBelowOneAndGrowsBackToTheStartingGeometry) {
    struct Case {
        double height;
        std::size_t frames;
    };
    // An even height shrinks to 0, an odd one to -1; either way it comes back exactly.
    for (const Case& c : {Case{16, 16}, Case{17, 18}, Case{1, 2}}) {
        std::vector<PressFrame> frames = pressFrames(10, c.height);
        ASSERT_EQ(frames.size(), c.frames) << c.height;
        EXPECT_EQ(frames.front(), (PressFrame{11, c.height - 2}));
        EXPECT_EQ(frames.back(), (PressFrame{10, c.height}));
        EXPECT_LT(frames[c.frames / 2 - 1].height, 1);
    }
    EXPECT_TRUE(pressFrames(10, 0).empty());
}

// start places the duckling one image width beyond the given right end: 200 + 48 gives 248.
TEST(DucklingWalk, WalksInFromBeyondTheRightEndUntilPastTheLeftEdge) {
    EXPECT_FALSE(ducklingWalksFor(5));
    EXPECT_TRUE(ducklingWalksFor(6));

    DucklingWalk walk;
    EXPECT_FALSE(walk.visible());
    walk.start(200, 48);
    EXPECT_EQ(walk.left(), 248);
    EXPECT_TRUE(walk.walking());
    EXPECT_TRUE(walk.visible());
    int ticks = 0;
    while (walk.tick()) {
        ++ticks;
    }
    // From 248 down to -51, the first Left below -50: one pixel per tick.
    EXPECT_EQ(ticks + 1, 248 + 51);
    EXPECT_EQ(walk.left(), -51);
    EXPECT_FALSE(walk.visible());
    // Once past the edge, further ticks neither move the duckling nor report walking.
    EXPECT_FALSE(walk.tick());
    EXPECT_EQ(walk.left(), -51);
}

// Arming with true is refused and leaves nothing to fire. Arming with false fires exactly once,
// and cancel drops a pending fire.
TEST(ChordTip, ShowsOnceUnlessSwitchedOffOrCancelled) {
    ChordTipTimer timer;
    EXPECT_FALSE(timer.arm(true));
    EXPECT_FALSE(timer.fire());

    EXPECT_TRUE(timer.arm(false));
    EXPECT_TRUE(timer.fire());
    EXPECT_FALSE(timer.fire());

    timer.arm(false);
    timer.cancel();
    EXPECT_FALSE(timer.fire());
}

// A message already open is replaced unless it is the chord tip itself.
TEST(ChordTip, ReplacesAnotherMessageButNotItself) {
    EXPECT_EQ(chordTipAction(false, ""), ChordTipAction::Show);
    EXPECT_EQ(chordTipAction(true, "Hint"), ChordTipAction::CloseOtherAndShow);
    EXPECT_EQ(chordTipAction(true, "Chord"), ChordTipAction::None);
}

} // namespace
} // namespace velsora
