/*
 * Pure arithmetic for the scroll bar under container 0: the bar's range and step sizes, the
 * surface offset for a value, and the value that brings a span into view.
 */
#include "scroll_math.h"

#include <algorithm>

#include "note_value.h"

namespace velsora {

ScrollBarState configureScrollBar(ScrollBarState bar, double baseWidth, double scoreWidth) {
    if (baseWidth >= scoreWidth || scoreWidth <= 0) {
        bar.visible = false;
        return bar;
    }
    bar.visible = true;
    bar.min = 0;
    bar.max = 100;
    // largeChange is the visible percentage, at least 1: base 400 and score 1600 give 25, and
    // smallChange is 20 * 0.25 + 1 = 6.
    bar.largeChange = std::max(1, static_cast<int>(100 * baseWidth / scoreWidth));
    bar.smallChange = static_cast<int>(20 * baseWidth / scoreWidth) + 1;
    return bar;
}

double scrolledSurfaceLeft(int value, double baseWidth, double scoreWidth) {
    // Value 0 keeps the left edge at 0; value 100 moves it left by the full travel, lining the
    // score's right end up with the container's right edge.
    return (value / 100.0) * (baseWidth - scoreWidth);
}

int scrollValueShowing(double from, double to, int value, double baseWidth, double scoreWidth) {
    const double travel = scoreWidth - baseWidth;
    if (travel <= 0) {
        return value;
    }
    const double shownFrom = -scrolledSurfaceLeft(value, baseWidth, scoreWidth);
    if (from >= shownFrom && to <= shownFrom + baseWidth) {
        return value;
    }
    // Places the span's centre in the middle of the container, clamped so the view never runs past
    // either end.
    const double start = std::clamp((from + to - baseWidth) / 2, 0.0, travel);
    return std::clamp(static_cast<int>(roundHalfEven(100 * start / travel)), 0, 100);
}

double containerWidth(double innerWidth, bool panelOpen, double panelWidth) {
    return panelOpen ? innerWidth - panelWidth : innerWidth;
}

int scrollAfterChordMove(int value, int direction, int slotCount) {
    if (slotCount <= 0) {
        return value;
    }
    double step = 8.0 * 100.0 / slotCount;
    return std::clamp(static_cast<int>(roundHalfEven(value + direction * step)), 0, 100);
}

} // namespace velsora
