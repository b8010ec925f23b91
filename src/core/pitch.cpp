/*
 * Converts between note names and pitch classes, spelling names according to the key signature.
 */
#include "pitch.h"

#include <array>
#include <utility>

namespace velsora {

int pitchClassOfName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 17> kNames{{
        {"C", 0},
        {"C#", 1},
        {"Db", 1},
        {"D", 2},
        {"D#", 3},
        {"Eb", 3},
        {"E", 4},
        {"F", 5},
        {"F#", 6},
        {"Gb", 6},
        {"G", 7},
        {"G#", 8},
        {"Ab", 8},
        {"A", 9},
        {"A#", 10},
        {"Bb", 10},
        {"B", 11},
    }};
    // The match is exact and case-sensitive; because unknown names also give 0, "c" and "C" give
    // the same result.
    for (const auto& [text, pitchClass] : kNames) {
        if (text == name) {
            return pitchClass;
        }
    }
    return 0;
}

std::string nameOfPitch(int pitch, int keySignature) {
    static constexpr std::array<const char*, 12> kSharpNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                             "F#", "G",  "G#", "A",  "A#", "B"};
    static constexpr std::array<const char*, 12> kFlatNames{"C",  "Db", "D",  "Eb", "E",  "F",
                                                            "Gb", "G",  "Ab", "A",  "Bb", "B"};
    // The remainder keeps the sign of the pitch; a negative remainder has no name.
    const int r = pitch % 12;
    // Example: -1 % 12 is -1 and gives an empty name, while -12 gives 0 and so "C".
    if (r < 0) {
        return {};
    }
    // Example: pitch 61 is "C#" with 2 sharps and "Db" with 3 flats or with none; with 7 sharps,
    // 60 becomes "B#", and with 7 flats, 64 becomes "Fb".
    if (keySignature > 0) {
        if (r == 0 && keySignature >= 7) {
            return "B#";
        }
        if (r == 5 && keySignature >= 6) {
            return "E#";
        }
        return kSharpNames[static_cast<std::size_t>(r)];
    }
    if (r == 4 && keySignature <= -7) {
        return "Fb";
    }
    if (r == 11 && keySignature <= -6) {
        return "Cb";
    }
    return kFlatNames[static_cast<std::size_t>(r)];
}

} // namespace velsora
