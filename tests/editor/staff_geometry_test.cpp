#include "editor/staff_geometry.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(StaffGeometry, StepPitchTableFollowsTheKey) {
    StepPitchTable c = buildStepPitchTable(0);
    EXPECT_EQ(c[0], 41);
    EXPECT_EQ(c[4], 48);
    EXPECT_EQ(c[11], 60); // middle C
    EXPECT_EQ(c[25], 84);
    EXPECT_EQ(c[26], 0);

    StepPitchTable flats = buildStepPitchTable(-7);
    EXPECT_EQ(flats[0], 40);  // F flat
    EXPECT_EQ(flats[11], 59); // C flat

    StepPitchTable sharps = buildStepPitchTable(7);
    EXPECT_EQ(sharps[0], 42);
    // Every F (steps 0, 7, 14, 21) lies a semitone above the E below it.
    for (int f : {7, 14, 21}) {
        EXPECT_EQ(sharps[f], sharps[f - 1] + 1) << "step " << f;
    }
    StepPitchTable g = buildStepPitchTable(1);
    EXPECT_EQ(g[7], 54); // F sharp
    EXPECT_EQ(g[11], 60);
}

TEST(StaffGeometry, KeyAlteredPitchesRunUpToTheFirstAbove81) {
    EXPECT_TRUE(buildKeyAlteredPitches(0).empty());
    EXPECT_EQ(buildKeyAlteredPitches(1), (std::vector<int>{42, 54, 66, 78, 90}));
    EXPECT_EQ(buildKeyAlteredPitches(-1), (std::vector<int>{46, 58, 70, 82}));
    auto twoFlats = buildKeyAlteredPitches(-2);
    EXPECT_EQ(twoFlats.front(), 46);
    EXPECT_NE(std::find(twoFlats.begin(), twoFlats.end(), 51), twoFlats.end());
}

TEST(StaffGeometry, InverseMappings) {
    struct Case {
        double y;
        int raw;
        int step;
    };
    const Case cases[] = {
        {124.5, 16, 16}, // just above the boundary: still the bass region
        {110, 20, 11},   // middle C on the treble staff
        {150, 11, 11},   // middle C on the bass staff
        {102, 22, 13},   // bottom treble line
        {190, 1, 1},     // bottom bass line
        {62, 32, 23},    {58, 33, 23}, {197, 0, 0}, {199, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rawIndexOfY(c.y), c.raw) << "y " << c.y;
        EXPECT_EQ(stepOfY(c.y), c.step) << "y " << c.y;
    }
    // Every step maps back to itself from its note centre.
    for (int s = 0; s <= 17; ++s) {
        EXPECT_EQ(rawIndexOfY(stepCentreY(s, true)), s);
    }
    for (int s = 8; s <= 23; ++s) {
        EXPECT_EQ(rawIndexOfY(stepCentreY(s, false)), s + 9);
    }

    EXPECT_EQ(slotOfX(132), 1);
    EXPECT_EQ(slotOfX(85), 1);
    EXPECT_EQ(slotOfX(185), 2);
    EXPECT_EQ(slotOfX(184.9), 2);
    EXPECT_EQ(barOfX(332, 4), 2);
    EXPECT_EQ(beatOfX(332, 4), 1);
    EXPECT_EQ(beatOfX(282, 4), 4);
    EXPECT_FALSE(insideScore(110, 100, 1, 4));
    EXPECT_TRUE(insideScore(111, 100, 1, 4));
    EXPECT_FALSE(insideScore(310, 100, 1, 4));
    EXPECT_FALSE(insideScore(150, 54, 1, 4));
    EXPECT_FALSE(insideScore(150, 198, 1, 4));

    EXPECT_TRUE(noteHit(100, 100, 98, 96));
    EXPECT_TRUE(noteHit(100, 100, 105, 100));  // right half of the head
    EXPECT_FALSE(noteHit(100, 100, 106, 100)); // beside the head
    EXPECT_FALSE(noteHit(100, 100, 92, 100));  // centre at x + 8
    EXPECT_FALSE(noteHit(100, 100, 100, 93));  // centre at y + 7
    EXPECT_FALSE(noteHit(100, 100, 100, 104)); // one step below: a new note goes there
}

TEST(StaffGeometry, LedgerLines) {
    struct Case {
        int raw;
        std::vector<double> ys;
    };
    const Case cases[] = {
        {10, {}},         {11, {150}}, {13, {150, 142}}, {16, {150, 142, 134}},
        {17, {110, 118}}, {20, {110}}, {21, {}},         {31, {}},
        {32, {62}},
    };
    for (const auto& c : cases) {
        auto lines = ledgerLinesFor(120, c.raw);
        ASSERT_EQ(lines.size(), c.ys.size()) << "raw " << c.raw;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], (LedgerLine{122, 142, c.ys[i]})) << "raw " << c.raw;
        }
    }
}

TEST(StaffGeometry, SignaturesAndWidths) {
    EXPECT_EQ(contentWidth(2, 4, 0), 480);
    EXPECT_EQ(contentWidth(0, 4, 700), 625);
    EXPECT_EQ(timeSignatureLeft(0), 52);
    EXPECT_EQ(timeSignatureLeft(-3), 70);
    // First sharp (F) on the top treble line, first flat (B) on the middle line.
    EXPECT_EQ(keySignatureTop(1, false, false) + 35, 70);
    EXPECT_EQ(keySignatureTop(1, false, true) + 35, 166);
    EXPECT_EQ(keySignatureTop(1, true, false), 52);
    EXPECT_EQ(keySignatureLeft(2, true), 51);
    EXPECT_EQ(keySignatureLeft(1, false), 47);
    EXPECT_EQ(statusKeyPitchClass(0, true), 9);
    EXPECT_EQ(statusKeyPitchClass(-2, false), 10);
}

} // namespace
} // namespace velsora
