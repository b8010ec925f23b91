/*
 * Play-bar geometry for a staff whose slot 1 starts at x = 110, with slots 50 pixels wide and
 * eight ticks each. Position and tick become counters and an x, and the line bends per tick. In
 * reverse, a dragged x becomes position and tick again, with snapping and auto-scroll. The caller
 * holds all state.
 */
#include "play_bar.h"

#include <algorithm>
#include <cmath>

#include "note_value.h"

namespace velsora {

PositionCounters positionCounters(int position, int tick, int beatsPerBar) {
    int beats = std::max(beatsPerBar, 1);
    // Integer division and remainder truncate toward zero, so position 0 reads bar 1, beat 0.
    return {(position - 1) / beats + 1, (position - 1) % beats + 1, tick};
}

double playBarX(int position, int tick) {
    // Position 3, tick 4: 110 + 100 + 25 + 20 = 255.
    return 110 + 50.0 * (position - 1) + (tick / 8.0) * 50 + 20;
}

PlayBarLine uprightPlayBar(double x) {
    return {x, kPlayBarTop, x, kPlayBarTop + kPlayBarLength};
}

PlayBarLine movePlayBar(PlayBarLine line, double x) {
    line.x1 = x;
    line.x2 = x;
    return line;
}

PlayBarLine conductorStroke(PlayBarLine line, int tick) {
    switch (tick) {
    case 0:
    case 7:
        line.x2 = line.x1;
        line.y2 = line.y1 + 32;
        break;
    case 3:
    case 6:
        line.x2 = line.x1 - 10;
        line.y2 = line.y1 + 27;
        break;
    case 4:
    case 5:
        line.x2 = line.x1 - 20;
        line.y2 = line.y1 + 22;
        break;
    default:
        break;
    }
    return line;
}

std::optional<int> followingScrollValue(const ScrollFollowInput& in) {
    const double L = std::abs(in.surfaceLeft);
    const double S = in.surfaceWidth;
    const double B = in.containerWidth;
    if (B <= 0) {
        return std::nullopt;
    }
    // Only movement to the right can page forward; an unmoved bar, with x equal to previousX,
    // takes the backward branch.
    if (in.x > in.previousX) {
        long rightSlot = roundHalfEven(L + B - 110) / 50;
        if (in.value < 100 && in.position == rightSlot) {
            // Remaining width in container widths, less the visible one: L = 0, S = 1000, B = 400
            // gives 1.5, so the value is round(66.7 - 5) = 62.
            double pages = (S - L) / B - 1;
            // At the right end there is nothing left to reveal.
            if (pages <= 0) {
                return 100;
            }
            return static_cast<int>(std::clamp<long>(roundHalfEven(100 / pages - 5), 0, 100));
        }
        return std::nullopt;
    }
    long leftSlot = roundHalfEven(L - 110) / 50;
    if (in.position == leftSlot) {
        // Whole pages only: S / B = 2.5 counts as 2, so value 62 drops by 50 to 12; results under
        // 5 go to 0.
        long pages = static_cast<long>(S / B);
        if (pages < 1) {
            return 0;
        }
        long value = roundHalfEven(in.value - 100.0 / pages);
        return value < 5 ? 0 : static_cast<int>(value);
    }
    return std::nullopt;
}

DragPosition dragPosition(double x, int slotCount) {
    DragPosition result;
    result.position = static_cast<int>(roundHalfEven((x + 5 - 110) / 50));
    // For x = 255, position is round(150 / 50) = 3, offset is 175 % 50 = 25, and tick is round(20)
    // / 5 = 4, the inverse of playBarX(3, 4).
    long offset = roundHalfEven(x + 5 + 25 - 110) % 50;
    result.tick = static_cast<int>(roundHalfEven(offset * 0.8) / 5);
    if (result.position > slotCount) {
        result = {slotCount, 7};
    } else if (result.position < 1) {
        result = {0, 0};
    }
    return result;
}

std::optional<DragSnap> releaseSnap(double x, int slotCount) {
    const double lastBarLine = 110 + 50.0 * slotCount;
    if (x >= 80 && x > lastBarLine) {
        return DragSnap{lastBarLine, {slotCount, 7}};
    }
    if (x < 80) {
        return DragSnap{80, {0, 0}};
    }
    return std::nullopt;
}

DragScroll dragScrollDirection(double handleX, double surfaceLeft, double containerWidth) {
    double visibleX = handleX + surfaceLeft;
    if (visibleX < 0) {
        return DragScroll::Left;
    }
    if (visibleX > containerWidth) {
        return DragScroll::Right;
    }
    return DragScroll::None;
}

int dragScrollInterval(int largeChange) {
    int change = std::max(largeChange, 1);
    // Bigger page steps scroll faster: 10 gives 300 ms and 20 gives 75 ms.
    return static_cast<int>(roundHalfEven(30000.0 / (static_cast<double>(change) * change)));
}

int dragScrollStep(int value, DragScroll direction) {
    switch (direction) {
    case DragScroll::Left:
        return std::max(value - 1, 0);
    case DragScroll::Right:
        return std::min(value + 1, 100);
    case DragScroll::None:
        break;
    }
    return value;
}

} // namespace velsora
