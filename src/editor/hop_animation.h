#pragma once

#include <vector>

namespace velsora {

// Every step of the hop and press animations waits this long before the next one.
inline constexpr int kAnimationStepMilliseconds = 10;

// Hop distances of the callers: a fanfare note, the duckling when clicked, the play bar handle.
inline constexpr int kNoteHopDistance = 20;
inline constexpr int kDucklingHopDistance = 30;
inline constexpr int kHandleHopDistance = 20;

// Tops of a control hopping by distance from top: five rising steps of distance / 5, shown one
// step apart; after the last the control drops straight back to top without waiting.
std::vector<double> hopRise(double top, int distance);

// One frame of the press animation of a label.
struct PressFrame {
    double top = 0;
    double height = 0;
    bool operator==(const PressFrame&) const = default;
};

// The press animation: each step the height shrinks by 2 and the top moves down by 1 until the
// height is below 1, then each step grows by 2 and moves up by 1 until the starting height is
// back. The last frame is the label's own geometry. A label without height gives no frames.
std::vector<PressFrame> pressFrames(double top, double height);

} // namespace velsora
