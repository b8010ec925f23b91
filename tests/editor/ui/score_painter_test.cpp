#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
} // namespace velsora
