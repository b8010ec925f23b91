#pragma once

#include <optional>
#include <string_view>

#include "music_font.h"

namespace velsora {

// How a caption of the score's glyph labels is engraved.
struct GlyphForm {
    enum class Kind { Note, Symbol, Number };
    Kind kind = Kind::Symbol;
    // The note head, or the symbol itself.
    MusicSymbol symbol = MusicSymbol::BlackHead;
    // Notes: +1 stem up, -1 stem down, 0 no stem.
    int stem = 0;
    bool flag = false;
    // Where the symbol's anchor lies below the vertical centre of the label box, in pixels.
    double anchorBelowCentre = 0;
    // Size relative to the staff: the score's tight horizontal spacing wants slimmer
    // accidentals and clefs than a full-size engraving.
    double scale = 1;
    // Clefs stand at the left of their box, one pixel clear of the system line, so that the key
    // signature right after them stays free.
    bool alignLeft = false;
};

// The form of a caption: note letters w h H q Q e E, accidentals # b n k l N /, the clefs $ and
// ?, the dot, and time-signature numbers; nullopt for any other caption.
std::optional<GlyphForm> glyphForm(std::string_view caption);

} // namespace velsora
