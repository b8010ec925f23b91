#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/chord_catalogue.h"

namespace velsora {

// The key of the exercise as the rules see it: pitches of the score are read relative to its
// tonic, and the catalogue's classes (written in C major or C minor) are placed into it.
struct ExerciseKey {
    int keySignature = 0;
    bool isMinor = false;

    // Pitch class of a pitch relative to the tonic (0 = tonic) for the pitches of the voice ranges.
    int relativeClass(int pitch) const;
    // True when the pitch lies, in some octave, on catalogue class x placed into the real key.
    bool isOnCatalogueClass(int pitch, int catalogueClass) const;
};

// What the rules read of one chord definition. Text fields stay text because the rules compare
// them as strings; the pitch-class fields are numbers (absent when the field is empty).
struct ChordFacts {
    int code = 0;
    std::string_view caption;
    std::string_view group;
    std::string_view invert;
    std::string_view assign;
    std::optional<int> root;
    std::optional<int> bass;
    // Note1..Note4 in field order with the empty fields left out.
    std::array<int, 4> memberStorage{};
    int memberCount = 0;

    std::span<const int> members() const {
        return {memberStorage.data(), static_cast<std::size_t>(memberCount)};
    }
    bool hasMember(int pitchClass) const;
    // The numeric value of Invert as a number reader of text gives it ("" is 0).
    int invertNumber() const;
    // The chord member role of a tonic-relative class in this chord's family; 0 for an unknown
    // family.
    int roleOf(int relativeClass) const;
};

// The facts of the chord whose key is `code` formatted to four digits; nullopt when the catalogue
// does not hold it.
std::optional<ChordFacts> chordFacts(const ChordCatalogue& catalogue, int code);

// Reads a decimal catalogue or list field the way a number reader of text does: blanks are
// skipped, an optional sign and the leading digits count, anything else ends the number. An
// empty field gives nullopt, a field without digits gives 0.
std::optional<int> catalogueNumber(std::string_view field);

} // namespace velsora
