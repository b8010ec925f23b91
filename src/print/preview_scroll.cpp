/*
 * Computes the preview's scroll bars from the viewport and surface sizes, each shown only when the
 * surface exceeds the viewport that way. The horizontal bar reads the vertical bar's visibility
 * from the bars passed in, not from the one computed below.
 */
#include "preview_scroll.h"

namespace velsora {

namespace {

// The bars stand this far inside the viewport's edges.
constexpr int kInset = 4;

} // namespace

PreviewScrollBars setUpPreviewScrollBars(const PreviewScrollInput& in,
                                         const PreviewScrollBars& current) {
    PreviewScrollBars bars = current;
    const int v = in.viewportWidth;
    const int b = in.viewportHeight;

    PreviewScrollBar& h = bars.horizontal;
    if (v >= in.surfaceWidth) {
        h.visible = false;
    } else {
        h.offset = b - in.horizontalBarHeight - kInset;
        h.length = current.vertical.visible ? v - in.verticalBarWidth - kInset : v - kInset;
        h.maximum = in.surfaceWidth - v;
        // Example: a 400-pixel viewport over a 1000-pixel surface gives largeChange 400*100/1000 =
        // 40 and smallChange 400*20/1000+1 = 9.
        h.largeChange = v * 100 / in.surfaceWidth;
        h.smallChange = v * 20 / in.surfaceWidth + 1;
        h.visible = true;
    }

    PreviewScrollBar& vertical = bars.vertical;
    if (b >= in.surfaceHeight) {
        vertical.visible = false;
    } else if (b > kInset) {
        vertical.offset = v - in.verticalBarWidth - kInset;
        vertical.length = b - kInset;
        vertical.maximum = in.surfaceHeight - b;
        vertical.largeChange = b * 100 / in.surfaceHeight + 1;
        vertical.smallChange = b * 20 / in.surfaceHeight + 1;
        vertical.visible = true;
    }
    return bars;
}

} // namespace velsora
