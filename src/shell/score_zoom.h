#pragma once

#include "core/preferences.h"
#include "pane_layout.h"

namespace velsora {

// A larger score makes the score window taller; the browser pane below (or above) it keeps at
// least this much of the frame: its tool bar and a few lines of the page (200 pixels).
inline constexpr int kBrowserRoomTwips = 3000;
// Fitting never makes the score smaller than half size nor larger than the largest step.
inline constexpr double kSmallestFittingZoom = 0.5;

// The zoom step above or below the zoom shown, as a factor; the first and last steps stay.
double zoomStepAbove(double zoom);
double zoomStepBelow(double zoom);

// The zoom at which the score strip, stripTwips high at 100 %, takes all the height the frame
// leaves it. growthTwips is how much the score window has already grown for the zoom shown.
double fittingZoom(const PaneLayout& layout, int growthTwips, int stripTwips);

// The zoom shown for the user's choice: fitting the window, or the chosen step. A step above
// 100 % is held to what fits the frame, so that the chord boxes never drop out of sight; steps
// up to 100 % always hold, as the layout had room for the score at 100 % to begin with.
double shownZoom(const Preferences& preferences, double fitting);

// How much taller than at 100 % the score window is at a zoom.
int scoreGrowthTwips(double zoom, int stripTwips);

} // namespace velsora
