#pragma once

#include <QWebEnginePage>

namespace velsora {

// The page of the browser pane. It stops every exercise link before the engine follows it and
// reports it instead, reports main-frame navigations, and passes on what the injected script
// tells about each frame that loaded (its name and address).
class CoursePage : public QWebEnginePage {
    Q_OBJECT
public:
    CoursePage(QWebEngineProfile* profile, QObject* parent);

signals:
    // An exercise link was followed (the navigation is already cancelled).
    void exerciseLinkFollowed(const QString& address);
    // The main window is about to navigate to the address (not an exercise link).
    void mainFrameNavigating(const QString& address);
    // A document finished loading in a frame of that name ("" for the main window).
    void frameLoaded(const QString& frameName, const QString& address);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;
};

} // namespace velsora
