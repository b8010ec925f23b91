/*
 * Supplies the steady clock in seconds and works out how long the splash still has to stay up.
 */
#include "splash_timing.h"

#include <chrono>

namespace velsora {

SecondsClock steadySecondsClock() {
    return [] {
        using namespace std::chrono;
        // Only the difference between two readings means anything; the epoch does not.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

double splashRemainingSeconds(double shownAt, double now) {
    const double remaining = shownAt + kSplashMinimumSeconds - now;
    return remaining > 0 ? remaining : 0.0;
}

} // namespace velsora
