#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "result.h"

namespace velsora {

// One chord definition: fourteen text fields in file order. Pitch classes are relative to the
// tonic of the exercise's key (C major for keys 0xxx, C minor for their twins at key + 1000).
struct Chord {
    std::string index;
    std::string caption;
    std::string group;
    std::string invert;
    std::string assign;
    std::string root;
    std::string bass;
    std::string note1;
    std::string note2;
    std::string note3;
    std::string note4;
    std::string chordNameChild;
    std::string chordNameExtra;
    std::string chordNameMother;

    bool operator==(const Chord&) const = default;
};

// The chord catalogue: chords keyed by their four-digit index, kept in file order.
class ChordCatalogue {
public:
    // Parses the catalogue text (UTF-8). Fails on a short file, a record whose key is not four
    // digits (a field missing or surplus) or a duplicate key (code 457).
    static Result<ChordCatalogue> parse(std::string_view utf8Text);
    // Reads "Chord2.crd"; a missing file is an error with code 53 (file not found).
    static Result<ChordCatalogue> load(const std::string& path);

    // Adds a chord; fails with the duplicate-key error when its index is already present.
    Status add(Chord chord);

    // The chord with the given four-digit key, or nullptr.
    const Chord* find(std::string_view key) const;
    // A numeric key formatted to four digits ("13" and 13 both find "0013").
    const Chord* find(int key) const;
    // The chord at a 1-based position in file order, or nullptr.
    const Chord* at(int position) const;

    bool isBeing(std::string_view key) const { return find(key) != nullptr; }
    int count() const { return static_cast<int>(m_chords.size()); }
    // The chord count the file states in its first line; each mode holds half of it.
    int definitionCount() const { return m_definitionCount; }
    const std::vector<Chord>& chords() const { return m_chords; }

private:
    std::vector<Chord> m_chords;
    std::unordered_map<std::string, std::size_t> m_byKey;
    int m_definitionCount = 0;
};

// Four-digit key text of a chord number ("0013").
std::string chordKey(int number);

// The role a tonic-relative pitch class plays in a chord of the given group: 1 root, 3 third,
// 5 fifth, 7 seventh, 9 ninth, 0 not a member. Groups other than I, II, IV, V and VI have no
// table, which gives nullopt; callers stop there.
std::optional<int> chordMemberRole(int pitchClass, std::string_view group);
// The same for the chord with the given number (formatted to four digits); a chord missing from
// the catalogue also gives nullopt, since the catalogue is then equally unusable.
std::optional<int> chordMemberRole(int pitchClass, const ChordCatalogue& catalogue, int chordKey);

} // namespace velsora
