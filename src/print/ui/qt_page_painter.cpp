#include "qt_page_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "editor/glyph_metrics.h"
#include "editor/ui/score_painter.h"

namespace velsora {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Where the score would put a glyph label to show the glyph a text output puts at x: the page
// places its text cells a few pixels left of the score's label boxes, less for the wider
// down-stem half and eighth, more for the time signature, and right of the brace's box.
double labelOffset(std::string_view caption) {
    if (caption.empty()) {
        return 0;
    }
    if (std::isdigit(static_cast<unsigned char>(caption[0]))) {
        return 10;
    }
    switch (caption[0]) {
    case '{':
        return -4;
    case 'H':
    case 'E':
        return 3;
    case 'w':
    case 'h':
    case 'q':
    case 'Q':
    case 'e':
        return 4;
    default:
        return 5;
    }
}

} // namespace

QtPagePainter::QtPagePainter(QPainter& painter, const PageTarget& target, const MusicFont& font)
    : m_painter(painter), m_scale(target.scale), m_cellDrop(target.lift), m_font(font) {}

void QtPagePainter::line(double x1, double y1, double x2, double y2) {
    // One page pixel thick, covering the pixel row or column of the line as the score does.
    const double x = std::min(x1, x2);
    const double y = std::min(y1, y2);
    const double w = std::abs(x2 - x1);
    const double h = std::abs(y2 - y1);
    m_painter.fillRect(QRectF(x, y, w + m_scale, h == 0 ? m_scale : h + m_scale), Qt::black);
}

void QtPagePainter::glyph(std::string_view caption, double x, double y, double pointSize) {
    ScoreItem item;
    item.caption = std::string(caption);
    item.foreColor = kColourBlack;
    item.left = labelOffset(caption);
    double referencePoints = kMusicFontSize;
    if (caption == "{") {
        const GlyphBox box = braceBox();
        item.family = LabelFamily::Bracket;
        item.width = box.width;
        item.height = box.height;
        referencePoints = kBraceFontSize;
    } else {
        const GlyphBox box = glyphBox(caption);
        item.family = LabelFamily::Symbol;
        item.width = box.width;
        item.height = box.height;
    }
    const double size = m_scale * pointSize / referencePoints;
    m_painter.save();
    m_painter.translate(x, y + m_cellDrop);
    m_painter.scale(size, size);
    paintGlyphLabel(m_painter, item, m_font);
    m_painter.restore();
}

void QtPagePainter::text(std::string_view utf8, double x, double y, const TextFont& font) {
    QFont qfont(QString::fromStdString(font.name));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPixelSize(
        std::max(1, static_cast<int>(std::lround(font.pointSize * kPixelsPerPoint * m_scale))));
    m_painter.save();
    m_painter.setFont(qfont);
    m_painter.setPen(Qt::black);
    const QFontMetricsF metrics(qfont);
    m_painter.drawText(QPointF(x, y + m_cellDrop + metrics.ascent()),
                       QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    m_painter.restore();
}

} // namespace velsora
