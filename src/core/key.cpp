/*
 * Derives key codes and display names from a key signature and mode, and shifts pitch classes
 * between score form and tonic-relative form. keyCodeOf computes a tonic pitch value and has
 * nameOfPitch spell it. keyName looks the resulting code up in a table of 36 major and minor keys.
 * The two transposition helpers are plain modular arithmetic and use no table.
 */
#include "key.h"

#include <array>
#include <cstdlib>

#include "pitch.h"

namespace velsora {
namespace {

struct KeyNames {
    std::string_view code;
    std::string_view german;
    std::string_view japanese;
};

// clang-format off
constexpr std::array<KeyNames, 36> kKeyNames{{
    {"C", "C", "ハ長調"}, {"Cm", "c", "ハ短調"},
    {"C#", "Cis", "嬰ハ長調"}, {"C#m", "cis", "嬰ハ短調"},
    {"Db", "Des", "変ニ長調"}, {"Dbm", "des", "変ニ短調"},
    {"D", "D", "ニ長調"}, {"Dm", "d", "ニ短調"},
    {"D#", "Dis", "嬰ニ長調"}, {"D#m", "dis", "嬰ニ短調"},
    {"Eb", "Es", "変ホ長調"}, {"Ebm", "es", "変ホ短調"},
    {"E", "E", "ホ長調"}, {"Em", "e", "ホ短調"},
    {"Fb", "Fes", "変ヘ長調"}, {"Fbm", "fes", "変ヘ短調"},
    {"F", "F", "ヘ長調"}, {"Fm", "f", "ヘ短調"},
    {"F#", "Fis", "嬰ヘ長調"}, {"F#m", "fis", "嬰ヘ短調"},
    {"Gb", "Ges", "変ト長調"}, {"Gbm", "ges", "変ト短調"},
    {"G", "G", "ト長調"}, {"Gm", "g", "ト短調"},
    {"G#", "Gis", "嬰ト長調"}, {"G#m", "gis", "嬰ト短調"},
    {"Ab", "As", "変イ長調"}, {"Abm", "as", "変イ短調"},
    {"A", "A", "イ長調"}, {"Am", "a", "イ短調"},
    {"Bb", "B", "変ロ長調"}, {"Bbm", "b", "変ロ短調"},
    {"B", "H", "ロ長調"}, {"Bm", "h", "ロ短調"},
    {"Cb", "Ces", "変ハ長調"}, {"Cbm", "ces", "変ハ短調"},
}};
// clang-format on

} // namespace

std::string keyCodeOf(int keySignature, bool isMinor) {
    int tonic = 0;
    // Sharp keys step up by fifths and flat keys by fourths, and the sum is not reduced mod 12.
    // Examples: two sharps give 14, three flats give 15, and the minor offset of 9 turns two
    // sharps into 23.
    if (keySignature > 0) {
        tonic = 7 * keySignature;
    } else if (keySignature < 0) {
        tonic = 5 * std::abs(keySignature);
    }
    if (isMinor) {
        tonic += 9;
    }
    // The key signature goes along with the tonic value, so the spelling follows it.
    std::string code = nameOfPitch(tonic, keySignature);
    if (isMinor) {
        code += "m";
    }
    return code;
}

std::string keyName(std::string_view code, int style) {
    // Style 1 returns the code unchanged, even a code missing from the table. Styles 0 and 2 give
    // "" for an unknown code.
    if (style == static_cast<int>(KeyNameStyle::KeyCode)) {
        return std::string(code);
    }
    if (style != static_cast<int>(KeyNameStyle::German) &&
        style != static_cast<int>(KeyNameStyle::Japanese)) {
        return {};
    }
    for (const auto& names : kKeyNames) {
        if (names.code == code) {
            return std::string(style == static_cast<int>(KeyNameStyle::German) ? names.german
                                                                               : names.japanese);
        }
    }
    return {};
}

int toTonicRelative(int pitch, int keySignature, bool isMinor) {
    const int m = isMinor ? 1 : 0;
    // Example: two sharps minor gives (2+3)*5 = 25, so t = 1. One flat major gives -5, so pitch 3
    // maps to -2.
    const int t = ((keySignature + 3 * m) * 5) % 12;
    return (t + pitch) % 12;
}

int tonicTransposition(int keySignature, bool isMinor) {
    const int m = isMinor ? 1 : 0;
    // Adding 84 keeps the dividend non-negative down to keySignature + 3m = -12. For seven flats
    // major, -49 + 84 = 35, which gives 11.
    return ((keySignature + 3 * m) * 7 + 84) % 12;
}

} // namespace velsora
