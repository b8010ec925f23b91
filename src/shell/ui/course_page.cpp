/*
 * Filters the browser pane's navigations and decodes the frame reports that the injected script
 * writes to the console.
 */
#include "course_page.h"

#include "shell/exercise_link.h"

namespace velsora {
namespace {

constexpr QLatin1StringView kFramePrefix("velsora-frame\t");

} // namespace

CoursePage::CoursePage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

// Exercise links are stopped before the main-frame check, so a link followed inside a subframe is
// reported too.
bool CoursePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    const QString address = url.toString();
    if (isExerciseLink(address.toStdString())) {
        emit exerciseLinkFollowed(address);
        return false;
    }
    if (isMainFrame) {
        emit mainFrameNavigating(address);
    }
    return true;
}

void CoursePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                          int, const QString&) {
    if (!message.startsWith(kFramePrefix)) {
        return;
    }
    const QStringList parts = message.mid(kFramePrefix.size()).split(QLatin1Char('\t'));
    if (parts.size() == 2) {
        emit frameLoaded(parts[0], parts[1]);
    }
}

} // namespace velsora
