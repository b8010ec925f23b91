#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velsora {

// A note head's Tag: a kind letter ("L" given by the exercise, "U" written by the user; other
// letters, such as "C" for the chord-member panel, are kept as they are) followed by its note
// value: 1, 2, 4, 8, or the dotted values 0.75, 1.5, 3, 6.
struct NoteTag {
    char kind = 'U';
    double value = 4;
};

std::optional<NoteTag> parseNoteTag(std::string_view tag);
// A dotted note stores three quarters of its value.
[[nodiscard]] bool isDottedTag(std::string_view tag);
std::string formatNoteTag(const NoteTag& tag);

// Length of a note in time slots for the time signature's beat unit: the number of slots it
// covers, 0 when shorter than one slot, -1 when longer than a slot but not a whole number of them.
int noteLengthInSlots(double value, int beatUnit);

enum class StemDirection { Up, Down };

// A note glyph letter carries its stem in its case: lower case up, upper case down. The whole note
// "w" and any other glyph have no stem and come back unchanged.
[[nodiscard]] std::string withStem(std::string glyph, StemDirection stem);
[[nodiscard]] std::string withFlippedStem(std::string glyph);

// Rounds to the nearest integer; an exact half goes to the even one.
long roundHalfEven(double x);

} // namespace velsora
