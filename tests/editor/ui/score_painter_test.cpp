#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/glyph_metrics.h"
#include "editor/ui/music_font.h"
#include "editor/ui/score_painter.h"
#include "sample_score.h"

namespace velsora {
namespace {

QImage renderSurface(const ScoreModel& model, int surface, double scale = 1) {
    QImage image(static_cast<int>(model.score().surface(surface).width * scale),
                 static_cast<int>(kSurfaceHeight * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    paintSurface(p, model, surface);
    p.end();
    if (QByteArray out = qgetenv("VELSORA_SCORE_PNG"); !out.isEmpty()) {
        image.save(QString::fromLocal8Bit(out));
    }
    return image;
}

TEST(MusicFontTest, EngravedFontIsInstalled) {
    EXPECT_TRUE(MusicFont::shared().engraved()) << MusicFont::shared().source().toStdString();
}

TEST(ScorePainterTest, NoteHeadsAreInkedAtTheirCentres) {
    ScoreModel model;
    testing::composeSample(model);
    QImage image = renderSurface(model, 0, 2);
    int checked = 0;
    for (const auto& [index, note] : model.score().notes().elements()) {
        if (index == 0 || note.surface != 0) {
            continue;
        }
        QPoint centre(static_cast<int>((note.centreX() + 0.5) * 2),
                      static_cast<int>((note.centreY() + 0.5) * 2));
        // A hollow head is inked on its ring around the centre.
        int darkest = 255;
        for (int dx = -6; dx <= 6; ++dx) {
            darkest = std::min(darkest, qGray(image.pixel(centre + QPoint(dx, 0))));
        }
        EXPECT_LT(darkest, 96) << "note " << index << " " << note.caption << " at "
                               << note.centreX() << "," << note.centreY();
        ++checked;
    }
    EXPECT_EQ(checked, 32);
}

TEST(ScorePainterTest, StaffLinesStaySharpAtEveryZoomAndPixelDensity) {
    ScoreModel model;
    model.redraw();
    struct Case {
        double zoom;
        double pixelRatio;
    };
    for (Case c : {Case{1, 1}, Case{1.5, 1}, Case{1.25, 2}, Case{2.5, 1}, Case{1.5, 2}}) {
        const double device = c.zoom * c.pixelRatio;
        QImage image(static_cast<int>(model.score().surface(0).width * device),
                     static_cast<int>(kSurfaceHeight * device), QImage::Format_RGB32);
        image.setDevicePixelRatio(c.pixelRatio);
        image.fill(Qt::white);
        QPainter p(&image);
        p.scale(c.zoom, c.zoom);
        paintSurface(p, model, 0);
        p.end();
        // A column right of the clefs crosses the ten staff lines and nothing else: every pixel
        // is white or black, and the lines are equally thick.
        const int x = static_cast<int>(105 * device);
        int lines = 0;
        int thinnest = image.height();
        int thickest = 0;
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            const int grey = qGray(image.pixel(x, y));
            ASSERT_TRUE(grey == 0 || grey == 255) << "grey " << grey << " at row " << y << ", zoom "
                                                  << c.zoom << " ratio " << c.pixelRatio;
            if (grey == 0) {
                ++run;
            } else if (run > 0) {
                ++lines;
                thinnest = std::min(thinnest, run);
                thickest = std::max(thickest, run);
                run = 0;
            }
        }
        EXPECT_EQ(lines, 10) << c.zoom << " " << c.pixelRatio;
        EXPECT_LE(thickest - thinnest, 0) << c.zoom << " " << c.pixelRatio;
        EXPECT_GE(thinnest, static_cast<int>(device)) << c.zoom << " " << c.pixelRatio;
    }
}

// The darkest grey level inside a chord box painted alone, its border left out.
int darkestInside(const ScoreItem& box) {
    QImage image(static_cast<int>(box.width), static_cast<int>(box.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintChordBox(p, box);
    p.end();
    int darkest = 255;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

TEST(ScorePainterTest, AnEmptyChordBoxShowsALighterPlaceholderThanAChord) {
    ScoreItem box = chordBoxTemplate();
    box.visible = true;
    ASSERT_EQ(box.caption, "Click");
    const int placeholder = darkestInside(box);
    box.caption = "I";
    const int chord = darkestInside(box);
    // Something is written in the empty box, but in grey, not in the black of a chord symbol.
    EXPECT_LT(placeholder, 230);
    EXPECT_GT(placeholder, 110);
    EXPECT_LT(chord, 80);
}

} // namespace
} // namespace velsora

namespace velsora {
namespace {

// Painted rectangles of the fixed glyphs of the treble or bass staff of surface 0.
struct Furniture {
    QRectF clef;
    std::vector<QRectF> keyAccidentals; // in the order of the key signature
    std::vector<QRectF> timeSignature;
};

Furniture furnitureOf(const ScoreModel& model, bool bassStaff) {
    Furniture f;
    int key = model.score().header().keySignature;
    for (const auto& [index, item] : model.score().symbols().elements()) {
        if (index == 0 || item.surface != 0 || !item.isFix() || (item.top >= 120) != bassStaff) {
            continue;
        }
        QRectF ink = glyphInkRect(item, MusicFont::shared(), key);
        if (item.caption == "$" || item.caption == "?") {
            f.clef = ink;
        } else if (item.caption == "#" || item.caption == "b") {
            f.keyAccidentals.push_back(ink);
        } else {
            f.timeSignature.push_back(ink);
        }
    }
    std::sort(f.keyAccidentals.begin(), f.keyAccidentals.end(),
              [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    return f;
}

// Clefs, key and time signatures stand apart in every key: the first accidental clear of the
// clef (the treble flat of the G clef's curl, the bass accidentals of the F clef's dots), each
// accidental clear of the next, and the time signature clear of the key and of the first beat.
TEST(ScorePainterTest, SignaturesKeepClearOfEachOther) {
    for (int key = -7; key <= 7; ++key) {
        ScoreModel model;
        testing::openExercise(model, key, false, 2, 4, 4, true, "keys");
        for (bool bassStaff : {false, true}) {
            SCOPED_TRACE("key " + std::to_string(key) + (bassStaff ? " bass" : " treble"));
            Furniture f = furnitureOf(model, bassStaff);
            ASSERT_EQ(f.keyAccidentals.size(), static_cast<std::size_t>(std::abs(key)));
            ASSERT_EQ(f.timeSignature.size(), 2u);
            // Up to five accidentals get a clear gap; six and seven may touch but never cover
            // each other.
            const double gap = std::abs(key) <= 5 ? 1 : -1;
            double previousRight = f.clef.right() + 2 - gap; // at least 2 px after the clef
            for (const QRectF& accidental : f.keyAccidentals) {
                EXPECT_GE(accidental.left(), previousRight + gap);
                previousRight = accidental.right();
            }
            for (const QRectF& number : f.timeSignature) {
                EXPECT_GE(number.left(), previousRight + 2);
                EXPECT_LE(number.right(), 116); // a sharp on the first beat starts after 116
            }
        }
    }
}

// A note's accidental stands between the bar line before it and the head: on the first beat of
// a bar it no longer sits on the bar line.
TEST(ScorePainterTest, NoteAccidentalsStandBetweenBarLineAndHead) {
    struct Case {
        int pitch; // in D major, on the first beat of bar 2
        bool sharp;
        const char* glyph;
    };
    const Case cases[] = {{71, true, "#"}, {71, false, "b"}, {73, false, "n"}, {73, true, "N"}};
    for (const Case& c : cases) {
        ScoreModel model;
        testing::openExercise(model, 2, false, 2, 4, 4, true, "accidentals");
        testing::putNote(model, 50, 5, true, "L4", "Q");
        int note = testing::putNote(model, c.pitch, 5, false, "U4", "Q");
        model.selectNote(note);
        c.sharp ? model.sharpSelected() : model.flatSelected();
        ASSERT_EQ(testing::accidentalCaption(model, note), c.glyph);
        SCOPED_TRACE(c.glyph);
        QRectF ink = glyphInkRect(*model.score().symbols().find(model.score().accidentalOf(note)));
        QRectF head = glyphInkRect(*model.score().note(note));
        const double barLine = 110 + 50 * 4;
        EXPECT_GE(ink.left(), barLine + 4);
        EXPECT_LE(ink.right(), head.left() - 1.5);
    }
}

// The printed page paints untagged labels with its own offsets: they keep the glyph at the
// anchor of their box, and its brace keeps the font's proportions.
TEST(ScorePainterTest, UntaggedLabelsOfThePrintedPageKeepTheirPlaces) {
    for (const char* caption : {"#", "b", "n"}) {
        ScoreItem item;
        item.family = LabelFamily::Symbol;
        item.caption = caption;
        GlyphBox box = glyphBox(caption);
        item.width = box.width;
        item.height = box.height;
        QRectF ink = glyphInkRect(item);
        EXPECT_NEAR(ink.center().x(), box.anchorX + 0.5, 0.1) << caption;
    }
    ScoreItem brace = bracketTemplate();
    brace.tag.clear();
    EXPECT_NEAR(glyphInkRect(brace).width(),
                MusicFont::shared().brace(brace.height).boundingRect().width(), 0.01);
}

// The brace fills its label as the heavy brace of a piano system, clear of the system line.
TEST(ScorePainterTest, TheBraceSpansTheSystemAndStandsClearOfIt) {
    ScoreModel model;
    testing::openExercise(model, 0, false, 1, 4, 4, true, "brace");
    QRectF brace = glyphInkRect(*model.score().brackets().find(0));
    EXPECT_NEAR(brace.top(), 70, 1);
    EXPECT_NEAR(brace.bottom(), 190, 1);
    EXPECT_LE(brace.right(), 30);
    EXPECT_GE(brace.width(), 11);
}

} // namespace
} // namespace velsora
