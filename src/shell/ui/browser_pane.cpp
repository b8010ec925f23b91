/*
 * Builds the browser pane: a tool bar of navigation and frame command buttons, an editable address
 * box holding the visited addresses, and a web view on a private profile showing the course pages.
 * Page loads set a busy flag, and a timer polls it to drop the busy cursor once loading stops.
 * Finished loads started from the address box or the starting address refresh the address list.
 * Exercise links from the page are confined to the application folder and handed to the frame's
 * hooks. Course marks reach the page as JSON, both spliced into a script injected into each
 * document and posted to the page already shown.
 */
#include "browser_pane.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "core/file_io.h"
#include "core/settings.h"
#include "course_page.h"
#include "document/exercise_file.h"
#include "print/ui/page_print_window.h"
#include "print/ui/print_dialogs.h"
#include "shell/course_progress.h"
#include "shell/exercise_link.h"
#include "shell/pane_layout.h"

namespace velsora {

namespace {

// One tool bar entry for a page action; its name becomes the action's object name.
struct NavigationButton {
    PageNavigation navigation;
    const char* name;
    const char* toolTip;
    QStyle::StandardPixmap icon;
};

// The object name of these comes from the command's own name, so the entry carries none.
struct CommandButton {
    Command command;
    const char* toolTip;
    QStyle::StandardPixmap icon;
};

// The navigation buttons come first on the tool bar, the frame's commands after them.
constexpr NavigationButton kNavigationButtons[] = {
    {PageNavigation::Back, "Back", "戻る", QStyle::SP_ArrowBack},
    {PageNavigation::Forward, "Forward", "進む", QStyle::SP_ArrowForward},
    {PageNavigation::Stop, "Stop", "中止", QStyle::SP_BrowserStop},
    {PageNavigation::Refresh, "Refresh", "更新", QStyle::SP_BrowserReload},
    {PageNavigation::Home, "Home", "Velsoraのﾎｰﾑﾍﾟｰｼﾞ", QStyle::SP_DirHomeIcon},
};

// Each of these actions is kept in m_commandButtons by command, so the frame can retitle, disable
// or look up the button.
constexpr CommandButton kCommandButtons[] = {
    {Command::FullScreenBrowser, "全画面表示", QStyle::SP_TitleBarMaxButton},
    {Command::SwapPanes, "上下入替", QStyle::SP_ArrowUp},
    {Command::PrintBrowserPage, "印刷", QStyle::SP_FileDialogDetailedView},
};

// The address box stands on the tool bar row, 4500 twips from the left.
constexpr int kAddressLeftPixels = 4500 / kTwipsPerPixel;
// The busy watch polls every 5 ms.
constexpr int kBusyWatchMilliseconds = 5;
// The injected script is found and replaced under this name each time the marks change.
constexpr const char* kCourseScriptName = "velsora-course";

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// AssumeLocalFile lets input without a scheme be taken as a local file path where it can be one.
QUrl addressUrl(const std::string& address) {
    return QUrl::fromUserInput(qText(address), QString(), QUrl::AssumeLocalFile);
}

// The exercise's name for the "continue" link; its id when the file cannot be read.
QString exerciseTitle(const std::string& path, const std::string& id) {
    // The read is bounded by kMaxExerciseFileBytes; a failed read or an unreadable header falls
    // back to the id.
    auto bytes = readRegularFile(path, kMaxExerciseFileBytes);
    if (bytes) {
        auto headers = decodeExerciseHeaders(*bytes);
        // An empty exercise name also falls back to the id.
        if (headers && !headers->header.exerciseName.empty()) {
            return qText(headers->header.exerciseName);
        }
    }
    return qText(id);
}

} // namespace

BrowserPane::BrowserPane(QWidget* area) : QWidget(area) {
    setObjectName("browserPane");
    setAutoFillBackground(true);
    buildToolBar();

    m_addressBox = new QComboBox(this);
    m_addressBox->setObjectName("addressBox");
    m_addressBox->setEditable(true);
    m_addressBox->setInsertPolicy(QComboBox::NoInsert);
    // Typing marks the address as pending, so the next finished load updates the list.
    connect(m_addressBox->lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_addressPending = true; });
    connect(m_addressBox, &QComboBox::activated, this, [this] {
        // The flag is set while navigationCompleted refills the box, so the refill cannot start
        // another navigation.
        if (!m_suppressAddressNavigation) {
            addressChosen();
        }
    });
    // Return navigates straight away, with no check of the suppression flag.
    connect(m_addressBox->lineEdit(), &QLineEdit::returnPressed, this, [this] { addressChosen(); });

    // A private profile: the pages are local, nothing is kept on disk.
    m_profile = new QWebEngineProfile(this);
    m_coursePage = new CoursePage(m_profile, this);
    m_view = new QWebEngineView(this);
    m_view->setObjectName("pageView");
    m_view->setPage(m_coursePage);
    m_view->installEventFilter(this);
    // Queued, so the exercise opens from the event loop after the page's signal has returned.
    connect(m_coursePage, &CoursePage::exerciseLinkFollowed, this,
            &BrowserPane::exerciseLinkFollowed, Qt::QueuedConnection);
    connect(m_coursePage, &CoursePage::mainFrameNavigating, this,
            [this](const QString& address) { m_frameAddresses.record("", address.toStdString()); });
    connect(m_coursePage, &CoursePage::frameLoaded, this,
            [this](const QString& frame, const QString& address) {
                if (!frame.isEmpty()) {
                    m_frameAddresses.record(frame.toStdString(), address.toStdString());
                }
            });
    connect(m_view, &QWebEngineView::loadStarted, this, [this] { m_busy = true; });
    connect(m_view, &QWebEngineView::loadFinished, this, [this] {
        m_busy = false;
        navigationCompleted();
    });

    // While m_busy stays true the timer keeps the busy cursor; the first poll that finds it false
    // stops the timer and restores the cursor.
    m_busyWatch.setInterval(kBusyWatchMilliseconds);
    connect(&m_busyWatch, &QTimer::timeout, this, [this] {
        if (!m_busy) {
            m_busyWatch.stop();
            unsetCursor();
        }
    });
    m_printDialogs = std::make_unique<QtPrintDialogs>(this);
    installCourseScript();
    placePage();
}

BrowserPane::~BrowserPane() {
    // The page goes before its profile, as the engine requires.
    delete m_view;
    delete m_coursePage;
}

void BrowserPane::buildToolBar() {
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName("browserToolBar");
    m_toolBar->setIconSize(QSize(16, 16));
    const auto addButton = [this](QStyle::StandardPixmap icon, const char* toolTip,
                                  const QString& name) {
        QAction* action = m_toolBar->addAction(style()->standardIcon(icon), toolTip);
        action->setObjectName(name);
        action->setToolTip(toolTip);
        return action;
    };
    // Navigation buttons are added first, so they come before the command buttons on the tool bar.
    for (const NavigationButton& entry : kNavigationButtons) {
        QAction* action = addButton(entry.icon, entry.toolTip, entry.name);
        const PageNavigation navigation = entry.navigation;
        connect(action, &QAction::triggered, this,
                [this, navigation] { navigationClicked(navigation); });
    }
    for (const CommandButton& entry : kCommandButtons) {
        const std::string_view name = commandInfo(entry.command).name;
        QAction* action =
            addButton(entry.icon, entry.toolTip,
                      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { commandClicked(command); });
        m_commandButtons[command] = action;
    }
}

void BrowserPane::setHooks(BrowserPaneHooks hooks) {
    m_hooks = std::move(hooks);
}

void BrowserPane::setApplicationFolder(const std::string& folder) {
    m_applicationFolder = folder;
}

void BrowserPane::setCourseProgress(CourseProgress* progress) {
    m_course = progress;
    refreshCourseMarks();
}

void BrowserPane::setStartingAddress(const std::string& address) {
    m_startingAddress = address;
}

void BrowserPane::load() {
    placePage();
    // An empty starting address leaves the view blank, but the page is still placed.
    if (m_startingAddress.empty()) {
        return;
    }
    // Pending, so the starting address enters the address list when it has loaded.
    m_addressPending = true;
    startBusyWatch();
    navigate(m_startingAddress);
}

void BrowserPane::navigate(const std::string& address) {
    m_view->load(addressUrl(address));
}

void BrowserPane::navigationClicked(PageNavigation navigation) {
    // The watch starts before every action; when nothing loads, m_busy stays false and the next
    // poll restores the cursor.
    startBusyWatch();
    switch (navigation) {
    case PageNavigation::Back:
        m_view->back();
        break;
    case PageNavigation::Forward:
        m_view->forward();
        break;
    case PageNavigation::Stop:
        // Stop drops the busy cursor at once instead of waiting for a poll.
        m_busyWatch.stop();
        unsetCursor();
        m_view->stop();
        break;
    case PageNavigation::Refresh:
        m_view->reload();
        break;
    case PageNavigation::Home:
        // Without a home hook, Home does nothing beyond the short busy cursor.
        if (m_hooks.homeAddress) {
            navigate(m_hooks.homeAddress());
        }
        break;
    }
}

void BrowserPane::commandClicked(Command command) {
    // Every button shows the busy cursor until the page is idle, the frame's ones as well.
    startBusyWatch();
    if (m_commandHandler) {
        m_commandHandler(command);
    }
}

void BrowserPane::startBusyWatch() {
    setCursor(Qt::BusyCursor);
    m_busyWatch.start();
}

void BrowserPane::exerciseLinkFollowed(const QString& address) {
    // A link followed while another is being opened, for instance during the save check, is
    // ignored.
    if (m_openingExercise) {
        return;
    }
    m_openingExercise = true;
    const std::string linkPath = exerciseLinkPath(address.toStdString());
    const Result<std::string> path = confinedExercisePath(m_applicationFolder, linkPath);
    // A path that cannot be confined is reported through inform and nothing opens.
    if (!path) {
        if (m_hooks.inform) {
            m_hooks.inform(path.error().message);
        }
    } else if (!m_hooks.saveCheck || m_hooks.saveCheck()) {
        // Full screen is left before the exercise opens.
        if (m_hooks.isFullScreen && m_hooks.isFullScreen() && m_hooks.toggleFullScreen) {
            m_hooks.toggleFullScreen();
        }
        if (m_hooks.openExercise) {
            m_hooks.openExercise(*path);
        }
    }
    m_openingExercise = false;
}

void BrowserPane::navigationCompleted() {
    // Only loads started from the address box or the starting address update the list; Back,
    // Forward and Refresh leave it as it is.
    if (!m_addressPending) {
        return;
    }
    m_addressPending = false;
    std::vector<std::string> list;
    for (int i = 0; i < m_addressBox->count(); ++i) {
        list.push_back(m_addressBox->itemText(i).toStdString());
    }
    list = withVisitedAddress(std::move(list), m_view->url().toString().toStdString());
    m_suppressAddressNavigation = true;
    m_addressBox->clear();
    for (const std::string& entry : list) {
        m_addressBox->addItem(qText(entry));
    }
    // After the refill the first entry is selected.
    m_addressBox->setCurrentIndex(0);
    m_suppressAddressNavigation = false;
}

void BrowserPane::addressChosen() {
    startBusyWatch();
    m_addressPending = true;
    navigate(m_addressBox->currentText().toStdString());
}

// Gives {"done":[ids],"next":null}, or next as {"path","title"}; for the id a1 the path is
// kInstallationCode followed by /exercises/a1.hm.
QString BrowserPane::courseMarksJson() const {
    QJsonObject marks;
    QJsonArray done;
    QJsonValue next;
    if (m_course) {
        for (const std::string& id : m_course->answered()) {
            done.append(qText(id));
        }
        if (auto id = m_course->nextExercise()) {
            const std::string path = std::string(kInstallationCode) + "/exercises/" + *id + ".hm";
            next = QJsonObject{{"path", qText(path)},
                               {"title", exerciseTitle(m_applicationFolder + path, *id)}};
        }
    }
    marks["done"] = done;
    marks["next"] = next;
    return QString::fromUtf8(QJsonDocument(marks).toJson(QJsonDocument::Compact));
}

void BrowserPane::installCourseScript() {
    QFile file(":/velsora/shell/course_page.js");
    // Without the resource no script is installed, and pages show no marks.
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QString source = QString::fromUtf8(file.readAll());
    // The marks JSON is spliced in front of whatever follows the placeholder, joined with ||.
    source.replace("/*COURSE*/", courseMarksJson() + " ||");
    QWebEngineScriptCollection& scripts = m_coursePage->scripts();
    // Older copies are removed, so only one course script is injected.
    for (const QWebEngineScript& old : scripts.find(kCourseScriptName)) {
        scripts.remove(old);
    }
    QWebEngineScript script;
    script.setName(kCourseScriptName);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    // It also runs in subframes, and in the page's own world.
    script.setRunsOnSubFrames(true);
    script.setWorldId(QWebEngineScript::MainWorld);
    scripts.insert(script);
}

void BrowserPane::refreshCourseMarks() {
    // The script covers later loads, and the posted message covers the page already shown.
    installCourseScript();
    m_coursePage->runJavaScript("window.postMessage({velsoraCourse: " + courseMarksJson() +
                                "}, '*');");
}

PagePrintWindow* BrowserPane::printBrowser(int printWindow) {
    // Only 0 to 2 are accepted; any other number is reported and no window is made.
    if (printWindow < 0 || printWindow > 2) {
        if (m_hooks.inform) {
            m_hooks.inform("印刷するウィンドウの番号が正しくありません: " +
                           std::to_string(printWindow));
        }
        return nullptr;
    }
    // The window is parented to this pane's top-level window, not to the pane.
    auto* pageWindow = new PagePrintWindow(*m_printDialogs, window());
    pageWindow->setStartingAddress(
        m_frameAddresses.address(static_cast<BrowserFrame>(printWindow)));
    pageWindow->load();
    return pageWindow;
}

void BrowserPane::setPrintDialogs(std::unique_ptr<PrintDialogs> dialogs) {
    m_printDialogs = std::move(dialogs);
}

int BrowserPane::setToolbarVisible(bool visible) {
    m_toolBar->setVisible(visible);
    m_addressBox->setVisible(visible);
    placePage();
    // Returns 1 when the tool bar is shown and 2 when it is hidden.
    return visible ? 1 : 2;
}

bool BrowserPane::isToolbarVisible() const {
    return !m_toolBar->isHidden();
}

void BrowserPane::setAllDisplayToolTip(const QString& tip) {
    // at() needs the button made from kCommandButtons.
    m_commandButtons.at(Command::FullScreenBrowser)->setToolTip(tip);
}

void BrowserPane::setFlipEnabled(bool enabled) {
    m_commandButtons.at(Command::SwapPanes)->setEnabled(enabled);
}

void BrowserPane::setPageVisible(bool visible) {
    m_view->setVisible(visible);
}

QWidget* BrowserPane::page() const {
    return m_view;
}

QAction* BrowserPane::button(Command command) const {
    auto found = m_commandButtons.find(command);
    return found == m_commandButtons.end() ? nullptr : found->second;
}

void BrowserPane::setCommandHandler(std::function<void(Command)> handler) {
    m_commandHandler = std::move(handler);
}

void BrowserPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePage();
}

bool BrowserPane::eventFilter(QObject* watched, QEvent* event) {
    // The engine draws into a child of the view that holds the keyboard; it appears once a page
    // is shown, so the filter moves onto it then.
    if (watched == m_view && event->type() == QEvent::ChildAdded) {
        if (QWidget* proxy = m_view->focusProxy()) {
            // Removing first keeps a repeated ChildAdded from installing the filter twice on the
            // same proxy.
            proxy->removeEventFilter(this);
            proxy->installEventFilter(this);
        }
    }
    // Only key presses reaching the focus proxy are taken, and only while the score is enabled.
    // Every such key is consumed; space is not passed on but still moves the focus to the score.
    if (event->type() == QEvent::KeyPress && watched != m_view && watched == m_view->focusProxy() &&
        m_hooks.scoreEnabled && m_hooks.scoreEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && m_hooks.keyToScore) {
            m_hooks.keyToScore(key);
        }
        if (m_hooks.focusScore) {
            m_hooks.focusScore();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BrowserPane::placePage() {
    const int toolbarHeight = m_toolBar->sizeHint().height();
    m_toolBar->setGeometry(0, 0, width(), toolbarHeight);
    // Leaves 3600 twips to the right of the address box, with at least 80 pixels for a narrow
    // pane.
    const int addressWidth = std::max(80, width() - kAddressLeftPixels - 3600 / kTwipsPerPixel);
    // The box is 22 pixels high and centred in the height of the tool bar.
    m_addressBox->setGeometry(kAddressLeftPixels, (toolbarHeight - 22) / 2, addressWidth, 22);
    const BrowserPagePlacement placement = browserPagePlacement(
        isToolbarVisible(), pixelsToTwips(toolbarHeight), pixelsToTwips(height()));
    // The view leaves 100 twips at the right, and a negative height is clamped to 0.
    m_view->setGeometry(0, twipsToPixels(placement.pageTop), width() - 100 / kTwipsPerPixel,
                        std::max(0, twipsToPixels(placement.pageHeight)));
}

} // namespace velsora
