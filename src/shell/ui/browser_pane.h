#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QTimer>
#include <QWidget>

#include "editor/command.h"
#include "shell/browser_addresses.h"

class QAction;
class QComboBox;
class QToolBar;
class QWebEngineProfile;
class QWebEngineView;

namespace velsora {

class CoursePage;
class CourseProgress;
class PagePrintWindow;
class PrintDialogs;

// The tool bar buttons that move around the pages.
enum class PageNavigation { Back, Forward, Stop, Refresh, Home };

// What the browser pane asks of the rest of the program.
struct BrowserPaneHooks {
    // The score window's offer to save changes: false when the user cancelled.
    std::function<bool()> saveCheck;
    // Whether the browser fills the frame (full screen), and the toggle that leaves it.
    std::function<bool()> isFullScreen;
    std::function<void()> toggleFullScreen;
    // Hands an exercise path to the score window as its pending command and gives it the focus.
    std::function<void(const std::string& path)> openExercise;
    // A key pressed in the page goes to the score (Space excepted), then the score takes the
    // keyboard; only while the score window is enabled.
    std::function<bool()> scoreEnabled;
    std::function<void(int qtKey)> keyToScore;
    std::function<void()> focusScore;
    // A plain message box.
    std::function<void(const std::string& text)> inform;
    // The address the Home button shows.
    std::function<std::string()> homeAddress;
};

// The exercise browser pane in the frame below (or, swapped, above) the score
// window: the tool bar with the address box and the course pages in a web view. Exercise links
// are not followed but handed to the score window; the last address of the main window and of
// the frames "Comment" and "Exercises" is kept for printing; answered exercises are marked.
class BrowserPane : public QWidget {
    Q_OBJECT
public:
    explicit BrowserPane(QWidget* area);
    ~BrowserPane() override;

    void setHooks(BrowserPaneHooks hooks);
    // The folder exercise links are resolved in and confined to, with its trailing '/'.
    void setApplicationFolder(const std::string& folder);
    // The course marks shown on the pages; null shows none.
    void setCourseProgress(CourseProgress* progress);
    // Sends the current marks to the pages on screen and to every page loaded later.
    void refreshCourseMarks();

    // The first page, set by start-up before loading.
    void setStartingAddress(const std::string& address);
    const std::string& startingAddress() const { return m_startingAddress; }
    // Navigates to the starting address.
    void load();
    void navigate(const std::string& address);

    // Shows or hides the tool bar and places the page control below it. Returns
    // the browser tool bar state (1 shown, 2 hidden).
    int setToolbarVisible(bool visible);
    bool isToolbarVisible() const;

    // The tool bar buttons that the frame's full-screen mode changes.
    void setAllDisplayToolTip(const QString& tip);
    void setFlipEnabled(bool enabled);
    // The page control is hidden while the full-screen animation runs.
    void setPageVisible(bool visible);
    QWidget* page() const;
    QWebEngineView* view() const { return m_view; }

    // The last address of a frame ("" when none was loaded yet).
    const std::string& frameAddress(BrowserFrame frame) const {
        return m_frameAddresses.address(frame);
    }
    // Opens a new page-print window for the last address of frame 0 (main window),
    // 1 ("Comment") or 2 ("Exercises"), shown without blocking; another number is an error.
    PagePrintWindow* printBrowser(int printWindow);
    // The print dialogs the page-print windows use (Qt's own unless a test sets others).
    void setPrintDialogs(std::unique_ptr<PrintDialogs> dialogs);

    // Whether the page is still loading (the busy watch runs).
    bool isBusy() const { return m_busy; }

    // The tool bar buttons that stand for frame commands (full screen, swapping the panes,
    // printing the page); the pane handles its page navigation buttons itself and hands these to
    // the command handler.
    QAction* button(Command command) const;
    void setCommandHandler(std::function<void(Command)> handler);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    void navigationClicked(PageNavigation navigation);
    void commandClicked(Command command);
    void placePage();
    void startBusyWatch();
    void exerciseLinkFollowed(const QString& address);
    void navigationCompleted();
    void addressChosen();
    void installCourseScript();
    QString courseMarksJson() const;

    QToolBar* m_toolBar = nullptr;
    QComboBox* m_addressBox = nullptr;
    QWebEngineProfile* m_profile = nullptr;
    CoursePage* m_coursePage = nullptr;
    QWebEngineView* m_view = nullptr;
    QTimer m_busyWatch;
    std::map<Command, QAction*> m_commandButtons;
    std::function<void(Command)> m_commandHandler;
    BrowserPaneHooks m_hooks;
    std::string m_startingAddress;
    std::string m_applicationFolder;
    CourseProgress* m_course = nullptr;
    std::unique_ptr<PrintDialogs> m_printDialogs;
    FrameAddresses m_frameAddresses;
    // A navigation the address list has still to record once it completes, and the refilling
    // of that list, during which its selection must not navigate.
    bool m_addressPending = false;
    bool m_suppressAddressNavigation = false;
    bool m_busy = false;
    // The exercise link being handed over; a second click meanwhile is ignored.
    bool m_openingExercise = false;
};

} // namespace velsora
