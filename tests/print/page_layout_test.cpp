/*
 * Checks how a score header and a viewport width become a page layout: how many beats a system
 * holds, how bars are dealt into systems, how width is shared, the trimmed variant, and the
 * refusal of bad or too long input.
 */
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "print/page_layout.h"

namespace velsora {
namespace {

using testing::pageHeader;

TEST(PageLayoutTest, CapacityFollowsTheBeatUnitInWholeBars) {
    struct Case {
        int beats, unit, capacity;
    };
    // Capacities are in beats and stay whole bars: 3/4 gets 15 beats (five bars), 5/4 also gets 15
    // (three bars), and a 20-beat bar still gets one whole bar.
    for (const Case c : {Case{4, 1, 4}, Case{2, 2, 12}, Case{4, 4, 16}, Case{6, 8, 18},
                         Case{3, 4, 15}, Case{5, 4, 15}, Case{20, 4, 20}}) {
        EXPECT_EQ(systemCapacity(c.beats, c.unit), c.capacity) << c.beats << "/" << c.unit;
    }
}

TEST(PageLayoutTest, SeventeenBarsOfFourFourNeedFiveSystems) {
    const ExerciseHeader header = pageHeader(17, 4, 4);
    // Seventeen bars at four bars a system need five systems. The preview accepts that, printing
    // refuses it, and sixteen bars print.
    Result<PageLayout> preview = layoutPage(header, 800, PageVariant::Normal, false);
    ASSERT_TRUE(preview.ok());
    EXPECT_EQ(preview->systems.size(), 5u);
    EXPECT_DOUBLE_EQ(preview->surfaceHeight, 1130);

    Result<PageLayout> printed = layoutPage(header, 800, PageVariant::Normal, true);
    ASSERT_FALSE(printed.ok());
    EXPECT_EQ(printed.error().code, kTooLongToPrintCode);
    EXPECT_EQ(printed.error().message, kTooLongToPrintText);
    EXPECT_TRUE(layoutPage(pageHeader(16, 4, 4), 800, PageVariant::Normal, true).ok());
}

TEST(PageLayoutTest, BarsAreDealtFromTheTopAndSystemsShareTheirWidth) {
    Result<PageLayout> layout = layoutPage(pageHeader(10, 4, 4), 800, PageVariant::Normal, false);
    ASSERT_TRUE(layout.ok());
    ASSERT_EQ(layout->systems.size(), 3u);
    // Ten bars over three systems give 4, 3, 3: the extra bar goes to the top system.
    EXPECT_EQ(layout->systems[0].bars, 4);
    EXPECT_EQ(layout->systems[1].bars, 3);
    EXPECT_EQ(layout->systems[2].bars, 3);
    for (const PageSystem& system : layout->systems) {
        // Each system's beats share 800 less 30, 45 and 80, here 645 pixels, so the three-bar
        // systems get wider beats.
        EXPECT_NEAR(system.beats * system.pixelsPerBeat, 800 - 30 - 45 - 80, 1e-3);
    }
    EXPECT_GT(layout->systems[2].pixelsPerBeat, layout->systems[0].pixelsPerBeat);
    EXPECT_NEAR(layout->contentWidth, 800 - 30 - 45, 1e-3);
    EXPECT_NEAR(layout->surfaceWidth, 30 + layout->contentWidth + 45, 1e-3);
}

TEST(PageLayoutTest, ShortExercisesAreSpreadOverEightBeats) {
    Result<PageLayout> seven = layoutPage(pageHeader(1, 7, 8), 800, PageVariant::Normal, false);
    Result<PageLayout> eight = layoutPage(pageHeader(2, 4, 4), 800, PageVariant::Normal, false);
    ASSERT_TRUE(seven.ok() && eight.ok());
    // Fewer than eight beats are still spread as if there were eight: 645 / 8 = 80.625 per beat,
    // and the 7/8 content is 7 × 80.625 + 80 = 644.375 wide.
    EXPECT_FLOAT_EQ(seven->systems[0].pixelsPerBeat, (800 - 30 - 45 - 80) / 8.0f);
    EXPECT_NEAR(seven->contentWidth, 7 * (800 - 155) / 8.0 + 80, 1e-3);
    EXPECT_FLOAT_EQ(eight->systems[0].pixelsPerBeat, (800 - 30 - 45 - 80) / 8.0f);
}

TEST(PageLayoutTest, TheTrimmedPageStartsAtTheLeftEdge) {
    Result<PageLayout> layout = layoutPage(pageHeader(2, 4, 4), 800, PageVariant::Trimmed, false);
    ASSERT_TRUE(layout.ok());
    // The trimmed page starts 9 pixels in instead of 30, leaves 4 on the right and has no title,
    // so a beat is (800 − 9 − 45 − 80) / 8 = 83.25.
    EXPECT_DOUBLE_EQ(layout->left, 9);
    EXPECT_FALSE(layout->drawsTitle());
    EXPECT_FLOAT_EQ(layout->systems[0].pixelsPerBeat, (800 - 9 - 45 - 80) / 8.0f);
    EXPECT_NEAR(layout->surfaceWidth, 9 + layout->contentWidth + 4, 1e-3);
}

TEST(PageLayoutTest, UnusableInputIsRefusedOrWidened) {
    EXPECT_FALSE(layoutPage(pageHeader(0, 4, 4), 800, PageVariant::Normal, false).ok());
    EXPECT_FALSE(layoutPage(pageHeader(2, 0, 4), 800, PageVariant::Normal, false).ok());
    EXPECT_FALSE(layoutPage(pageHeader(2, 4, 0), 800, PageVariant::Normal, false).ok());
    // A viewport of 10 pixels leaves nothing for the beats, yet the layout still gives them a
    // positive width instead of failing.
    Result<PageLayout> narrow = layoutPage(pageHeader(2, 4, 4), 10, PageVariant::Normal, false);
    ASSERT_TRUE(narrow.ok());
    EXPECT_GT(narrow->systems[0].pixelsPerBeat, 0);
}

} // namespace
} // namespace velsora
