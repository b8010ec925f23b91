#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

#include "editor/score_item.h"
#include "editor/score_model.h"
#include "music_font.h"

class QPainter;

namespace velsora {

// Height of a score surface: the system and the row of chord boxes under it.
inline constexpr int kSurfaceHeight = 250;

// A stored 0x00BBGGRR colour as a Qt colour.
QColor toQColor(Colour colour);
// A label font: the stored name and point size, as pixels of a 96 dpi screen so that the score's
// pixel geometry holds on every screen.
QFont labelFont(const ScoreItem& item);

// Paints one score surface of the model in surface coordinates: white ground, staff, bar and
// system lines, bar numbers, ledger lines, the brace, clefs, signatures, accidentals and dots,
// the notes, and the chord boxes. Items of other surfaces are left out.
void paintSurface(QPainter& painter, const ScoreModel& model, int surface,
                  const MusicFont& font = MusicFont::shared());

// Paints one glyph label at its box in its colour (notes with their stems and flags). The key
// signature of the score places the glyphs of the key and time signatures.
void paintGlyphLabel(QPainter& painter, const ScoreItem& item,
                     const MusicFont& font = MusicFont::shared(), int keySignature = 0);
// The rectangle a glyph label's symbol covers when painted (a note's head without its stem).
QRectF glyphInkRect(const ScoreItem& item, const MusicFont& font = MusicFont::shared(),
                    int keySignature = 0);
// Paints a chord box: its ground, border and caption.
void paintChordBox(QPainter& painter, const ScoreItem& box);

} // namespace velsora
