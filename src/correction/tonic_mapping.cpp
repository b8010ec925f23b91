#include "tonic_mapping.h"

namespace velsora {

// A stored Boolean true is -1, so subtracting three times it counts a minor key three sharps up.
int tonicOffset(int keySignature, bool isMinor) { return keySignature + (isMinor ? 3 : 0); }

int relativePitchClass(int pitch, int keySignature, bool isMinor) {
    return (pitch + (5 * tonicOffset(keySignature, isMinor)) % 12) % 12;
}

int realPitchClass(int catalogueClass, int keySignature, bool isMinor) {
    return catalogueClass + (7 * tonicOffset(keySignature, isMinor)) % 12;
}

} // namespace velsora
