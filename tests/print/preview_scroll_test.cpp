/*
 * Checks how the preview's scroll bars are placed and sized from the viewport, the surface and the
 * bar thicknesses, and how the previous bars feed into the next setup.
 */
#include <gtest/gtest.h>

#include "print/preview_scroll.h"

namespace velsora {
namespace {

TEST(PreviewScrollTest, BarsShowOnlyWhereTheSurfaceIsLarger) {
    // A viewport of 800 by 600 and a surface of the same size need no bars.
    PreviewScrollInput in{800, 600, 800, 600, 16, 16};
    PreviewScrollBars bars = setUpPreviewScrollBars(in, {});
    EXPECT_FALSE(bars.horizontal.visible);
    EXPECT_FALSE(bars.vertical.visible);

    in.surfaceWidth = 1000;
    in.surfaceHeight = 1130;
    bars = setUpPreviewScrollBars(in, {});
    ASSERT_TRUE(bars.horizontal.visible);
    // The horizontal bar sits 16 + 4 above the bottom edge, and its maximum is the 200 pixels by
    // which the surface overhangs; the vertical surface overhangs by 530.
    EXPECT_EQ(bars.horizontal.offset, 600 - 16 - 4);
    EXPECT_EQ(bars.horizontal.length, 800 - 4); // no vertical bar was showing yet
    EXPECT_EQ(bars.horizontal.maximum, 200);
    EXPECT_EQ(bars.horizontal.largeChange, 80);
    EXPECT_EQ(bars.horizontal.smallChange, 17);
    ASSERT_TRUE(bars.vertical.visible);
    EXPECT_EQ(bars.vertical.offset, 800 - 16 - 4);
    EXPECT_EQ(bars.vertical.length, 600 - 4);
    EXPECT_EQ(bars.vertical.maximum, 530);
    EXPECT_EQ(bars.vertical.largeChange, 54);
    EXPECT_EQ(bars.vertical.smallChange, 11);

    // Set up again with the vertical bar showing: the horizontal bar makes room for it.
    bars = setUpPreviewScrollBars(in, bars);
    EXPECT_EQ(bars.horizontal.length, 800 - 16 - 4);
}

TEST(PreviewScrollTest, AViewportTooLowKeepsTheVerticalBarAsItWas) {
    PreviewScrollBars before;
    before.vertical.visible = true;
    before.vertical.length = 100;
    // With a viewport only 3 pixels high, the previous vertical bar comes back exactly as it was.
    const PreviewScrollBars bars =
        setUpPreviewScrollBars(PreviewScrollInput{800, 3, 800, 250, 16, 16}, before);
    EXPECT_TRUE(bars.vertical.visible);
    EXPECT_EQ(bars.vertical.length, 100);
}

} // namespace
} // namespace velsora
