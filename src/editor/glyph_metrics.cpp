#include "glyph_metrics.h"

#include <cctype>

namespace velsora {

namespace {

// Note heads sit 12 px into a 24 px box: ledger lines (Left + 2 to Left + 22) frame the head,
// and a chord box (44 px) is centred over a note 10 px into its slot.
constexpr GlyphBox kNoteBox{24, kGlyphBoxHeight, 12};
// The dot is drawn at the right end of its box, clear of the head (box Left = note Left + 9).
constexpr GlyphBox kDotBox{16, kGlyphBoxHeight, 13};
constexpr GlyphBox kClefBox{26, kGlyphBoxHeight, 13};
constexpr double kDigitWidth = 14;

GlyphBox accidentalBox(char letter) {
    switch (letter) {
    case '#':
    case 'k':
        return {12, kGlyphBoxHeight, 6};
    case 'N':
        return {12, kGlyphBoxHeight, 6};
    case 'b':
    case 'l':
    case 'n':
        return {10, kGlyphBoxHeight, 5};
    case '/':
        return {14, kGlyphBoxHeight, 7};
    default:
        return kNoteBox;
    }
}

bool allDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

} // namespace

GlyphBox glyphBox(std::string_view caption) {
    if (allDigits(caption)) {
        double width = kDigitWidth * static_cast<double>(caption.size());
        return {width, kGlyphBoxHeight, width / 2};
    }
    if (caption.size() != 1) {
        return kNoteBox;
    }
    switch (caption[0]) {
    case '.':
        return kDotBox;
    case '$':
    case '?':
        return kClefBox;
    case '#':
    case 'k':
    case 'N':
    case 'b':
    case 'l':
    case 'n':
    case '/':
        return accidentalBox(caption[0]);
    default:
        return kNoteBox;
    }
}

GlyphBox braceBox() {
    // The brace spans the system from the top treble line (70) to the bottom bass line (190).
    return {16, 120, 8};
}

GlyphBox chordBoxSize() {
    return {44, 20, 22};
}

ScoreItem noteTemplate() {
    ScoreItem item;
    item.family = LabelFamily::Note;
    item.caption = "q";
    item.width = kNoteBox.width;
    item.height = kNoteBox.height;
    item.fontName = std::string(kMusicFontName);
    item.fontSize = kMusicFontSize;
    item.visible = false;
    return item;
}

ScoreItem symbolTemplate() {
    ScoreItem item = noteTemplate();
    item.family = LabelFamily::Symbol;
    item.caption = "#";
    GlyphBox box = glyphBox(item.caption);
    item.width = box.width;
    item.height = box.height;
    return item;
}

ScoreItem bracketTemplate() {
    ScoreItem item;
    item.family = LabelFamily::Bracket;
    item.caption = "{";
    item.tag = std::string(kFixTag);
    GlyphBox box = braceBox();
    item.width = box.width;
    item.height = box.height;
    item.fontName = std::string(kMusicFontName);
    item.fontSize = kBraceFontSize;
    return item;
}

ScoreItem chordBoxTemplate() {
    ScoreItem item;
    item.family = LabelFamily::ChordBox;
    item.caption = "Click";
    GlyphBox box = chordBoxSize();
    item.width = box.width;
    item.height = box.height;
    item.alignment = 2;
    item.appearance = 0;
    item.backStyle = 1;
    item.borderStyle = 1;
    item.backColor = kColourChordBoxNormal;
    item.fontName = std::string(kChordBoxFontName);
    item.fontSize = kChordBoxFontSize;
    item.visible = false;
    return item;
}

} // namespace velsora
