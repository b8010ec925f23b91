#pragma once

#include <QElapsedTimer>

class QWidget;

namespace velsora {

class ScoreModel;

// Waits between the steps of the hop and press animations. They block the window while they
// run, so no events are processed: the widgets are repainted at once after every step. Tests use
// a waiter that does not wait.
class StepWaiter {
public:
    virtual ~StepWaiter() = default;
    // Returns once 10 ms have passed since the previous step.
    virtual void waitStep();

private:
    QElapsedTimer m_sinceStep;
};

// The hop of a widget: up by distance in five steps, then straight back.
void hopWidget(QWidget& widget, int distance, StepWaiter& waiter);
// The hop of a note label of the score: its Top moves, and surface is repainted after each step.
void hopNote(ScoreModel& model, int note, int distance, QWidget* surface, StepWaiter& waiter);
// The press animation of a label: it flattens towards its middle line and opens again.
void pressWidget(QWidget& widget, StepWaiter& waiter);

} // namespace velsora
