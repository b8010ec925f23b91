/*
 * Computes score zooms as factors. It steps through kScoreZoomSteps, fits the score strip into the
 * frame's free height, and limits the zoom shown by the user's preference.
 */
#include "score_zoom.h"

#include <algorithm>
#include <cmath>

namespace velsora {

namespace {

// Zooms within this much of a step count as that step, whatever the rounding of a fitted zoom.
constexpr double kSameStep = 0.005;

double stepFactor(int percent) {
    return percent / 100.0;
}

double largestStep() {
    return stepFactor(kScoreZoomSteps.back());
}

} // namespace

double zoomStepAbove(double zoom) {
    // Scans from the front and takes the first step more than 0.005 above the zoom. If no step
    // qualifies, the last step is returned.
    for (int percent : kScoreZoomSteps) {
        if (stepFactor(percent) > zoom + kSameStep) {
            return stepFactor(percent);
        }
    }
    return largestStep();
}

double zoomStepBelow(double zoom) {
    // Scans from the back and takes the first step more than 0.005 below the zoom. If none
    // qualifies, the first step is returned.
    for (auto it = kScoreZoomSteps.rbegin(); it != kScoreZoomSteps.rend(); ++it) {
        if (stepFactor(*it) < zoom - kSameStep) {
            return stepFactor(*it);
        }
    }
    return stepFactor(kScoreZoomSteps.front());
}

double fittingZoom(const PaneLayout& layout, int growthTwips, int stripTwips) {
    if (stripTwips <= 0) {
        // A strip of zero or negative height would divide by zero, so 100 % is returned instead.
        return 1;
    }
    const int paneHeight = layout.frameHeight - kFrameChromeHeight;
    const int scoreAtFullSize = layout.scoreHeight - growthTwips;
    const int room = paneHeight - kBrowserRoomTwips - scoreAtFullSize;
    // For example, frame 9000, score 5000 with no growth and a strip of 1000 give room 8100 - 3000
    // - 5000 = 100 and a zoom of 1.1. Negative room gives a zoom below 1.
    return 1 + static_cast<double>(room) / stripTwips;
}

double shownZoom(const Preferences& preferences, double fitting) {
    if (preferences.scoreZoomFit) {
        return std::clamp(fitting, kSmallestFittingZoom, largestStep());
    }
    const double chosen = stepFactor(preferences.scoreZoomPercent);
    if (chosen <= 1) {
        return chosen;
    }
    // The fitted zoom caps the chosen step but never takes the zoom below 1.
    return std::clamp(fitting, 1.0, chosen);
}

int scoreGrowthTwips(double zoom, int stripTwips) {
    // The result is rounded to the nearest twip. For example, zoom 1.1 with a strip of 1000 gives
    // 100, and zoom 0.5 gives -500.
    return static_cast<int>(std::lround((zoom - 1) * stripTwips));
}

} // namespace velsora
