/*
 * Does the twip arithmetic for the score window and browser pane stacked in the frame. The free
 * functions change a PaneLayout in place. Each animation is built from a layout and then stepped
 * on that same layout until step returns true. FlipAnimation switches browserOnTop as soon as it
 * is constructed, before any step runs.
 */
#include "pane_layout.h"

#include <cstdlib>

namespace velsora {

PaneLayout initialPaneLayout(int frameWidth, int frameHeight) {
    PaneLayout layout;
    layout.frameWidth = frameWidth;
    layout.frameHeight = frameHeight;
    layout.scoreTop = 0;
    layout.scoreHeight = kScoreWindowHeight;
    layout.browserTop = layout.scoreHeight;
    // For example, a frame 9000 high gives the score window 0..5000 and the browser pane a height
    // of 9000 - 5000 - 900 = 3100, starting at 5000.
    layout.browserHeight = frameHeight - layout.scoreHeight - kFrameChromeHeight;
    return layout;
}

void restack(PaneLayout& layout) {
    // Only the tops move; both heights stay. With the browser on top, the score window starts
    // where the browser pane ends.
    if (layout.browserOnTop) {
        layout.scoreTop = layout.browserHeight;
        layout.browserTop = 0;
    } else {
        layout.scoreTop = 0;
        layout.browserTop = layout.scoreHeight;
    }
}

void resizeForScoreBar(PaneLayout& layout, bool visible, int height) {
    // For example, hiding the status bar (300) takes the score window from 5000 to 4700 and gives
    // the browser pane 3100 + 300 = 3400.
    const int change = visible ? height : -height;
    layout.scoreHeight += change;
    layout.browserHeight -= change;
    restack(layout);
}

bool isFullScreen(const PaneLayout& layout) {
    // In the normal layout the browser is 900 shorter than frameHeight - scoreHeight, so this is
    // false. Grown to frameHeight - 900 it is taller, and this is true.
    return layout.frameHeight - layout.scoreHeight < layout.browserHeight;
}

void resizeFrame(PaneLayout& layout, int frameWidth, int frameHeight) {
    // This is read before the new size is stored, because the test needs the old frame height.
    const bool fullScreen = isFullScreen(layout);
    layout.frameWidth = frameWidth;
    layout.frameHeight = frameHeight;
    if (fullScreen) {
        layout.browserTop = 0;
        layout.browserHeight = frameHeight - kFrameChromeHeight;
        return;
    }
    layout.browserHeight = frameHeight - layout.scoreHeight - kFrameChromeHeight;
    restack(layout);
}

BrowserPagePlacement browserPagePlacement(bool toolbarVisible, int toolbarHeight,
                                          int paneInnerHeight) {
    // A shown tool bar makes this -1: the page starts below the bar and the state is 1. A hidden
    // bar makes it 0: the offset is 0 and the state is 2. For example, a bar of 650 with an inner
    // height of 4000 gives top 650 and height 3250.
    const int visible = toolbarVisible ? -1 : 0;
    const int offset = std::abs(toolbarHeight * visible);
    return BrowserPagePlacement{offset, paneInnerHeight - offset - 100, visible + 2};
}

FullScreenAnimation::FullScreenAnimation(const PaneLayout& layout) {
    const int h = layout.frameHeight;
    const int s = layout.scoreHeight;
    // In the normal layout the browser is frameHeight - scoreHeight - 900 high, so the condition
    // holds and the animation enters.
    m_entering = h - s >= layout.browserHeight;
    if (m_entering) {
        m_targetHeight = h - kFrameChromeHeight;
        m_targetTop = 0;
        // A negative delta moves the top up, and with the browser on top it also grows the height,
        // because step subtracts the delta.
        m_delta = -800;
    } else {
        m_targetHeight = h - s - kFrameChromeHeight;
        m_targetTop = s;
        m_delta = 800;
    }
}

bool FullScreenAnimation::step(PaneLayout& layout) const {
    // Each step starts from where the previous one left the browser, so the animation converges.
    if (layout.browserOnTop) {
        if (std::abs(m_targetHeight - layout.browserHeight) < std::abs(m_delta)) {
            layout.browserHeight = m_targetHeight;
            return true;
        }
        layout.browserHeight -= m_delta;
        return false;
    }
    const int y = layout.browserTop;
    // With frame 9000 and score 5000, entering moves the top 5000, 4200, … down to 200, then snaps
    // to 0 with height 8100 on the seventh call.
    if (std::abs(m_targetTop - y) < std::abs(m_delta)) {
        layout.browserTop = m_targetTop;
        layout.browserHeight = m_targetHeight;
        return true;
    }
    layout.browserTop = y + m_delta;
    // The height follows the top, so the browser's bottom stays at the frame's bottom less the
    // chrome.
    layout.browserHeight = layout.frameHeight - (y + m_delta) - kFrameChromeHeight;
    return false;
}

FlipAnimation::FlipAnimation(PaneLayout& layout) {
    if (layout.browserOnTop) {
        m_browserTarget = layout.scoreHeight;
        m_scoreTarget = 0;
        m_delta = 400;
        // The flag changes here, not at the end, so restack and later steps already see the new
        // order.
        layout.browserOnTop = false;
    } else {
        m_browserTarget = 0;
        m_scoreTarget = layout.browserHeight;
        m_delta = -400;
        layout.browserOnTop = true;
    }
}

bool FlipAnimation::step(PaneLayout& layout) const {
    // The panes move independently; the score moves by the opposite of delta. With score 5000 and
    // browser 3100, the score window reaches 3100 on the 8th call and the browser reaches 0 on the
    // 13th. Only that 13th call returns true.
    if (std::abs(layout.browserTop - m_browserTarget) >= std::abs(m_delta)) {
        layout.browserTop += m_delta;
    } else {
        layout.browserTop = m_browserTarget;
    }
    if (std::abs(layout.scoreTop - m_scoreTarget) >= std::abs(m_delta)) {
        layout.scoreTop -= m_delta;
    } else {
        layout.scoreTop = m_scoreTarget;
    }
    return layout.browserTop == m_browserTarget && layout.scoreTop == m_scoreTarget;
}

} // namespace velsora
