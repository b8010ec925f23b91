#include "animation_pacer.h"

#include <QCoreApplication>
#include <QThread>

namespace velsora {

namespace {

constexpr qint64 kStepMilliseconds = 10;

// User input waits until the animation is done, so a click cannot start a second animation in
// the middle of the first.
void runPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void AnimationPacer::begin() {
    m_sinceStep.start();
}

void AnimationPacer::pace() {
    if (!m_sinceStep.isValid()) {
        m_sinceStep.start();
    }
    runPendingEvents();
    while (m_sinceStep.elapsed() < kStepMilliseconds) {
        QThread::msleep(1);
        runPendingEvents();
    }
    m_sinceStep.restart();
}

} // namespace velsora
