#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>

namespace velsora {

// Prepares the browser engine before the application object exists: the engine shares the GPU
// context with Qt, renders in software (the course pages are plain), and runs without its
// sandbox where the sandbox cannot start: as root, without a display (offscreen) and in CI.
// Flags the user set stay and come first.
inline void prepareWebEngineEnvironment() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    auto add = [&flags](const QByteArray& flag) {
        if (!flags.contains(flag)) {
            flags += (flags.isEmpty() ? "" : " ") + flag;
        }
    };
    add("--disable-gpu");
    if (::geteuid() == 0 || qgetenv("QT_QPA_PLATFORM") == "offscreen" ||
        qEnvironmentVariableIsSet("CI")) {
        add("--no-sandbox");
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

} // namespace velsora
