/*
 * Reads and writes note Tags, turns a note value into a number of time slots, spots dotted values
 * and sets a glyph's stem by its letter case. None of it keeps state.
 */
#include "note_value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace velsora {

long roundHalfEven(double x) {
    return std::lrint(x); // the default rounding mode rounds halves to even
}

std::optional<NoteTag> parseNoteTag(std::string_view tag) {
    if (tag.size() < 2) {
        return std::nullopt;
    }
    std::string digits(tag.substr(1));
    char* end = nullptr;
    double value = std::strtod(digits.c_str(), &end);
    // Trailing text, zero, negative values and NaN all fail; NaN fails because NaN > 0 is false.
    if (end == digits.c_str() || *end != '\0' || !(value > 0)) {
        return std::nullopt;
    }
    return NoteTag{tag[0], value};
}

std::string formatNoteTag(const NoteTag& tag) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%c%g", tag.kind, tag.value);
    return buffer;
}

int noteLengthInSlots(double value, int beatUnit) {
    long scaled = roundHalfEven(100.0 * value);
    long whole = roundHalfEven(value);
    // The scaled != 0 and whole != 0 tests keep % and / from dividing by zero. With beat unit 4,
    // value 8 gives 0 (400 % 800 is not 0, and 4 / 8 = 0), value 3 gives -1, and value 2 skips
    // this branch and gives ceil(2) = 2.
    if (scaled != 0 && whole != 0 && (100L * beatUnit) % scaled != 0 && beatUnit / whole <= 1) {
        return beatUnit > value ? -1 : 0;
    }
    return static_cast<int>(std::ceil(beatUnit / value));
}

bool isDottedTag(std::string_view tag) {
    auto parsed = parseNoteTag(tag);
    if (!parsed) {
        return false;
    }
    // 0.75, 1.5, 3 and 6 give 75, 150, 300 and 600; the plain values 1, 2, 4 and 8 give multiples
    // of 100, which never divide by 75.
    return roundHalfEven(parsed->value * 100) % 75 == 0;
}

namespace {

bool hasStem(const std::string& glyph) {
    return glyph.size() == 1 && glyph != "w" && std::isalpha(static_cast<unsigned char>(glyph[0]));
}

} // namespace

std::string withStem(std::string glyph, StemDirection stem) {
    if (hasStem(glyph)) {
        const auto c = static_cast<unsigned char>(glyph[0]);
        glyph[0] = static_cast<char>(stem == StemDirection::Up ? std::tolower(c) : std::toupper(c));
    }
    return glyph;
}

std::string withFlippedStem(std::string glyph) {
    if (!hasStem(glyph)) {
        return glyph;
    }
    const bool up = std::islower(static_cast<unsigned char>(glyph[0])) != 0;
    return withStem(std::move(glyph), up ? StemDirection::Down : StemDirection::Up);
}

} // namespace velsora
