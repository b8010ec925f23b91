/*
 * Paces the blocking hop and press animations: each helper moves a widget or a note, repaints at
 * once and calls waitStep() between frames. One waiter's clock runs across steps and across
 * animations.
 */
#include "step_waiter.h"

#include <algorithm>
#include <cmath>

#include <QThread>
#include <QWidget>

#include "editor/hop_animation.h"
#include "editor/score_model.h"

namespace velsora {

void StepWaiter::waitStep() {
    // The clock starts on the first call; it is restarted on return, so the painting done between
    // steps counts towards the next wait.
    if (!m_sinceStep.isValid()) {
        m_sinceStep.start();
    }
    while (m_sinceStep.elapsed() < kAnimationStepMilliseconds) {
        QThread::msleep(1);
    }
    m_sinceStep.restart();
}

void hopWidget(QWidget& widget, int distance, StepWaiter& waiter) {
    const int top = widget.y();
    for (double y : hopRise(top, distance)) {
        widget.move(widget.x(), static_cast<int>(std::lround(y)));
        widget.repaint();
        waiter.waitStep();
    }
    // The widget always goes back to its starting top, whatever the last frame was.
    widget.move(widget.x(), top);
    widget.repaint();
}

void hopNote(ScoreModel& model, int note, int distance, QWidget* surface, StepWaiter& waiter) {
    ScoreItem* item = model.score().note(note);
    if (!item) {
        return;
    }
    const double top = item->top;
    for (double y : hopRise(top, distance)) {
        item->top = y;
        if (surface) {
            surface->repaint();
        }
        waiter.waitStep();
    }
    item->top = top;
    if (surface) {
        surface->repaint();
    }
}

void pressWidget(QWidget& widget, StepWaiter& waiter) {
    const QRect start = widget.geometry();
    for (const PressFrame& frame : pressFrames(start.y(), start.height())) {
        // A frame whose height is negative is clamped to 0.
        widget.setGeometry(start.x(), static_cast<int>(frame.top), start.width(),
                           std::max(0, static_cast<int>(frame.height)));
        widget.repaint();
        waiter.waitStep();
    }
    widget.setGeometry(start);
}

} // namespace velsora
