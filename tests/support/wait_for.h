#pragma once

#include <chrono>
#include <functional>

#include <QApplication>
#include <QThread>

namespace velsora::testing {

// Lets the event loop and the web engine work until the condition holds; false once the time is
// up. The limits are long because a loaded machine renders pages slowly.
inline bool waitFor(const std::function<bool()>& condition, int milliseconds = 90000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

} // namespace velsora::testing
