#include "glyph_forms.h"

#include <algorithm>
#include <cctype>

namespace velsora {

namespace {

// Accidentals and clefs at this size keep clear of each other at 6 px key-signature spacing.
constexpr double kAccidentalScale = 0.85;
// The natural's strokes are thinner than the sharp's; a little larger it matches them in weight.
constexpr double kNaturalScale = 0.95;
constexpr double kClefScale = 0.75;

GlyphForm note(MusicSymbol head, int stem, bool flag = false) {
    GlyphForm form;
    form.kind = GlyphForm::Kind::Note;
    form.symbol = head;
    form.stem = stem;
    form.flag = flag;
    return form;
}

GlyphForm symbol(MusicSymbol s, double scale = 1, double anchorBelowCentre = 0) {
    GlyphForm form;
    form.symbol = s;
    form.scale = scale;
    form.anchorBelowCentre = anchorBelowCentre;
    return form;
}

GlyphForm clef(MusicSymbol s, double anchorBelowCentre) {
    GlyphForm form = symbol(s, kClefScale, anchorBelowCentre);
    form.alignLeft = true;
    return form;
}

} // namespace

std::optional<GlyphForm> glyphForm(std::string_view caption) {
    if (!caption.empty() && std::all_of(caption.begin(), caption.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        })) {
        // The label box of a time-signature number is centred one pixel above the middle of its
        // half of the staff; the baseline then falls on the staff line below the number.
        GlyphForm form;
        form.kind = GlyphForm::Kind::Number;
        form.anchorBelowCentre = 7;
        return form;
    }
    if (caption.size() != 1) {
        return std::nullopt;
    }
    switch (caption[0]) {
    case 'w':
        return note(MusicSymbol::WholeHead, 0);
    case 'h':
        return note(MusicSymbol::HalfHead, 1);
    case 'H':
        return note(MusicSymbol::HalfHead, -1);
    case 'q':
        return note(MusicSymbol::BlackHead, 1);
    case 'Q':
        return note(MusicSymbol::BlackHead, -1);
    case 'e':
        return note(MusicSymbol::BlackHead, 1, true);
    case 'E':
        return note(MusicSymbol::BlackHead, -1, true);
    case '#':
    case 'k':
        return symbol(MusicSymbol::Sharp, kAccidentalScale);
    case 'b':
    case 'l':
        return symbol(MusicSymbol::Flat, kAccidentalScale);
    case 'n':
        return symbol(MusicSymbol::Natural, kNaturalScale);
    case 'N':
        return symbol(MusicSymbol::DoubleSharp, kAccidentalScale);
    case '/':
        return symbol(MusicSymbol::DoubleFlat, kAccidentalScale);
    case '$':
        return clef(MusicSymbol::TrebleClef, 0);
    case '?':
        // The bass clef's box is centred on the middle line; the clef sits on the F line above.
        return clef(MusicSymbol::BassClef, -8);
    case '.':
        return symbol(MusicSymbol::Dot);
    default:
        return std::nullopt;
    }
}

} // namespace velsora
