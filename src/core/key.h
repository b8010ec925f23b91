#pragma once

#include <string>
#include <string_view>

namespace velsora {

enum class KeyNameStyle { German = 0, KeyCode = 1, Japanese = 2 };

// Key code of a document key: tonic letter name plus "m" for minor ("C", "Am", "F#", "Ebm").
std::string keyCodeOf(int keySignature, bool isMinor);

// Display name of a key code; style values other than 0..2 give an empty string.
std::string keyName(std::string_view code, int style);

// The tonic-relative pitch class of a score pitch: (t + p) mod 12 with
// t = ((keySignature + 3m) * 5) mod 12, m = 1 for minor (remainders keep the dividend's sign).
int toTonicRelative(int pitch, int keySignature, bool isMinor);

// The pitch class in the exercise key of a catalogue class x: x + T, with
// T = ((keySignature + 3m) * 7 + 84) mod 12.
int tonicTransposition(int keySignature, bool isMinor);

} // namespace velsora
