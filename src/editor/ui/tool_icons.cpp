#include "tool_icons.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "editor/glyph_metrics.h"
#include "editor/score_item.h"
#include "score_painter.h"

namespace velsora {

namespace {

constexpr int kIconPixels = 48;

// A glyph label whose anchor lies at (x, y).
ScoreItem glyphAt(const std::string& caption, double x, double y) {
    ScoreItem item;
    item.caption = caption;
    GlyphBox box = glyphBox(caption);
    item.width = box.width;
    item.height = box.height;
    item.left = x - box.anchorX;
    item.top = y - box.height / 2;
    return item;
}

// A note value or accidental as it stands on the score, scaled into the icon and centred.
QIcon engravedIcon(const std::string& caption, double scale, bool dotted) {
    ScoreItem item = glyphAt(caption, 0, 0);
    QPixmap pixmap(kIconPixels, kIconPixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kIconPixels / 2.0, kIconPixels / 2.0);
    p.scale(scale, scale);
    // Stemmed notes are shifted so that head and stem together sit in the middle.
    bool up = caption == "h" || caption == "q" || caption == "e";
    bool down = caption == "H" || caption == "Q" || caption == "E";
    p.translate(dotted ? -4 : 0, up ? 14 : down ? -14 : 0);
    paintGlyphLabel(p, item);
    if (dotted) {
        // The dot stands in the space above, as on a note on a line.
        paintGlyphLabel(p, glyphAt(".", item.left + 9 + glyphBox(".").anchorX, -4));
    }
    p.end();
    return QIcon(pixmap);
}

QIcon svgIcon(std::string_view key) {
    QString path = QStringLiteral(":/velsora/editor/icons/%1.svg")
                       .arg(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    if (!QFile::exists(path)) {
        return {};
    }
    QSvgRenderer renderer(path);
    QPixmap pixmap(kIconPixels, kIconPixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    renderer.render(&p);
    p.end();
    return QIcon(pixmap);
}

} // namespace

QIcon toolIcon(std::string_view key) {
    constexpr double kNoteScale = 1.0;
    if (key == "NoteW") {
        return engravedIcon("w", 2.0, false);
    }
    if (key.size() == 5 && key.substr(0, 4) == "Note") {
        char letter = static_cast<char>(key[4] - 'A' + 'a');
        return engravedIcon(std::string(1, letter), kNoteScale, false);
    }
    // Stem-down images are named with the "r" in front ("rNoteQ") or, by the menus, behind.
    if (key.size() == 6 && key.substr(0, 5) == "rNote") {
        return engravedIcon(std::string(1, key[5]), kNoteScale, false);
    }
    if (key.size() == 6 && key.substr(0, 4) == "Note" && key[5] == 'r') {
        return engravedIcon(std::string(1, key[4]), kNoteScale, false);
    }
    if (key == "Sharp") {
        return engravedIcon("#", 1.6, false);
    }
    if (key == "Flat") {
        return engravedIcon("b", 1.6, false);
    }
    if (key == "Dot") {
        return engravedIcon("q", kNoteScale, true);
    }
    return svgIcon(key);
}

} // namespace velsora
