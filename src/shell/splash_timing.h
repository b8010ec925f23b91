#pragma once

#include <functional>

namespace velsora {

// A monotonic clock in seconds; injectable so that tests need not wait.
using SecondsClock = std::function<double()>;

// The steady clock of the process.
SecondsClock steadySecondsClock();

// The splash window stays up at least this long.
inline constexpr double kSplashMinimumSeconds = 2.0;

// Seconds the splash must still stay up, given when it was shown; 0 once the minimum has passed.
// A monotonic clock is used so that a start shortly before midnight cannot wait forever.
double splashRemainingSeconds(double shownAt, double now);

} // namespace velsora
