/*
 * Table-driven checks of the glyph helpers. They cover note-value letters and their numeric codes
 * in both directions, accidental codes with their letters and pitch offsets, and how the key
 * signature decides the code of a natural. They also cover note-value divisors and stem-case
 * matching. Each row's key is streamed into the failure message, so one bad entry is named.
 */
#include "core/glyph.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(Glyph, CodeTableBothWays) {
    const struct {
        int code;
        const char* letter;
    } table[] = {{1, "w"}, {2, "h"},   {3, "H"},   {4, "q"},   {5, "Q"},   {6, "e"},
                 {7, "E"}, {101, "#"}, {102, "b"}, {103, "n"}, {104, "N"}, {105, "/"}};
    // Codes 1 to 7 are note values and 101 to 105 are other signs; each must map to its letter and
    // back again.
    for (const auto& row : table) {
        EXPECT_EQ(glyphOfCode(row.code), row.letter) << row.code;
        EXPECT_EQ(codeOfGlyph(row.letter), row.code) << row.letter;
    }
    // Codes outside both ranges give an empty glyph, and unknown or empty letters give code 0.
    EXPECT_EQ(glyphOfCode(0), "");
    EXPECT_EQ(glyphOfCode(8), "");
    EXPECT_EQ(glyphOfCode(106), "");
    EXPECT_EQ(codeOfGlyph("x"), 0);
    EXPECT_EQ(codeOfGlyph("k"), 0);
    EXPECT_EQ(codeOfGlyph(""), 0);
}

TEST(Accidental, GlyphsCodesAndOffsets) {
    const struct {
        int code;
        const char* letter;
        int naturalOffset;
        int alteredOffset;
    } table[] = {
        {0, "", 0, 0},  {1, "n", 0, -1},  {-1, "n", 0, 1}, {2, "#", 1, 0},    {-2, "b", -1, 0},
        {3, "k", 1, 0}, {-3, "l", -1, 0}, {4, "N", 2, 1},  {-4, "/", -2, -1},
    };
    // Each accidental letter is shared by a positive and a negative code, and the two offsets are
    // for an unaltered note and for one the key already alters. For example, code 1 ("n") lowers
    // an altered note by one, while code -1 raises it.
    for (const auto& row : table) {
        EXPECT_EQ(accidentalGlyph(row.code), row.letter) << row.code;
        EXPECT_EQ(accidentalOffset(row.code, false), row.naturalOffset) << row.code;
        EXPECT_EQ(accidentalOffset(row.code, true), row.alteredOffset) << row.code;
    }
    // Codes beyond ±4 are outside the table; the test pins the glyph text they yield and an offset
    // of 0.
    EXPECT_EQ(accidentalGlyph(5), "False");
    EXPECT_EQ(accidentalGlyph(-5), "False");
    EXPECT_EQ(accidentalOffset(5, false), 0);
}

TEST(Accidental, CodeOfLetterDependsOnKeyOnlyForTheNatural) {
    const struct {
        const char* letter;
        int code;
    } table[] = {{"N", 4}, {"k", 3}, {"#", 2}, {"", 0}, {"b", -2}, {"l", -3}, {"/", -4}, {"x", 0}};
    for (const auto& row : table) {
        // Every letter except the natural gives the same code whatever the key, checked at the
        // flat extreme, with no key, and at the sharp extreme.
        for (int k : {-7, 0, 7}) {
            EXPECT_EQ(accidentalCode(row.letter, k), row.code) << row.letter << " " << k;
        }
    }
    // The natural gets code 1 under a sharp key and -1 under no key or a flat key; by the table
    // above, that lowers or raises an altered note.
    EXPECT_EQ(accidentalCode("n", 1), 1);
    EXPECT_EQ(accidentalCode("n", 0), -1);
    EXPECT_EQ(accidentalCode("n", -3), -1);
}

TEST(NoteValue, DivisorsAndLetters) {
    const struct {
        const char* letter;
        std::optional<int> divisor;
    } table[] = {{"w", 1},
                 {"h", 2},
                 {"H", 2},
                 {"q", 4},
                 {"Q", 4},
                 {"e", 8},
                 {"E", 8},
                 {"W", std::nullopt},
                 {"x", std::nullopt},
                 {"", std::nullopt}};
    // Upper- and lower-case letters share a divisor; letters with no note value give no divisor
    // rather than 0.
    for (const auto& row : table) {
        EXPECT_EQ(divisorOfLetter(row.letter), row.divisor) << row.letter;
    }
    // The reverse direction returns the lower-case letters, and it is empty for divisors other
    // than 1, 2, 4 and 8.
    EXPECT_EQ(letterOfDivisor(1), "w");
    EXPECT_EQ(letterOfDivisor(2), "h");
    EXPECT_EQ(letterOfDivisor(4), "q");
    EXPECT_EQ(letterOfDivisor(8), "e");
    EXPECT_EQ(letterOfDivisor(16), "");
    EXPECT_EQ(letterOfDivisor(0), "");
}

TEST(MatchStemCase, FollowsTheReferenceUnlessInverted) {
    const struct {
        const char* reference;
        const char* glyph;
        bool invert;
        const char* result;
    } table[] = {
        {"q", "H", false, "h"}, {"h", "E", false, "e"}, {"e", "Q", true, "Q"},
        {"Q", "h", false, "H"}, {"H", "e", false, "E"}, {"E", "Q", true, "q"},
        {"w", "Q", false, "Q"}, {"w", "q", true, "q"},  {"#", "h", false, "h"},
        {"", "H", true, "H"},
    };
    // An upper-case reference makes the glyph upper-case and a lower-case one makes it lower-case,
    // and invert flips that choice. A reference of "w", "#" or empty leaves the glyph as it is,
    // even when inverted.
    for (const auto& row : table) {
        EXPECT_EQ(matchStemCase(row.reference, row.glyph, row.invert), row.result)
            << row.reference << " " << row.glyph << " " << row.invert;
    }
}

} // namespace
} // namespace velsora
