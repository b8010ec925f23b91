#pragma once

#include <optional>

namespace velsora {

// What the Sharp and Flat commands see for one note.
struct AccidentalContext {
    // Value of the nearest earlier accidental in the bar at the same height (E), if any.
    std::optional<int> earlier;
    // Value of the note's own accidental, or of a unison partner's (A), if any; a natural is
    // read with the sign of E when E exists, otherwise with the key's sign.
    std::optional<int> own;
    // The note's step is altered by the key signature (K).
    bool keyAltered = false;
    // +1 sharp key, -1 flat key (only looked at when keyAltered).
    int keySign = 0;
};

// The new accidental value for Sharp (flat = false) or Flat; nullopt when the command refuses.
// 0 means the note carries no accidental of its own.
std::optional<int> newAccidentalValue(const AccidentalContext& context, bool flat);

// Sounding pitch of a note whose step has the table pitch p, with the applying accidental value
// (nullopt for none; a natural read with the key's sign).
int soundingPitchOf(int stepPitch, std::optional<int> accidental, bool keyAltered);

} // namespace velsora
