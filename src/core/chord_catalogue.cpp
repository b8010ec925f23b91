/*
 * Loads the chord catalogue and answers which role a pitch class plays in a chord. Parsing reuses
 * the shared catalogue splitter. After the count field, fields are taken in groups of fourteen;
 * each group is checked by its key and stored through add, which keeps a vector in file order and
 * a map from key to vector position in step. Chords can be looked up by key text, by a number
 * padded to four digits, or by 1-based position.
 */
#include "chord_catalogue.h"

#include <algorithm>
#include <array>
#include <limits>

#include "catalogue_reader.h"

namespace velsora {
namespace {

constexpr std::size_t kFieldsPerChord = 14;

bool isFourDigitKey(std::string_view key) {
    return key.size() == 4 &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Result<ChordCatalogue> ChordCatalogue::parse(std::string_view utf8Text) {
    const auto fields = splitSequentialFields(utf8Text);
    if (fields.empty()) {
        return Error{"the chord catalogue is empty", 62};
    }
    auto count = parseEntryCount(fields.front());
    if (!count) {
        return Error{"chord catalogue: " + count.error().message, count.error().code};
    }
    // The count must fit a signed 16-bit number, so it can be at most 32767.
    if (*count > std::numeric_limits<std::int16_t>::max()) {
        return Error{"the chord catalogue announces " + std::to_string(*count) +
                         " chords, more than it can hold",
                     6};
    }
    const auto wanted = static_cast<std::size_t>(*count);
    // Only complete records count: with 29 fields after the count, 29 / 14 gives 2 records. Any
    // surplus beyond the wanted records is ignored.
    const std::size_t available = (fields.size() - 1) / kFieldsPerChord;
    if (available < wanted) {
        return Error{"the chord catalogue announces " + std::to_string(wanted) +
                         " chords but holds only " + std::to_string(available) +
                         " complete records of 14 fields",
                     62};
    }
    ChordCatalogue catalogue;
    catalogue.m_definitionCount = *count;
    catalogue.m_chords.reserve(wanted);
    for (std::size_t row = 0; row < wanted; ++row) {
        // Records start right after the count field: row 0 begins at field 1 and row 1 at field
        // 15.
        auto f = fields.begin() + static_cast<std::ptrdiff_t>(1 + row * kFieldsPerChord);
        // A record with a missing or surplus field shifts every later field; its key shows it.
        if (!isFourDigitKey(f[0])) {
            return Error{"chord record " + std::to_string(row + 1) + " starts with \"" + f[0] +
                             "\" instead of a four-digit key",
                         13};
        }
        // The fields go into Chord in the order its members are declared.
        Chord chord{f[0], f[1], f[2], f[3],  f[4],  f[5],  f[6],
                    f[7], f[8], f[9], f[10], f[11], f[12], f[13]};
        // A duplicate key stops the parse, and the record number is appended to the message.
        auto added = catalogue.add(std::move(chord));
        if (!added) {
            return Error{added.error().message + " (record " + std::to_string(row + 1) + ")",
                         added.error().code};
        }
    }
    return catalogue;
}

Result<ChordCatalogue> ChordCatalogue::load(const std::string& path) {
    return loadCp932Text<ChordCatalogue>(path, &ChordCatalogue::parse);
}

Status ChordCatalogue::add(Chord chord) {
    if (m_byKey.contains(chord.index)) {
        // 457 is the platform's number for a key already present in a keyed collection.
        return Error{"duplicate chord key \"" + chord.index +
                         "\": this key is already associated with another chord",
                     457};
    }
    // The map stores the position the chord is about to take, so both containers must always
    // change together.
    m_byKey.emplace(chord.index, m_chords.size());
    m_chords.push_back(std::move(chord));
    return success();
}

const Chord* ChordCatalogue::find(std::string_view key) const {
    // A std::string is built because the map is keyed by std::string and uses the default lookup.
    auto it = m_byKey.find(std::string(key));
    return it == m_byKey.end() ? nullptr : &m_chords[it->second];
}

const Chord* ChordCatalogue::find(int key) const {
    return find(chordKey(key));
}

const Chord* ChordCatalogue::at(int position) const {
    if (position < 1 || position > count()) {
        return nullptr;
    }
    return &m_chords[static_cast<std::size_t>(position - 1)];
}

std::string chordKey(int number) {
    // The magnitude is taken as long long so that the lowest int can be negated without overflow.
    std::string digits = std::to_string(number < 0 ? -static_cast<long long>(number)
                                                   : static_cast<long long>(number));
    if (digits.size() < 4) {
        // Keys are padded to four digits: 13 gives "0013", -5 gives "-0005", and 12345 stays
        // "12345".
        digits.insert(0, 4 - digits.size(), '0');
    }
    return number < 0 ? "-" + digits : digits;
}

std::optional<int> chordMemberRole(int pitchClass, std::string_view group) {
    // Pitch classes of root, third, fifth, seventh and ninth for each degree family; -1 marks a
    // member the family does not have, and each member may have a second (altered) class.
    struct Member {
        int role;
        int first;
        int second;
    };
    struct Family {
        std::string_view group;
        std::array<Member, 5> members;
    };
    static constexpr std::array<Family, 5> kFamilies{{
        {"I", {{{1, 0, -1}, {3, 3, 4}, {5, 6, 7}, {7, -1, -1}, {9, -1, -1}}}},
        {"II", {{{1, 2, -1}, {3, 5, -1}, {5, 8, 9}, {7, 0, -1}, {9, 3, 4}}}},
        {"IV", {{{1, 5, -1}, {3, 8, 9}, {5, 0, -1}, {7, 3, 4}, {9, -1, -1}}}},
        {"V", {{{1, 7, -1}, {3, 11, -1}, {5, 2, -1}, {7, 5, -1}, {9, 8, 9}}}},
        {"VI", {{{1, 8, 9}, {3, 0, -1}, {5, 3, 4}, {7, -1, -1}, {9, -1, -1}}}},
    }};
    for (const auto& family : kFamilies) {
        if (family.group != group) {
            continue;
        }
        for (const auto& member : family.members) {
            // Checking pitchClass keeps a negative class from matching the -1 placeholders. In
            // group "I", class 4 matches the third's second class and gives 3, while class 11
            // matches nothing and gives 0.
            if (pitchClass >= 0 && (pitchClass == member.first || pitchClass == member.second)) {
                return member.role;
            }
        }
        // A known group without a matching member returns 0 at once; only an unknown group, such
        // as "III", reaches nullopt.
        return 0;
    }
    return std::nullopt;
}

std::optional<int> chordMemberRole(int pitchClass, const ChordCatalogue& catalogue, int chordKey) {
    // Uses the int overload, so the number is padded to four digits before the lookup.
    const Chord* chord = catalogue.find(chordKey);
    if (chord == nullptr) {
        return std::nullopt;
    }
    return chordMemberRole(pitchClass, chord->group);
}

} // namespace velsora
