/*
 * Computes the frame lists of the hop and press animations as plain values that callers step
 * through. The hop rises in five equal steps. The press shrinks a label by 2 per frame and then
 * grows it back.
 */
#include "hop_animation.h"

namespace velsora {

namespace {

constexpr int kHopSteps = 5;

} // namespace

std::vector<double> hopRise(double top, int distance) {
    std::vector<double> tops;
    if (distance <= 0) {
        return tops;
    }
    // Example: top 100 and distance 20 give the tops 96, 92, 88, 84 and 80.
    for (int step = 1; step <= kHopSteps; ++step) {
        tops.push_back(top - static_cast<double>(distance) * step / kHopSteps);
    }
    return tops;
}

std::vector<PressFrame> pressFrames(double top, double height) {
    std::vector<PressFrame> frames;
    PressFrame frame{top, height};
    while (frame.height >= 1) {
        frame.height -= 2;
        frame.top += 1;
        frames.push_back(frame);
    }
    if (frames.empty()) {
        return frames;
    }
    while (frame.height < height) {
        frame.height += 2;
        frame.top -= 1;
        frames.push_back(frame);
    }
    return frames;
}

} // namespace velsora
