#pragma once

namespace velsora {

// One scroll bar of the preview's viewport, in viewport pixels.
struct PreviewScrollBar {
    bool visible = false;
    // Position and length along the viewport's edge: Top and Width of the horizontal bar, Left
    // and Height of the vertical one.
    int offset = 0;
    int length = 0;
    int maximum = 0;
    int largeChange = 1;
    int smallChange = 1;
};

struct PreviewScrollBars {
    PreviewScrollBar horizontal;
    PreviewScrollBar vertical;
};

// The sizes the set-up reads: the viewport, the drawing surface, the bars' own thickness.
struct PreviewScrollInput {
    int viewportWidth = 0;
    int viewportHeight = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    int horizontalBarHeight = 16;
    int verticalBarWidth = 16;
};

// Sets up the scroll bars for the viewport, starting from the bars as they are: the horizontal
// bar leaves room for a vertical bar that is already showing, and the vertical bar keeps its
// old place when the viewport is too low to hold one.
PreviewScrollBars setUpPreviewScrollBars(const PreviewScrollInput& in,
                                         const PreviewScrollBars& current);

} // namespace velsora
