#pragma once

#include <string>
#include <string_view>

namespace velsora {

// Pitch numbers are semitones in MIDI numbering (60 = middle C).

// "C" 0, "C#"/"Db" 1, ... "B" 11; any other name (also "E#", "Cb") gives 0.
int pitchClassOfName(std::string_view name);

// Letter name of a pitch spelled by the key signature (sharps above 0, flats at or below 0). The
// remainder of pitch / 12 keeps the sign of the pitch, so a negative pitch that is not a multiple
// of 12 gives an empty string.
std::string nameOfPitch(int pitch, int keySignature);

} // namespace velsora
