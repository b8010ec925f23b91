#pragma once

namespace velsora {

// The correction's own tonic mappings, with truncating remainders as the rules were written:
// the offset is keySignature + 3 for a minor key.
int tonicOffset(int keySignature, bool isMinor);
// Pitch class of a pitch relative to the tonic: (p + (5 * offset) % 12) % 12.
int relativePitchClass(int pitch, int keySignature, bool isMinor);
// Pitch class in the real key of a catalogue class x: x + (7 * offset) % 12, not reduced.
int realPitchClass(int catalogueClass, int keySignature, bool isMinor);

} // namespace velsora
