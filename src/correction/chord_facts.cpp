/*
 * Derives what the progression rules read of a chord from its catalogue entry, and places pitches
 * into the exercise's key through the tonic-mapping helpers. chordFacts keeps the text fields as
 * views and turns the numeric fields into integers with catalogueNumber, which also gives
 * invertNumber its value.
 */
#include "chord_facts.h"

#include <limits>

#include "tonic_mapping.h"

namespace velsora {

int ExerciseKey::relativeClass(int pitch) const {
    return relativePitchClass(pitch, keySignature, isMinor);
}

// The C++ remainder of a negative multiple of 12 is still 0, so a difference of -12 or -24 matches
// just like +12.
bool ExerciseKey::isOnCatalogueClass(int pitch, int catalogueClass) const {
    // The placed class may be negative or above 11; every octave of it counts.
    return (pitch - realPitchClass(catalogueClass, keySignature, isMinor)) % 12 == 0;
}

bool ChordFacts::hasMember(int pitchClass) const {
    for (int member : members()) {
        if (member == pitchClass) {
            return true;
        }
    }
    return false;
}

int ChordFacts::invertNumber() const {
    // An empty Invert field (nullopt) and one without digits (0) both give 0.
    return catalogueNumber(invert).value_or(0);
}

int ChordFacts::roleOf(int relativeClass) const {
    return chordMemberRole(relativeClass, group).value_or(0);
}

std::optional<ChordFacts> chordFacts(const ChordCatalogue& catalogue, int code) {
    const Chord* chord = catalogue.find(code);
    if (chord == nullptr) {
        return std::nullopt;
    }
    ChordFacts facts;
    facts.code = code;
    // These views point into the catalogue entry's strings, so the facts stay usable only while
    // that entry exists.
    facts.caption = chord->caption;
    facts.group = chord->group;
    facts.invert = chord->invert;
    facts.assign = chord->assign;
    facts.root = catalogueNumber(chord->root);
    facts.bass = catalogueNumber(chord->bass);
    for (const std::string* field : {&chord->note1, &chord->note2, &chord->note3, &chord->note4}) {
        // Empty Note fields are skipped, so at most four members are stored, packed from index 0
        // for members().
        if (auto value = catalogueNumber(*field)) {
            facts.memberStorage[static_cast<std::size_t>(facts.memberCount++)] = *value;
        }
    }
    return facts;
}

std::optional<int> catalogueNumber(std::string_view field) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t i = 0;
    while (i < field.size() && isBlank(field[i])) {
        ++i;
    }
    if (i == field.size()) {
        return std::nullopt;
    }
    bool negative = false;
    if (field[i] == '-' || field[i] == '+') {
        negative = field[i] == '-';
        ++i;
    }
    long long value = 0;
    // Blanks between digits are skipped too: " 1 2" reads as 12, " -4x" as -4, and a lone sign
    // gives 0.
    for (; i < field.size(); ++i) {
        if (isBlank(field[i])) {
            continue;
        }
        if (field[i] < '0' || field[i] > '9') {
            break;
        }
        value = value * 10 + (field[i] - '0');
        // Clamping on every digit keeps the long long from overflowing; a long negative field thus
        // becomes -INT_MAX.
        if (value > std::numeric_limits<int>::max()) {
            value = std::numeric_limits<int>::max();
        }
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace velsora
