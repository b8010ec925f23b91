/*
 * Moves the duckling one pixel left per tick until it passes kDucklingGoneLeft, then hides it.
 */
#include "duckling_walk.h"

namespace velsora {

void DucklingWalk::start(double surfaceWidth, double imageWidth) {
    m_left = surfaceWidth + imageWidth;
    m_walking = true;
    m_visible = true;
}

bool DucklingWalk::tick() {
    if (!m_walking) {
        return false;
    }
    m_left -= 1;
    // Example: a walk starting at 640 stops after 691 ticks, at -51.
    if (m_left < kDucklingGoneLeft) {
        stop();
    }
    return m_walking;
}

void DucklingWalk::stop() {
    m_walking = false;
    m_visible = false;
}

} // namespace velsora
