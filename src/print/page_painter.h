#pragma once

#include <string>
#include <string_view>

namespace velsora {

// A plain text font: its family name and size in points.
struct TextFont {
    std::string name;
    double pointSize = 9;
};

// Everything the page drawing puts on a target. Coordinates are in the target's units (page
// pixels times the target's scale), y downward. Texts and glyphs are placed by the top-left
// corner of their text cell, the way a text output at a current position places them.
class PagePainter {
public:
    virtual ~PagePainter() = default;

    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // A caption of the music font (note letters, accidentals, dot, clefs, brace, digits).
    virtual void glyph(std::string_view caption, double x, double y, double pointSize) = 0;
    virtual void text(std::string_view utf8, double x, double y, const TextFont& font) = 0;
};

} // namespace velsora
