#pragma once

#include "editor/ui/music_font.h"
#include "print/page_drawing.h"
#include "print/page_painter.h"

class QPainter;

namespace velsora {

// Draws the page on a QPainter whose logical units are the target's units: the screen, an
// image, a printer page or a PDF page. Glyphs are engraved with the score window's music font,
// so that the page shows the same symbols as the score.
class QtPagePainter : public PagePainter {
public:
    // scale: target units per page pixel (1 on screen, the printer's scale on paper). The page
    // raises texts by the target's lift because a printer puts its text cells that much lower
    // than asked; a Qt printer does not, so the painter lowers them again (cellDrop) and texts
    // stand on paper where they stand on screen.
    QtPagePainter(QPainter& painter, const PageTarget& target,
                  const MusicFont& font = MusicFont::shared());

    void line(double x1, double y1, double x2, double y2) override;
    void glyph(std::string_view caption, double x, double y, double pointSize) override;
    void text(std::string_view utf8, double x, double y, const TextFont& font) override;

private:
    QPainter& m_painter;
    double m_scale;
    double m_cellDrop;
    const MusicFont& m_font;
};

} // namespace velsora
