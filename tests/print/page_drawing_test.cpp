/*
 * Tests page layout and drawing through RecordingPainter, which records every line and text drawn
 * so positions can be compared with numbers. draw lays out a page 800 wide, then draws fixed
 * content (key text "C dur :" and a 9-point status font) with the given records onto a preview or
 * printer target. The tests cover staff and bar lines, time-signature placement, where notes,
 * symbols and chord boxes land by system and beat, which records are left out, how the printer
 * target scales and raises texts, ledger lines and key-name widths.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "page_fixture.h"
#include "print/page_drawing.h"

namespace velsora {
namespace {

using testing::RecordingPainter;

struct Drawn {
    RecordingPainter painter;
    // The layout is kept beside the painter so tests can read each system's pixelsPerBeat.
    PageLayout layout;
};

Drawn draw(const ExerciseHeader& header, const std::vector<NoteRecord>& records,
           PageTarget target = PageTarget::preview(), PageVariant variant = PageVariant::Normal) {
    Drawn drawn;
    drawn.layout = *layoutPage(header, 800, variant, false);
    PageContent content;
    content.header = header;
    content.records = records;
    content.keyText = "C dur :";
    content.statusFont = TextFont{"Sans Serif", 9};
    drawPage(drawn.painter, content, drawn.layout, target);
    return drawn;
}

TEST(PageDrawingTest, StaffAndBarLinesOfEverySystem) {
    Drawn drawn = draw(testing::pageHeader(10, 4, 4), {});
    // Ten staff lines per system, then bar lines: system line, one per bar, the final double bar.
    EXPECT_EQ(drawn.painter.lines.size(), 3 * 10 + (1 + 4) + (1 + 3) + (1 + 3 + 1));
    const auto& first = drawn.painter.lines.front();
    EXPECT_DOUBLE_EQ(first.x1, 30);
    EXPECT_DOUBLE_EQ(first.y1, 102);
    EXPECT_DOUBLE_EQ(first.x2, 30 + drawn.layout.contentWidth);
    const auto& last = drawn.painter.lines.back();
    const double q = drawn.layout.systems[2].pixelsPerBeat;
    // The double bar's stroke on the third system sits 30 + 80 + 12 beats in, less 3. Systems are
    // 224 apart vertically.
    EXPECT_NEAR(last.x1, 30 + 80 + 4 * q * 3 - 3, 1e-3);
    EXPECT_DOUBLE_EQ(last.y1, 2 * 224 + 190);
    EXPECT_DOUBLE_EQ(last.y2, 2 * 224 + 70);
}

TEST(PageDrawingTest, ANumeratorOfThreeStandsOnePixelFurtherRight) {
    for (int beats : {2, 3, 4}) {
        Drawn drawn = draw(testing::pageHeader(2, beats, 4, 2), {});
        const auto numerators = drawn.painter.named(std::to_string(beats));
        // With four beats the denominator text "4" matches as well, giving four texts; otherwise
        // one numerator per staff.
        ASSERT_EQ(numerators.size(), beats == 4 ? 4u : 2u) << beats;
        EXPECT_DOUBLE_EQ(numerators[0].x, 30 + 12 + (beats == 3 ? 13 : 12)) << beats;
        EXPECT_DOUBLE_EQ(numerators[0].y, 45);
        EXPECT_DOUBLE_EQ(numerators[1].y, 133);
    }
}

TEST(PageDrawingTest, NotesTheirSymbolsAndChordBoxesFindTheirSystemAndBeat) {
    NoteRecord sharp = testing::noteRecord(1, 18, 25, 78, "q");
    NoteRecord half = testing::noteRecord(2, 2, 25, 76, "H");
    std::vector<NoteRecord> records{sharp, half, testing::symbolRecord(sharp, "#"),
                                    testing::chordBoxRecord(1, 18, "V7"),
                                    testing::chordBoxRecord(2, 2, "Click")};
    Drawn drawn = draw(testing::pageHeader(10, 4, 4), records);
    // Slot 18 is the second beat of the second system (16 beats on the first).
    const double q = drawn.layout.systems[1].pixelsPerBeat;
    // Slot 18 is the second beat of the second system, one beat width past where the beats start.
    const double beatX = 30 + 80 + 1 * q;
    const auto notes = drawn.painter.named("q");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NEAR(notes[0].x, beatX + 6, 1e-3);
    EXPECT_DOUBLE_EQ(notes[0].y, 224 + 100);
    const auto symbols = drawn.painter.named("#");
    ASSERT_EQ(symbols.size(), 1u);
    // The sharp sits 5 to the left of the beat, 11 left of its note.
    EXPECT_NEAR(symbols[0].x, beatX + 5 - 10, 1e-3);
    const auto halves = drawn.painter.named("H");
    ASSERT_EQ(halves.size(), 1u);
    // The half note on slot 2 is 7 past its beat, one more than a quarter's 6.
    EXPECT_NEAR(halves[0].x, 30 + 80 + drawn.layout.systems[0].pixelsPerBeat + 7, 1e-3);
    const auto chords = drawn.painter.named("V7");
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_NEAR(chords[0].x, beatX + 15, 1e-3);
    EXPECT_DOUBLE_EQ(chords[0].y, 224 + 225);
    EXPECT_TRUE(drawn.painter.named("Click").empty());
}

TEST(PageDrawingTest, OnlyTheAnswerScoreIsDrawn) {
    NoteRecord candidate = testing::noteRecord(1, 1, 25, 76, "q");
    // A record with a link item, and one on slot 99 beyond the two bars, are both left out.
    candidate.linkItem = "1";
    NoteRecord beyond = testing::noteRecord(2, 99, 25, 76, "q");
    Drawn drawn = draw(testing::pageHeader(2, 4, 4), {candidate, beyond});
    EXPECT_TRUE(drawn.painter.named("q").empty());
}

TEST(PageDrawingTest, ThePrinterRaisesTextsButNotLines) {
    std::vector<NoteRecord> records{testing::noteRecord(1, 1, 25, 76, "Q")};
    Drawn preview = draw(testing::pageHeader(2, 4, 4), records);
    Drawn printed = draw(testing::pageHeader(2, 4, 4), records, PageTarget::printerPage());
    // The printer scales by 3.58 and raises texts by 10 target units after scaling.
    const double s = 3.58;
    const auto note = printed.painter.named("Q");
    ASSERT_EQ(note.size(), 1u);
    EXPECT_NEAR(note[0].y, preview.painter.named("Q")[0].y * s - 10, 1e-9);
    // Down-stem quarters move right by 0.3 of the lift.
    EXPECT_NEAR(note[0].x, preview.painter.named("Q")[0].x * s + 3, 1e-9);
    EXPECT_NEAR(printed.painter.lines[0].y1, preview.painter.lines[0].y1 * s, 1e-9);
    const auto clef = printed.painter.named("$");
    // The clef text is raised like the notes.
    EXPECT_NEAR(clef[0].y, 59 * s - 10, 1e-9);
    // The brace is not raised and is three points smaller on the printer.
    const auto brace = printed.painter.named("{");
    ASSERT_EQ(brace.size(), 1u);
    EXPECT_NEAR(brace[0].y, 70 * s, 1e-9);
    EXPECT_DOUBLE_EQ(brace[0].size, 43);
    // The key name sits three target units lower than the raised texts.
    const auto key = printed.painter.named("C dur :");
    EXPECT_NEAR(key[0].y, 222 * s - 10 + 3, 1e-9);
}

TEST(PageDrawingTest, TheTitleIsLeftOutOfTheTrimmedPage) {
    // The title text appears once on the normal page.
    EXPECT_EQ(draw(testing::pageHeader(2, 4, 4), {}).painter.named("b1-001").size(), 1u);
    EXPECT_TRUE(draw(testing::pageHeader(2, 4, 4), {}, PageTarget::preview(), PageVariant::Trimmed)
                    .painter.named("b1-001")
                    .empty());
}

TEST(PageDrawingTest, LedgerLinesByRawStepIndex) {
    struct Case {
        int rawIndex;
        std::vector<double> ys;
    };
    // Indices 10, 21 and 31 need none. Indices 11 to 16 add lines downward 8 apart from 150; 17 to
    // 20 use 110 and 118; 32 puts one line at 62. Each line runs from 7 to 27 right of x.
    const std::vector<Case> cases{{10, {}},         {11, {150}}, {16, {150, 142, 134}},
                                  {17, {110, 118}}, {20, {110}}, {21, {}},
                                  {31, {}},         {32, {62}}};
    for (const Case& c : cases) {
        RecordingPainter painter;
        drawPageLedgerLines(painter, 100, 0, c.rawIndex, PageTarget::preview());
        ASSERT_EQ(painter.lines.size(), c.ys.size()) << c.rawIndex;
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            EXPECT_DOUBLE_EQ(painter.lines[i].y1, c.ys[i]) << c.rawIndex;
            EXPECT_DOUBLE_EQ(painter.lines[i].x1, 107);
            EXPECT_DOUBLE_EQ(painter.lines[i].x2, 127);
        }
    }
    RecordingPainter printed;
    drawPageLedgerLines(printed, 100, 224, 32, PageTarget::printerPage());
    ASSERT_EQ(printed.lines.size(), 1u);
    // On the printer the 7 offset is scaled and 5 is added, while y is the scaled system top plus
    // line position.
    EXPECT_NEAR(printed.lines[0].x1, 100 + 7 * 3.58 + 5, 1e-9);
    EXPECT_NEAR(printed.lines[0].y1, (224 + 62) * 3.58, 1e-9);
}

TEST(PageDrawingTest, KeyNameWidthByStyle) {
    // Two names in Latin letters and one with Japanese characters, measured under three style
    // values.
    EXPECT_EQ(keyNameWidth("C dur :", 0, false), 7);
    EXPECT_EQ(keyNameWidth("Am :", 1, true), 6);
    EXPECT_EQ(keyNameWidth("C :", 1, false), 3);
    EXPECT_EQ(keyNameWidth("ハ長調 :", 2, false), 10);
}

} // namespace
} // namespace velsora
