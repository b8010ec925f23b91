#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "core/startup_files.h"
#include "duckling_widget.h"
#include "editor/congratulation.h"

namespace velsora {

class ScoreScale;
class StepWaiter;

// The score window's side of the congratulation: the fanfare timer plays one note per tick and
// lets it hop, the duckling timer walks the duckling across surface 0, and a click on the duckling
// ends it all at the next fanfare tick.
class CongratulationDriver : public QObject {
    Q_OBJECT
public:
    // Top of the duckling on surface 0: it walks between the two staves.
    static constexpr int kDucklingTop = 112;

    // send plays a note on the MIDI output; refresh repaints the score after the model changed.
    CongratulationDriver(ScoreModel& model, NoteSender send, RandomSource random,
                         StepWaiter& waiter, std::function<void()> refresh,
                         QObject* parent = nullptr);

    // Surface 0's widget (its coordinates are the surface's pixels): the duckling walks on it.
    void attachSurface(QWidget* surface, const ScoreScale& scale);

    // Starts the fanfare and, on a long enough score, the duckling's walk.
    void start();
    // The correction window's tag became "None": the next fanfare tick ends the congratulation.
    void requestEnd();

    // While the fanfare runs no other slide-in panel opens.
    bool running() const { return m_congratulation.running(); }
    const Congratulation& state() const { return m_congratulation; }
    QTimer& fanfareTimer() { return m_fanfareTimer; }
    QTimer& ducklingTimer() { return m_ducklingTimer; }
    DucklingWidget* duckling() const { return m_duckling; }

public slots:
    void congratulationTick();
    void ducklingStep();
    // A click on the duckling: it jumps and the congratulation ends at the next tick.
    void ducklingClicked();

signals:
    // The duckling was clicked: the correction window's tag becomes "None".
    void endRequested();
    // The congratulation ended: the correction window empties its detail line and takes the
    // tag "None".
    void ended();

private:
    void placeDuckling();

    ScoreModel& m_model;
    NoteSender m_send;
    RandomSource m_random;
    StepWaiter& m_waiter;
    std::function<void()> m_refresh;
    Congratulation m_congratulation;
    bool m_endRequested = false;
    QPointer<QWidget> m_surface;
    const ScoreScale* m_scale = nullptr;
    QPointer<DucklingWidget> m_duckling;
    QTimer m_fanfareTimer;
    QTimer m_ducklingTimer;
};

} // namespace velsora
