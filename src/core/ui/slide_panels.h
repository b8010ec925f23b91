#pragma once

#include <functional>

class QWidget;

namespace velsora {

class AnimationPacer;

// The slide-in panels beside the score window, the message panel and the correction window:
// which one is on screen and how it slides in from the right edge of the pane
// area and out again, narrowing and widening the score window with it. At most one is open.
class SlidePanels {
public:
    enum class Panel : int { None = 0, Message = 1, Correction = 2 };
    // 300 twips per step.
    static constexpr int kStepPixels = 20;

    explicit SlidePanels(AnimationPacer& pacer);

    // The pane area the panels slide over and the score window they narrow.
    void setArea(QWidget* area, QWidget* scoreWindow);
    QWidget* scoreWindow() const { return m_scoreWindow; }
    AnimationPacer& pacer() const { return m_pacer; }

    // Whether the congratulation animation runs; no new panel opens while it does.
    void setCongratulationRunning(std::function<bool()> running);
    bool congratulationRunning() const;
    // Run when the correction window is closed while the congratulation runs, to end it.
    void setCorrectionCloseHook(std::function<void()> hook);

    Panel openPanel() const { return m_open; }

    // Slides panel in at the right edge, level with the score window, and records it as open;
    // unload hides it again when it is closed.
    void slideIn(QWidget* panel, Panel which, std::function<void()> unload);
    // Slides the open panel out to the right, gives the score window its full
    // width back and unloads the panel. Nothing when no panel is open.
    void closePanel();

    // After the area was resized or the panes moved: the open panel stays at the right edge and
    // level with the score window, which keeps its narrowed width.
    void relayout();

private:
    int areaWidth() const;

    AnimationPacer& m_pacer;
    QWidget* m_area = nullptr;
    QWidget* m_scoreWindow = nullptr;
    QWidget* m_panel = nullptr;
    Panel m_open = Panel::None;
    std::function<void()> m_unload;
    std::function<bool()> m_congratulationRunning;
    std::function<void()> m_correctionCloseHook;
};

} // namespace velsora
