#include "tonic_mapping.h"

namespace velsora {

int tonicOffset(int keySignature, bool isMinor) { return keySignature - 3 * (isMinor ? 1 : 0); }

int relativePitchClass(int pitch, int keySignature, bool isMinor) {
    return (pitch + (5 * tonicOffset(keySignature, isMinor)) % 12) % 12;
}

int realPitchClass(int catalogueClass, int keySignature, bool isMinor) {
    return catalogueClass + (7 * tonicOffset(keySignature, isMinor)) % 12;
}

} // namespace velsora
