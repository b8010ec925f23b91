#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velsora {

// Glyph letters of the music font and their codes: 1..7 note values ("w" "h" "H" "q" "Q" "e" "E"),
// 101..105 accidentals ("#" "b" "n" "N" "/"). Unknown codes give "", unknown letters 0.
std::string glyphOfCode(int code);
int codeOfGlyph(std::string_view letter);

// Accidental codes -4..4 and their letters; a code outside the range gives "False".
std::string accidentalGlyph(int code);
int accidentalCode(std::string_view letter, int keySignature);

// Semitone offset an accidental code gives a note, by whether the key signature already alters
// that note.
int accidentalOffset(int code, bool alteredByKey);

// Note-value letters: "w" 1, "h"/"H" 2, "q"/"Q" 4, "e"/"E" 8. Any other letter gives nullopt,
// which the caller reports with message 108.
std::optional<int> divisorOfLetter(std::string_view letter);
// 1 "w", 2 "h", 4 "q", 8 "e", otherwise "".
std::string letterOfDivisor(int divisor);

// Sets the case of a note glyph from a reference letter: lower after "q" "h" "e", upper after
// "Q" "H" "E" (swapped when invert is true); other references leave the glyph unchanged.
std::string matchStemCase(std::string_view reference, std::string_view glyph, bool invert);

} // namespace velsora
