#pragma once

#include <optional>

namespace velsora {

// The three play-position counters: bar, beat within the bar, tick.
// Before the first slot they read 1, 0 and the tick, as the integer arithmetic gives.
struct PositionCounters {
    int bar = 0;
    int beat = 0;
    int tick = 0;
    bool operator==(const PositionCounters&) const = default;
};
PositionCounters positionCounters(int position, int tick, int beatsPerBar);

// x of the play bar for a position and tick: 110 + 50 (position - 1) + (tick / 8) 50 + 20.
double playBarX(int position, int tick);

// The play bar line: its top point (x1, y1) stays, its lower end bends like a baton.
struct PlayBarLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool operator==(const PlayBarLine&) const = default;
};
// Where the line stands above the staff, upright, at x.
inline constexpr double kPlayBarTop = 24;
inline constexpr double kPlayBarLength = 32;
PlayBarLine uprightPlayBar(double x);
// Moves both ends of the line to x (the lower end keeps its height).
PlayBarLine movePlayBar(PlayBarLine line, double x);
// The conductor stroke at a tick: ticks 0 and 7 upright, 3 and 6 ten pixels back and five up,
// 4 and 5 twenty back and ten up; ticks 1 and 2 leave the line as it is.
PlayBarLine conductorStroke(PlayBarLine line, int tick);

// Scroll value that keeps the play bar in view while the scroll bar shows, at tick 0: it jumps
// forward when the bar reaches the slot at the right edge of the visible part and back when it
// has moved back to the slot at the left edge; nullopt leaves the value alone.
struct ScrollFollowInput {
    double x = 0;           // the play bar's x now
    double previousX = 0;   // its x at the previous indicator update
    int position = 0;       // the play position, 1-based slot
    double surfaceLeft = 0; // Left of the active surface (0 or negative)
    double surfaceWidth = 0;
    double containerWidth = 0;
    int value = 0; // the scroll value
};
std::optional<int> followingScrollValue(const ScrollFollowInput& input);

// Position and tick of a play bar dragged to x, limited to 0 (tick 0) ... slotCount (tick 7).
struct DragPosition {
    int position = 0;
    int tick = 0;
    bool operator==(const DragPosition&) const = default;
};
DragPosition dragPosition(double x, int slotCount);

// Where the released play bar snaps: past the last bar line onto it (last slot, tick 7); left
// of x = 80 onto 80 (position 0, tick 0); nullopt when it stays where it is.
struct DragSnap {
    double x = 0;
    DragPosition position;
    bool operator==(const DragSnap&) const = default;
};
std::optional<DragSnap> releaseSnap(double x, int slotCount);

// Auto-scroll while dragging: which scroll timer runs, and its interval.
enum class DragScroll { None, Left, Right };
// handleX is the handle's centre in surface pixels; the visible part of the surface starts at
// -surfaceLeft and is containerWidth wide.
DragScroll dragScrollDirection(double handleX, double surfaceLeft, double containerWidth);
// nearest(30000 / largeChange^2) milliseconds, largeChange being the scroll bar's page step.
int dragScrollInterval(int largeChange);
// One scroll-timer tick: -1 or +1, kept within 0 ... 100.
int dragScrollStep(int value, DragScroll direction);

} // namespace velsora
