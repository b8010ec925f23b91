#pragma once

namespace velsora {

// Window geometry is kept in twips, as the frame's rules are written; the UI converts to pixels
// (15 twips per pixel).
inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The frame's outer size exceeds the area the panes can use by its borders, caption and menu bar:
// 200 twips across and 900 down.
inline constexpr int kFrameChromeWidth = 200;
inline constexpr int kFrameChromeHeight = 900;
// The score window's height when it is created.
inline constexpr int kScoreWindowHeight = 5000;
// Heights the bars of the score window take from and give back to the browser pane.
inline constexpr int kToolBarHeight = 650;
inline constexpr int kStatusBarHeight = 300;

// The two panes of the frame stacked across its full width: the score window and the browser
// pane, in normal order (score window on top) or swapped.
struct PaneLayout {
    // The frame's outer size.
    int frameWidth = 0;
    int frameHeight = 0;
    int scoreTop = 0;
    int scoreHeight = kScoreWindowHeight;
    int browserTop = kScoreWindowHeight;
    int browserHeight = 0;
    bool browserOnTop = false;

    // Both panes are as wide as the frame less its borders.
    int paneWidth() const { return frameWidth - kFrameChromeWidth; }

    bool operator==(const PaneLayout&) const = default;
};

// The layout after start-up: the score window 5000 high at the top, the browser pane below it
// down to the bottom of the frame.
PaneLayout initialPaneLayout(int frameWidth, int frameHeight);

// A bar of the score window was shown or hidden: the score window grows or shrinks by the bar's
// height, the browser pane gives or takes the same, and the panes are stacked again.
void resizeForScoreBar(PaneLayout& layout, bool visible, int height);

// Puts the panes directly above each other in the current order.
void restack(PaneLayout& layout);

// The frame was resized: the pane below or the browser pane takes the change in height, so the
// panes keep filling the frame (full-screen mode keeps the browser over the whole frame).
void resizeFrame(PaneLayout& layout, int frameWidth, int frameHeight);

// Whether the browser pane covers the frame (full-screen mode): read from the geometry.
bool isFullScreen(const PaneLayout& layout);

// Where the browser pane's page control goes when its tool bar is shown or hidden.
struct BrowserPagePlacement {
    int pageTop = 0;
    int pageHeight = 0;
    // 1 when the tool bar is shown, 2 when hidden (BrowserToolbarState).
    int toolbarState = 1;

    bool operator==(const BrowserPagePlacement&) const = default;
};
BrowserPagePlacement browserPagePlacement(bool toolbarVisible, int toolbarHeight,
                                          int paneInnerHeight);

// The full-screen toggle: the browser pane grows over the whole frame or shrinks back, 800 twips
// per step, snapping to its target on the last step.
class FullScreenAnimation {
public:
    // Decides the direction from the geometry: entering when the browser is not yet as tall as
    // the space below the score window allows.
    explicit FullScreenAnimation(const PaneLayout& layout);

    bool entering() const { return m_entering; }
    // One step; true when the target was reached.
    bool step(PaneLayout& layout) const;

private:
    bool m_entering = false;
    int m_targetHeight = 0;
    int m_targetTop = 0;
    int m_delta = 0;
};

// Swapping the panes: the browser pane and the score window move past each other, 400 twips per
// step, each snapping to its target once closer than that.
class FlipAnimation {
public:
    // Decides the targets and flips the order flag of the layout.
    explicit FlipAnimation(PaneLayout& layout);

    // One step; true when both panes reached their targets.
    bool step(PaneLayout& layout) const;

private:
    int m_browserTarget = 0;
    int m_scoreTarget = 0;
    int m_delta = 0;
};

} // namespace velsora
