/*
 * Checks the numbers that redraw and `layoutView` give. These cover surface widths, bar-line
 * positions, bar numbers and the clef, key-signature and time-signature glyphs, as well as the
 * brace, the key text in the status bar, the removal of labels on redraw and the scroll bar.
 * `fixedGlyphs` collects a surface's "fix" symbols in their stored order. `verticalLinesAt`
 * collects the x of each vertical line and requires every one to run from 70 to 190.
 */
#include <gtest/gtest.h>

#include "editor/glyph_metrics.h"
#include "editor/score_model.h"
#include "score_fixture.h"

namespace velsora {
namespace {

using testing::openExercise;

// Index 0 is skipped; the redraw test allows it as the one entry that need not be fix.
std::vector<const ScoreItem*> fixedGlyphs(const ScoreModel& model, int surface) {
    std::vector<const ScoreItem*> result;
    for (const auto& [index, item] : model.score().symbols().elements()) {
        if (index > 0 && item.isFix() && item.surface == surface) {
            result.push_back(&item);
        }
    }
    return result;
}

std::vector<double> verticalLinesAt(const ScoreSurface& surface) {
    std::vector<double> xs;
    for (const auto& line : surface.lines) {
        // A line with equal x ends is vertical; horizontal staff lines are ignored.
        if (line.x1 == line.x2) {
            EXPECT_EQ(line.y1, 190);
            EXPECT_EQ(line.y2, 70);
            xs.push_back(line.x1);
        }
    }
    return xs;
}

TEST(ScoreLayout, OneBarInCMajor) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true);
    const ScoreSurface& s0 = model.score().surface(0);
    EXPECT_EQ(model.score().contentWidth(), 280);
    EXPECT_EQ(s0.width, 355);
    EXPECT_EQ(model.score().surface(2).width, 130);
    EXPECT_TRUE(s0.texts.empty()); // one bar: no bar numbers
    // For four beats the content is 280 wide, so lines stand at 30 and 30 + 280 = 310, with
    // another at 307.
    EXPECT_EQ(verticalLinesAt(s0), (std::vector<double>{30, 310, 307}));

    auto glyphs = fixedGlyphs(model, 0);
    // Glyphs come in order: clefs, then key accidentals if any, then time-signature digits.
    ASSERT_EQ(glyphs.size(), 6u); // two clefs, two numerators, two denominators
    EXPECT_EQ(glyphs[0]->caption, "$");
    EXPECT_EQ(glyphs[0]->top, 59);
    EXPECT_EQ(glyphs[1]->caption, "?");
    EXPECT_EQ(glyphs[1]->top, 139);
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(glyphs[i]->left, 52);
        EXPECT_EQ(glyphs[i]->caption, "4");
    }
    EXPECT_EQ(glyphs[2]->top, 45);
    EXPECT_EQ(glyphs[3]->top, 133);
    EXPECT_EQ(glyphs[4]->top, 60);
    EXPECT_EQ(glyphs[5]->top, 148);
    // The clefs' anchors land on the G and F lines.
    EXPECT_EQ(glyphs[0]->centreY(), 94);
    EXPECT_EQ(glyphs[1]->centreY(), 174);

    // The panel surface has clefs but no time signature, and its system line.
    EXPECT_EQ(fixedGlyphs(model, 2).size(), 2u);
    EXPECT_TRUE(model.score().surface(2).chordOpenVisible);
    EXPECT_EQ(verticalLinesAt(model.score().surface(2)), (std::vector<double>{30}));

    const ScoreItem* brace = model.score().brackets().find(1);
    EXPECT_EQ(brace->top, 70);
    EXPECT_EQ(brace->left, 30 - braceBox().width);
    EXPECT_EQ(model.view().status.key, "C :");
}

TEST(ScoreLayout, BarsKeyAndTimeSignature) {
    ScoreModel model;
    openExercise(model, -3, true, 3, 3, 4, true);
    const ScoreSurface& s1 = model.score().surface(1);
    // In three bars of 3/4 the first bar line is at 260 and the next ones follow 150 apart, ending
    // at 560 with another at 557.
    EXPECT_EQ(verticalLinesAt(s1), (std::vector<double>{30, 260, 410, 560, 557}));
    ASSERT_EQ(s1.texts.size(), 2u);
    // Each bar number is drawn 6 left of the inner bar line that starts its bar: 254 for 260 and
    // 404 for 410.
    EXPECT_EQ(s1.texts[0], (SurfaceText{254, 58, "2"}));
    EXPECT_EQ(s1.texts[1], (SurfaceText{404, 58, "3"}));

    auto glyphs = fixedGlyphs(model, 0);
    // Two clefs, three flats on each staff and two digits on each staff.
    ASSERT_EQ(glyphs.size(), 2u + 6u + 4u);
    // Flats B E A, treble then bass for each.
    EXPECT_EQ(glyphs[2]->caption, "b");
    EXPECT_EQ(glyphs[2]->left, 45);
    EXPECT_EQ(glyphs[2]->top, 52);
    EXPECT_EQ(glyphs[3]->top, 148);
    EXPECT_EQ(glyphs[4]->left, 51);
    EXPECT_EQ(glyphs[4]->top, 40);
    // Index 8 is the first digit after 2 clefs and 6 flats.
    EXPECT_EQ(glyphs[8]->left, 70);
    EXPECT_EQ(glyphs[8]->caption, "3");
    // Seven sharps reach to Left 83.
    ScoreModel sharps;
    openExercise(sharps, 7, false, 1, 2, 2, true);
    auto s = fixedGlyphs(sharps, 0);
    // Seven sharps on two staves fill indices 2 to 15, and index 14 is the treble copy of the
    // seventh.
    EXPECT_EQ(s[2 + 12]->left, 83);
    EXPECT_EQ(sharps.score().stepPitchTable()[0], 42);
    EXPECT_EQ(model.view().status.key, "c :");
}

TEST(ScoreLayout, RedrawRemovesEveryLabel) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true);
    testing::putNote(model, 60, 1, false);
    model.redraw();
    EXPECT_EQ(model.score().notes().count(), 0);
    EXPECT_EQ(model.score().chordBoxes().count(), 0);
    for (const auto& [index, item] : model.score().symbols().elements()) {
        EXPECT_TRUE(index == 0 || item.isFix());
    }
    EXPECT_TRUE(model.score().surface(0).ledgerLines.empty());
}

TEST(ScoreLayout, ScrollBarFollowsTheWindow) {
    ScoreModel model;
    openExercise(model, 0, false, 4, 4, 4, true); // surface width 955
    model.layoutView(1200, false);
    EXPECT_FALSE(model.view().scroll.visible);
    model.layoutView(600, false);
    ASSERT_TRUE(model.view().scroll.visible);
    EXPECT_EQ(model.view().scroll.largeChange, 62);
    EXPECT_EQ(model.view().scroll.smallChange, 13);
    model.setScrollValue(100);
    // At scroll value 100 both staff surfaces are shifted fully left, 600 - 955 = -355, while the
    // panel surface stays at 0.
    EXPECT_EQ(model.score().surface(0).left, 600 - 955);
    EXPECT_EQ(model.score().surface(1).left, 600 - 955);
    EXPECT_EQ(model.score().surface(2).left, 0);
    // Opening the panel narrows container 0; the value is kept.
    model.layoutView(730, true);
    // With the panel open, 730 leaves 600, which matches the panel surface's width of 130 from the
    // first test.
    EXPECT_EQ(model.view().width, 600);
    EXPECT_EQ(model.view().scroll.value, 100);
    model.layoutView(2000, false);
    EXPECT_FALSE(model.view().scroll.visible);
}

} // namespace
} // namespace velsora
