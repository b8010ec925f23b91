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
    bar.largeChange = std::max(1, static_cast<int>(100 * baseWidth / scoreWidth));
    bar.smallChange = static_cast<int>(20 * baseWidth / scoreWidth) + 1;
    return bar;
}

double scrolledSurfaceLeft(int value, double baseWidth, double scoreWidth) {
    return (value / 100.0) * (baseWidth - scoreWidth);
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
