#pragma once

#include <string_view>

#include "score_item.h"

namespace velsora {

// The music font and the sizes its labels use.
inline constexpr std::string_view kMusicFontName = "zidez2";
inline constexpr double kMusicFontSize = 26;
inline constexpr double kBraceFontSize = 46;
// Chord boxes show their symbol in the ordinary interface font.
inline constexpr std::string_view kChordBoxFontName = "Sans Serif";
inline constexpr double kChordBoxFontSize = 10;

// Every 26-point glyph box is this tall, with the glyph's musical anchor (a note head's centre,
// the middle of an accidental, the reference line of a clef) at its vertical centre.
inline constexpr double kGlyphBoxHeight = 70;

// The fixed box of a glyph label and where, inside the box, the painter puts the glyph's
// anchor horizontally (the note head centre, the dot, the accidental's middle).
struct GlyphBox {
    double width = 0;
    double height = 0;
    double anchorX = 0;
};

// Box of a 26-point caption: note letters, accidentals, dot, clefs, digits (each digit of a
// number adds its width). Unknown captions get the box of a note letter.
GlyphBox glyphBox(std::string_view caption);
// Box of the 46-point brace; its top is at the top of the system.
GlyphBox braceBox();
// Chord boxes have one fixed size whatever their caption, so that a box centre stays on its slot.
GlyphBox chordBoxSize();

// Templates (element 0) of the families, carrying the label defaults.
ScoreItem noteTemplate();
ScoreItem symbolTemplate();
ScoreItem bracketTemplate();
ScoreItem chordBoxTemplate();

} // namespace velsora
