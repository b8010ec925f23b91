/*
 * Drives the congratulation from two timers that share one Congratulation state. The fanfare timer
 * advances it, repaints and hops the note it played. The duckling timer moves the duckling until
 * its walk ends. A click on the duckling, or requestEnd, sets a flag that the next fanfare tick
 * passes on to end everything. attachSurface must be called before the duckling can appear.
 */
#include "congratulation_driver.h"

#include <cmath>

#include "duckling_widget.h"
#include "editor/duckling_walk.h"
#include "editor/hop_animation.h"
#include "editor/ui/score_scale.h"
#include "step_waiter.h"

namespace velsora {

CongratulationDriver::CongratulationDriver(ScoreModel& model, NoteSender send, RandomSource random,
                                           StepWaiter& waiter, std::function<void()> refresh,
                                           QObject* parent)
    : QObject(parent), m_model(model), m_send(std::move(send)), m_random(std::move(random)),
      m_waiter(waiter), m_refresh(std::move(refresh)) {
    m_fanfareTimer.setObjectName("fanfareTimer");
    m_fanfareTimer.setInterval(kFanfareTimerMilliseconds);
    connect(&m_fanfareTimer, &QTimer::timeout, this, &CongratulationDriver::congratulationTick);
    m_ducklingTimer.setObjectName("ducklingTimer");
    m_ducklingTimer.setInterval(kDucklingTimerMilliseconds);
    connect(&m_ducklingTimer, &QTimer::timeout, this, &CongratulationDriver::ducklingStep);
}

void CongratulationDriver::attachSurface(QWidget* surface, const ScoreScale& scale) {
    m_surface = surface;
    m_scale = &scale;
    // A second attach deletes the previous duckling, so only one exists. The QPointer then reads
    // null.
    delete m_duckling;
    m_duckling = new DucklingWidget(surface, scale);
    connect(m_duckling, &DucklingWidget::clicked, this, &CongratulationDriver::ducklingClicked);
}

void CongratulationDriver::start() {
    m_endRequested = false;
    // The duckling's width is passed so the walk can allow for its size.
    m_congratulation.start(m_model, DucklingWidget::kWidth);
    if (m_refresh) {
        m_refresh();
    }
    m_fanfareTimer.start();
    // The duckling is placed and walked only when the congratulation reports that it walks.
    if (m_congratulation.ducklingWalking()) {
        placeDuckling();
        m_ducklingTimer.start();
    }
}

void CongratulationDriver::requestEnd() {
    // A request made while nothing runs is ignored, so it cannot end the next congratulation
    // early.
    if (running()) {
        m_endRequested = true;
    }
}

void CongratulationDriver::congratulationTick() {
    const FanfareTick tick = m_congratulation.tick(m_model, m_endRequested, m_send, m_random);
    // When the congratulation ends, both timers stop and the flag clears. The duckling is placed
    // once more so its final visibility applies, then ended is emitted.
    if (tick.ended) {
        m_fanfareTimer.stop();
        m_ducklingTimer.stop();
        m_endRequested = false;
        placeDuckling();
        if (m_refresh) {
            m_refresh();
        }
        emit ended();
        return;
    }
    if (m_refresh) {
        m_refresh();
    }
    // A note of 0 means no note was played on this tick.
    if (tick.note != 0) {
        hopNote(m_model, tick.note, kNoteHopDistance, m_surface, m_waiter);
    }
}

void CongratulationDriver::ducklingStep() {
    m_congratulation.ducklingTick();
    // The walk timer stops once the walk is over, but the final position is still applied.
    if (!m_congratulation.ducklingWalking()) {
        m_ducklingTimer.stop();
    }
    placeDuckling();
}

void CongratulationDriver::ducklingClicked() {
    if (m_duckling) {
        hopWidget(*m_duckling, kDucklingHopDistance, m_waiter);
    }
    requestEnd();
    emit endRequested();
}

void CongratulationDriver::placeDuckling() {
    // A duckling exists only after attachSurface, so m_scale is set whenever this continues.
    if (!m_duckling) {
        return;
    }
    const DucklingWalk& walk = m_congratulation.duckling();
    m_duckling->syncSize();
    m_duckling->move(m_scale->pixels(walk.left()), m_scale->pixels(kDucklingTop));
    m_duckling->setVisible(walk.visible());
    if (walk.visible()) {
        m_duckling->raise();
    }
}

} // namespace velsora
