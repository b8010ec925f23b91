#pragma once

namespace velsora {

// The duckling moves one surface pixel to the left per tick.
inline constexpr int kDucklingTimerMilliseconds = 10;
// Once its Left has fallen below this the duckling has left the score.
inline constexpr double kDucklingGoneLeft = -50;

// Only scores of more than five bars are long enough for the duckling.
constexpr bool ducklingWalksFor(int barCount) {
    return barCount > 5;
}

// The duckling walking in from the right end of score surface 0 to beyond its left
// edge. Hidden and still at rest.
class DucklingWalk {
public:
    // Places it one image width beyond the right end of the surface, shown and walking.
    void start(double surfaceWidth, double imageWidth);
    // One tick: one pixel to the left; hidden and stopped once past the left edge. Returns
    // whether it still walks.
    bool tick();
    // Hidden and stopped where it is.
    void stop();

    bool walking() const { return m_walking; }
    bool visible() const { return m_visible; }
    double left() const { return m_left; }

private:
    double m_left = 0;
    bool m_walking = false;
    bool m_visible = false;
};

} // namespace velsora
