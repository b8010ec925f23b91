/*
 * Checks the key helpers: the tonic name for each key signature from seven flats to seven sharps,
 * major and minor, and the German, code-as-is and Japanese spellings of every key code. It also
 * checks the mapping between score pitches and pitch classes counted from the tonic. The last test
 * traces the two tonic mappings through all keys and pitch classes to show that they undo each
 * other.
 */
#include "core/key.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(KeyCodeOf, NamesTheTonicOfEveryKeySignature) {
    const char* major[] = {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C",
                           "G",  "D",  "A",  "E",  "B",  "F#", "C#"};
    const char* minor[] = {"Abm", "Ebm", "Bbm", "Fm",  "Cm",  "Gm",  "Dm", "Am",
                           "Em",  "Bm",  "F#m", "C#m", "G#m", "D#m", "A#m"};
    for (int k = -7; k <= 7; ++k) {
        // The arrays are indexed by signature plus 7, so -7 is Cb major or Abm and 7 is C# major
        // or A#m.
        EXPECT_EQ(keyCodeOf(k, false), major[k + 7]) << k;
        EXPECT_EQ(keyCodeOf(k, true), minor[k + 7]) << k;
    }
}

TEST(KeyName, GermanAndJapaneseNamesOfAllCodes) {
    const struct {
        const char* code;
        const char* german;
        const char* japanese;
    } cases[] = {
        {"C", "C", "ハ長調"},       {"Cm", "c", "ハ短調"},      {"C#", "Cis", "嬰ハ長調"},
        {"C#m", "cis", "嬰ハ短調"}, {"Db", "Des", "変ニ長調"},  {"Dbm", "des", "変ニ短調"},
        {"D", "D", "ニ長調"},       {"Dm", "d", "ニ短調"},      {"D#", "Dis", "嬰ニ長調"},
        {"D#m", "dis", "嬰ニ短調"}, {"Eb", "Es", "変ホ長調"},   {"Ebm", "es", "変ホ短調"},
        {"E", "E", "ホ長調"},       {"Em", "e", "ホ短調"},      {"Fb", "Fes", "変ヘ長調"},
        {"Fbm", "fes", "変ヘ短調"}, {"F", "F", "ヘ長調"},       {"Fm", "f", "ヘ短調"},
        {"F#", "Fis", "嬰ヘ長調"},  {"F#m", "fis", "嬰ヘ短調"}, {"Gb", "Ges", "変ト長調"},
        {"Gbm", "ges", "変ト短調"}, {"G", "G", "ト長調"},       {"Gm", "g", "ト短調"},
        {"G#", "Gis", "嬰ト長調"},  {"G#m", "gis", "嬰ト短調"}, {"Ab", "As", "変イ長調"},
        {"Abm", "as", "変イ短調"},  {"A", "A", "イ長調"},       {"Am", "a", "イ短調"},
        {"Bb", "B", "変ロ長調"},    {"Bbm", "b", "変ロ短調"},   {"B", "H", "ロ長調"},
        {"Bm", "h", "ロ短調"},      {"Cb", "Ces", "変ハ長調"},  {"Cbm", "ces", "変ハ短調"},
    };
    for (const auto& c : cases) {
        // Style 0 gives the German name, style 1 the code unchanged and style 2 the Japanese name.
        EXPECT_EQ(keyName(c.code, 0), c.german) << c.code;
        EXPECT_EQ(keyName(c.code, 1), c.code) << c.code;
        EXPECT_EQ(keyName(c.code, 2), c.japanese) << c.code;
    }
}

TEST(KeyName, UnknownCodesAndStyles) {
    // An unknown code passes through only in style 1. Codes are case-sensitive ("c" is unknown),
    // and styles outside 0 to 2 give an empty name.
    EXPECT_EQ(keyName("X", 1), "X");
    EXPECT_EQ(keyName("X", 0), "");
    EXPECT_EQ(keyName("X", 2), "");
    EXPECT_EQ(keyName("c", 0), "");
    EXPECT_EQ(keyName("C", 3), "");
    EXPECT_EQ(keyName("C", -1), "");
}

TEST(TonicMapping, ScorePitchToCatalogueClassAndBack) {
    EXPECT_EQ(toTonicRelative(57, 0, true), 0);  // A in A minor
    EXPECT_EQ(toTonicRelative(67, 1, false), 0); // G in G major
    // 63 is E-flat, the tonic of the major key with three flats.
    EXPECT_EQ(toTonicRelative(63, -3, false), 0);
    EXPECT_EQ(toTonicRelative(68, -7, true), 0); // A-flat minor
    EXPECT_EQ(toTonicRelative(62, 1, false), 7); // D is the fifth of G major
    // The transposition is the tonic's pitch class: A is 9, G is 7, and C-flat sounds as B, which
    // is 11.
    EXPECT_EQ(tonicTransposition(0, true), 9);
    EXPECT_EQ(tonicTransposition(1, false), 7);
    EXPECT_EQ(tonicTransposition(-7, false), 11);
    // The two mappings are inverse for every key and every pitch class.
    for (int k = -7; k <= 7; ++k) {
        for (bool minor : {false, true}) {
            const int t = tonicTransposition(k, minor);
            for (int x = 0; x < 12; ++x) {
                // For G major t is 7, so 60 + x + 7 must map back to x; x = 0 gives 67, matching
                // the G case above.
                EXPECT_EQ(toTonicRelative(60 + x + t, k, minor), x) << k << " " << minor;
            }
        }
    }
}

} // namespace
} // namespace velsora
