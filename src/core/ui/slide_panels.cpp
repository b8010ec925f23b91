/*
 * Slides one panel at a time in from the right edge of the area, narrowing the score window as the
 * panel moves so the two stay side by side. It records which panel is open, its widget and its
 * unload callback. closePanel slides the panel out, restores the score window's width and then
 * runs the callback. relayout keeps both widgets in place after the area changes size. The
 * AnimationPacer spaces the animation steps.
 */
#include "slide_panels.h"

#include <QWidget>

#include "animation_pacer.h"

namespace velsora {

SlidePanels::SlidePanels(AnimationPacer& pacer) : m_pacer(pacer) {}

void SlidePanels::setArea(QWidget* area, QWidget* scoreWindow) {
    m_area = area;
    m_scoreWindow = scoreWindow;
}

void SlidePanels::setCongratulationRunning(std::function<bool()> running) {
    m_congratulationRunning = std::move(running);
}

bool SlidePanels::congratulationRunning() const {
    // An unset callback counts as no congratulation running.
    return m_congratulationRunning && m_congratulationRunning();
}

void SlidePanels::setCorrectionCloseHook(std::function<void()> hook) {
    m_correctionCloseHook = std::move(hook);
}

int SlidePanels::areaWidth() const {
    // Without an area, the width counts as 0.
    return m_area ? m_area->width() : 0;
}

void SlidePanels::slideIn(QWidget* panel, Panel which, std::function<void()> unload) {
    // In these cases nothing moves and no state is recorded, so no panel counts as open.
    if (!panel || !m_scoreWindow || which == Panel::None) {
        return;
    }
    const int area = areaWidth();
    const int target = area - panel->width();
    // The panel starts just past the right edge, at the score window's top and with its height.
    panel->setGeometry(area, m_scoreWindow->y(), panel->width(), m_scoreWindow->height());
    panel->show();
    panel->raise();
    m_pacer.begin();
    while (panel->x() > target) {
        // When less than kStepPixels remains, the panel jumps straight to the target instead of
        // overshooting it.
        if (panel->x() - target < kStepPixels) {
            panel->move(target, panel->y());
            m_scoreWindow->resize(target, m_scoreWindow->height());
            break;
        }
        panel->move(panel->x() - kStepPixels, panel->y());
        m_scoreWindow->resize(panel->x(), m_scoreWindow->height());
        m_pacer.pace();
    }
    // The open state is recorded only after the slide has finished.
    m_panel = panel;
    m_open = which;
    m_unload = std::move(unload);
    // Focus goes back to the score, so the keys keep working there.
    m_scoreWindow->setFocus();
}

void SlidePanels::closePanel() {
    if (m_open == Panel::None) {
        return;
    }
    // The hook runs before the slide, and only when the correction panel closes while the
    // congratulation runs.
    if (m_open == Panel::Correction && congratulationRunning() && m_correctionCloseHook) {
        m_correctionCloseHook();
    }
    QWidget* panel = m_panel;
    const int area = areaWidth();
    m_pacer.begin();
    while (panel && panel->x() < area) {
        panel->move(panel->x() + kStepPixels, panel->y());
        if (m_scoreWindow) {
            // The width grows by one step per move; the resize after the loop corrects any
            // overshoot to exactly the area width.
            m_scoreWindow->resize(m_scoreWindow->width() + kStepPixels, m_scoreWindow->height());
        }
        m_pacer.pace();
    }
    if (m_scoreWindow) {
        m_scoreWindow->resize(area, m_scoreWindow->height());
    }
    m_open = Panel::None;
    m_panel = nullptr;
    // The callback is taken out of the member before it runs, so a panel opened from inside it
    // keeps its own unload callback.
    if (auto unload = std::move(m_unload)) {
        m_unload = nullptr;
        unload();
    }
}

void SlidePanels::relayout() {
    // With nothing open, the score window keeps whatever size it has.
    if (m_open == Panel::None || !m_panel || !m_scoreWindow) {
        return;
    }
    const int left = areaWidth() - m_panel->width();
    m_panel->setGeometry(left, m_scoreWindow->y(), m_panel->width(), m_scoreWindow->height());
    m_scoreWindow->resize(left, m_scoreWindow->height());
}

} // namespace velsora
