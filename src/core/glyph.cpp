/*
 * Converts between the music font's glyph letters and the numeric codes the score keeps: note
 * values and accidentals through a twelve-entry table, accidental codes -4..4 through switches,
 * note-value letters to whole-note divisors and back, and the case of a glyph set from a reference
 * letter. The functions share no state and can be called in any order. Table lookups scan linearly
 * and return the first match.
 */
#include "glyph.h"

#include <array>
#include <cctype>

namespace velsora {
namespace {

struct GlyphCode {
    int code;
    std::string_view letter;
};

// Each code and each letter appears once, so glyphOfCode and codeOfGlyph undo each other for every
// entry.
constexpr std::array<GlyphCode, 12> kGlyphs{{
    {1, "w"},
    {2, "h"},
    {3, "H"},
    {4, "q"},
    {5, "Q"},
    {6, "e"},
    {7, "E"},
    {101, "#"},
    {102, "b"},
    {103, "n"},
    {104, "N"},
    {105, "/"},
}};

// Each byte goes through unsigned char because passing a negative char to toupper or tolower is
// undefined.
std::string withCase(std::string_view glyph, bool upper) {
    std::string out(glyph);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
    }
    return out;
}

} // namespace

std::string glyphOfCode(int code) {
    for (const auto& glyph : kGlyphs) {
        if (glyph.code == code) {
            return std::string(glyph.letter);
        }
    }
    return {};
}

int codeOfGlyph(std::string_view letter) {
    for (const auto& glyph : kGlyphs) {
        if (glyph.letter == letter) {
            return glyph.code;
        }
    }
    return 0;
}

// Both 1 and -1 give "n", so going from letter back to code needs the key signature (see
// accidentalCode).
std::string accidentalGlyph(int code) {
    switch (code) {
    case 0:
        return "";
    case 1:
    case -1:
        return "n";
    case 2:
        return "#";
    case -2:
        return "b";
    case 3:
        return "k";
    case -3:
        return "l";
    case 4:
        return "N";
    case -4:
        return "/";
    default:
        return "False";
    }
}

int accidentalCode(std::string_view letter, int keySignature) {
    if (letter == "N") {
        return 4;
    }
    if (letter == "k") {
        return 3;
    }
    if (letter == "#") {
        return 2;
    }
    if (letter == "n") {
        // A natural is +1 in sharp keys and -1 otherwise, including key 0: with two sharps "n"
        // gives 1, with no signature or with flats it gives -1.
        return keySignature > 0 ? 1 : -1;
    }
    if (letter == "b") {
        return -2;
    }
    if (letter == "l") {
        return -3;
    }
    if (letter == "/") {
        return -4;
    }
    return 0;
}

int accidentalOffset(int code, bool alteredByKey) {
    if (code < -4 || code > 4) {
        return 0;
    }
    if (!alteredByKey) {
        // Integer division truncates toward zero: 4 gives 2 and 2 gives 1, while 3 gives 1 like a
        // single sign, and ±1 (the natural) gives 0.
        return code / 2;
    }
    // On a note the key already alters, a natural cancels the key's sign and a double sign adds
    // one more semitone; single signs only restate the key.
    switch (code) {
    // A -1 natural only comes from a key without sharps, so it cancels a flat (+1), and a 1
    // natural cancels a sharp (-1). Examples: code 4 in a sharp key gives +1, and code -4 gives
    // -1.
    case 4:
    case -1:
        return 1;
    case 1:
    case -4:
        return -1;
    default:
        return 0;
    }
}

// The result is the denominator of a whole note, so the letter's case does not change the value.
std::optional<int> divisorOfLetter(std::string_view letter) {
    if (letter == "w") {
        return 1;
    }
    if (letter == "h" || letter == "H") {
        return 2;
    }
    if (letter == "q" || letter == "Q") {
        return 4;
    }
    if (letter == "e" || letter == "E") {
        return 8;
    }
    return std::nullopt;
}

// Only lower-case letters come back, so "H" gives 2 and then "h".
std::string letterOfDivisor(int divisor) {
    switch (divisor) {
    case 1:
        return "w";
    case 2:
        return "h";
    case 4:
        return "q";
    case 8:
        return "e";
    default:
        return {};
    }
}

// Example: with reference "Q" and glyph "e", invert false gives "E" and invert true gives "e".
std::string matchStemCase(std::string_view reference, std::string_view glyph, bool invert) {
    if (reference == "q" || reference == "h" || reference == "e") {
        return withCase(glyph, invert);
    }
    if (reference == "Q" || reference == "H" || reference == "E") {
        return withCase(glyph, !invert);
    }
    return std::string(glyph);
}

} // namespace velsora
