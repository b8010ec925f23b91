#pragma once

namespace velsora {

// The horizontal scroll bar under score container 0.
struct ScrollBarState {
    bool visible = false;
    int min = 0;
    int max = 100;
    int value = 0;
    int largeChange = 1;
    int smallChange = 1;
};

// Configures the bar for a container (base) and score width; hidden when the score fits.
// Value is left as it is (a newly drawn score starts at value 0).
ScrollBarState configureScrollBar(ScrollBarState bar, double baseWidth, double scoreWidth);

// Left of surfaces 0 and 1 for scroll value v: (v / 100) * (base width - score width).
double scrolledSurfaceLeft(int value, double baseWidth, double scoreWidth);

// The scroll value that shows the span from..to of the score (surface pixels): the current value
// when the span is already in view, otherwise the value that centres it as far as the ends allow.
int scrollValueShowing(double from, double to, int value, double baseWidth, double scoreWidth);

// Width of container 0: the full inner width, minus the panel surface while the panel is open.
double containerWidth(double innerWidth, bool panelOpen, double panelWidth);

// Scroll step of the chord-box selection moving by one box: 8 * 100 / slots in the direction
// of travel, kept within 0..100.
int scrollAfterChordMove(int value, int direction, int slotCount);

} // namespace velsora
