/*
 * Checks the pure helpers behind the play bar: bar and beat counters, the bar's x, the bent
 * conductor stroke, drag positions with snapping at both ends, edge scrolling while dragging, and
 * the scroll value that keeps the bar in view. Every expected x fits 80 + 50 × position + 6.25 ×
 * tick. For example, position 3 and tick 1 give 80 + 150 + 6.25 = 236.25.
 */
#include "editor/play_bar.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(PlayBar, CountersAndPosition) {
    // Position 0 lies before the first slot, so it reads bar 1, beat 0. Position 6 in 4 beats is
    // the fifth slot after slot 1, which is bar 2, beat 2.
    EXPECT_EQ(positionCounters(0, 0, 4), (PositionCounters{1, 0, 0}));
    EXPECT_EQ(positionCounters(1, 3, 4), (PositionCounters{1, 1, 3}));
    EXPECT_EQ(positionCounters(6, 7, 4), (PositionCounters{2, 2, 7}));
    EXPECT_DOUBLE_EQ(playBarX(0, 0), 80);
    EXPECT_DOUBLE_EQ(playBarX(1, 4), 155);
    EXPECT_DOUBLE_EQ(playBarX(3, 1), 236.25);
}

TEST(PlayBar, ConductorStrokeBendsTheLowerEnd) {
    PlayBarLine line = uprightPlayBar(100);
    // The upright bar at x 100 runs from y 24 to 56. Later ticks pull the lower end left and up,
    // from (90, 51) at tick 3 to (80, 46) at tick 5.
    EXPECT_EQ(conductorStroke(line, 3), (PlayBarLine{100, 24, 90, 51}));
    EXPECT_EQ(conductorStroke(line, 5), (PlayBarLine{100, 24, 80, 46}));
    PlayBarLine bent = conductorStroke(line, 4);
    // Tick 1 leaves a bent bar as it is, and tick 7 straightens it. movePlayBar shifts both ends
    // to the new x but keeps the bend.
    EXPECT_EQ(conductorStroke(bent, 1), bent);
    EXPECT_EQ(conductorStroke(bent, 7), (PlayBarLine{100, 24, 100, 56}));
    EXPECT_EQ(movePlayBar(bent, 130), (PlayBarLine{130, 24, 130, 46}));
}

TEST(PlayBar, DragPositionAndSnap) {
    struct Case {
        double x;
        DragPosition expected;
    };
    // 170 is 90 past 80: one slot of 50 plus 40 more, which is 6.4 ticks of 6.25, truncated to
    // tick 6. The x values 60 and 900 clamp to the first position and to the last one, (8, 7).
    const Case cases[] = {
        {80, {0, 0}},  {131, {1, 0}}, {155, {1, 4}}, {170, {1, 6}},
        {200, {2, 3}}, {60, {0, 0}},  {900, {8, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dragPosition(c.x, 8), c.expected) << c.x;
    }
    // releaseSnap returns a correction only for x outside 80 to 510, pulling it to the nearer end.
    // x values already at an end give nullopt.
    EXPECT_EQ(releaseSnap(79.5, 8), (DragSnap{80, {0, 0}}));
    EXPECT_EQ(releaseSnap(515, 8), (DragSnap{510, {8, 7}}));
    EXPECT_EQ(releaseSnap(510, 8), std::nullopt);
    EXPECT_EQ(releaseSnap(80, 8), std::nullopt);
}

TEST(PlayBar, DragScrollsAtTheVisibleEdges) {
    // With the surface offset -200 and a width of 500, the visible range is 200 to 700. 100 lies
    // left of it, 800 lies right of it, and 400 lies inside.
    EXPECT_EQ(dragScrollDirection(100, -200, 500), DragScroll::Left);
    EXPECT_EQ(dragScrollDirection(800, -200, 500), DragScroll::Right);
    EXPECT_EQ(dragScrollDirection(400, -200, 500), DragScroll::None);
    EXPECT_EQ(dragScrollInterval(25), 48);
    EXPECT_EQ(dragScrollInterval(0), 30000);
    EXPECT_EQ(dragScrollStep(0, DragScroll::Left), 0);
    EXPECT_EQ(dragScrollStep(100, DragScroll::Right), 100);
    EXPECT_EQ(dragScrollStep(40, DragScroll::Right), 41);
}

TEST(PlayBar, ScoreFollowsThePlayBar) {
    // Surface 2000 wide in a 500-wide container, not scrolled: the right edge is slot 7.
    ScrollFollowInput forward{455, 430, 7, 0, 2000, 500, 0};
    // The bar at slot 7 has reached the container's right edge, so the view scrolls to 28. At slot
    // 6, or with the value already at 100, no new value is returned.
    EXPECT_EQ(followingScrollValue(forward), 28);
    forward.position = 6;
    EXPECT_EQ(followingScrollValue(forward), std::nullopt);
    forward.position = 7;
    forward.value = 100;
    EXPECT_EQ(followingScrollValue(forward), std::nullopt);

    // Moving back to the slot at the left edge of a scrolled view.
    ScrollFollowInput back{130, 455, 6, -420, 2000, 500, 28};
    EXPECT_EQ(followingScrollValue(back), 0);
    back.value = 60;
    EXPECT_EQ(followingScrollValue(back), 35);
}

} // namespace
} // namespace velsora
