#include "main_frame.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "about_box.h"
#include "browser_pane.h"
#include "core/ui/animation_pacer.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "score_window.h"
#include "shell/app_state.h"
#include "shell/exercise_commands.h"
#include "shell/menu_tree.h"
#include "shell/version_text.h"
#include "shell/view_settings.h"
#include "shell_services.h"

namespace velsora {

namespace {

using M = MenuItem;

constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 740;

bool isInside(const QWidget* widget, const QWidget* container) {
    return widget && container && (widget == container || container->isAncestorOf(widget));
}

int pixelRow(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

} // namespace

MainFrame::MainFrame(AppState& state, ShellServices& services)
    : m_state(state), m_services(services) {
    setObjectName("MDIMain");
    m_paneArea = new QWidget(this);
    m_paneArea->setObjectName("paneArea");
    m_paneArea->installEventFilter(this);
    setCentralWidget(m_paneArea);
    buildMenus();
    menusChanged();
    resize(kDefaultWidth, kDefaultHeight);
}

MainFrame::~MainFrame() {
    // The focus moves while the windows go; the panes are gone by then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // An open slide-in panel goes while the panes it narrows and reads are still whole.
    if (m_panels) {
        m_panels->closePanel();
    }
}

void MainFrame::buildMenus() {
    std::array<QMenu*, kMenuItemCount> menus{};
    for (const MenuEntry& entry : menuTree()) {
        const std::size_t index = menuIndex(entry.item);
        const QString caption = QString::fromUtf8(entry.caption.data(), entry.caption.size());
        QMenu* parent = menus[menuIndex(entry.parent)];
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuEntryKind::Menu:
            menus[index] = menuBar()->addMenu(caption);
            action = menus[index]->menuAction();
            break;
        case MenuEntryKind::Submenu:
            menus[index] = parent->addMenu(caption);
            action = menus[index]->menuAction();
            break;
        case MenuEntryKind::Separator:
            action = parent->addSeparator();
            break;
        case MenuEntryKind::Command: {
            action = parent->addAction(caption);
            action->setCheckable(entry.checkable);
            if (!entry.shortcut.empty()) {
                action->setShortcut(
                    QKeySequence(QString::fromUtf8(entry.shortcut.data(), entry.shortcut.size())));
            }
            const MenuItem item = entry.item;
            connect(action, &QAction::triggered, this, [this, item] {
                runCommand(item);
                menusChanged();
            });
            break;
        }
        }
        action->setObjectName(QString::fromUtf8(entry.name.data(), entry.name.size()));
        m_actions[index] = action;
    }
}

QAction* MainFrame::action(MenuItem item) const {
    return m_actions[menuIndex(item)];
}

void MainFrame::menusChanged() {
    const MenuState& menus = m_state.menus;
    for (const MenuEntry& entry : menuTree()) {
        QAction* action = m_actions[menuIndex(entry.item)];
        action->setEnabled(menus.enabled(entry.item));
        action->setVisible(menus.visible(entry.item));
        if (entry.checkable) {
            action->setChecked(menus.checked(entry.item));
        }
        if (entry.kind != MenuEntryKind::Separator) {
            action->setText(QString::fromStdString(menus.caption(entry.item)));
        }
    }
    if (m_scoreWindow) {
        m_scoreWindow->editor().menusChanged();
    }
}

std::string MainFrame::frameCaption() const {
    return windowTitle().toStdString();
}

void MainFrame::setFrameCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void MainFrame::setCommandHandler(MenuItem item, std::function<void()> handler) {
    m_handlers[item] = std::move(handler);
}

void MainFrame::setCloseHandlers(std::function<bool()> queryClose, std::function<void()> closing) {
    m_queryClose = std::move(queryClose);
    m_closing = std::move(closing);
}

void MainFrame::createPanes(SlidePanels& panels) {
    m_panels = &panels;
    m_messagePanel = new MessagePanel(m_paneArea, panels, m_state.settings, m_services.messages);
    m_scoreWindow =
        new ScoreWindow(m_state, m_services, *this, panels, *m_messagePanel, m_paneArea);
    m_browserPane = new BrowserPane(m_paneArea);
    m_browserPane->hide();
    m_browserPane->setButtonHandler([this](const std::string& key) {
        if (key == "AllDisplay") {
            toggleFullScreen();
        } else if (key == "Flip") {
            flipPanes();
        } else if (key == "Print") {
            runCommand(M::mnuFilePrintBrowser);
        }
    });
    panels.setArea(m_paneArea, m_scoreWindow);
    panels.setCongratulationRunning(
        [this] { return m_scoreWindow->editor().congratulationRunning(); });
    m_messagePanel->raise();

    m_layout = initialPaneLayout(pixelsToTwips(m_paneArea->width()) + kFrameChromeWidth,
                                 pixelsToTwips(m_paneArea->height()) + kFrameChromeHeight);
    applyLayout();

    // Coming back to the score window from the browser pane activates it: a pending exercise
    // is opened then.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (isInside(now, m_scoreWindow) && isInside(old, m_browserPane)) {
            m_scoreWindow->requestActivation();
        }
    });
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_paneArea && event->type() == QEvent::Resize) {
        onPaneAreaResized();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::onPaneAreaResized() {
    if (!m_scoreWindow) {
        return;
    }
    resizeFrame(m_layout, pixelsToTwips(m_paneArea->width()) + kFrameChromeWidth,
                pixelsToTwips(m_paneArea->height()) + kFrameChromeHeight);
    applyLayout();
}

void MainFrame::applyLayout() {
    if (!m_scoreWindow) {
        return;
    }
    const int width = twipsToPixels(m_layout.paneWidth());
    auto place = [width](QWidget* pane, int top, int height) {
        const int y = pixelRow(top);
        pane->setGeometry(0, y, width, std::max(0, pixelRow(top + height) - y));
    };
    place(m_scoreWindow, m_layout.scoreTop, m_layout.scoreHeight);
    place(m_browserPane, m_layout.browserTop, m_layout.browserHeight);
    m_panels->relayout();
    // The full-screen browser covers the score window and the panels beside it.
    if (velsora::isFullScreen(m_layout)) {
        m_browserPane->raise();
    } else {
        m_messagePanel->raise();
    }
}

void MainFrame::closeEvent(QCloseEvent* event) {
    if (!m_closed && m_queryClose && !m_queryClose()) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        m_closed = true;
        if (m_closing) {
            m_closing();
        }
    }
    event->accept();
}

void MainFrame::barVisible(ScoreBar bar, bool visible, int heightTwips) {
    m_scoreWindow->setBarVisible(bar, visible);
    velsora::barVisible(m_layout, visible, heightTwips);
    applyLayout();
    m_scoreWindow->setScoreStripOffset(
        m_state.menus.checked(M::mnuViewToolBarMain) ? twipsToPixels(40) : 0);
}

void MainFrame::barVisible2(bool visible) {
    m_state.settings.browserToolbarState =
        static_cast<std::int16_t>(m_browserPane->setToolbarVisible(visible));
}

void MainFrame::toggleFullScreen() {
    const FullScreenAnimation animation(m_layout);
    if (animation.entering()) {
        m_browserPane->setAllDisplayToolTip("元に戻す");
        m_savedMenuStates = enterFullScreenMenus(m_state.menus);
        m_browserPane->setFlipEnabled(false);
        m_scoreWindow->setEnabled(false);
        m_browserPane->setFocus();
    } else {
        m_browserPane->setAllDisplayToolTip("全画面表示");
        leaveFullScreenMenus(m_state.menus, m_savedMenuStates);
        m_browserPane->setFlipEnabled(true);
        m_scoreWindow->setEnabled(true);
        m_scoreWindow->setFocus();
    }
    menusChanged();
    m_browserPane->setPageVisible(false);
    m_browserPane->raise();
    m_services.pacer.begin();
    while (!animation.step(m_layout)) {
        applyLayout();
        m_services.pacer.pace();
    }
    applyLayout();
    m_browserPane->setPageVisible(true);
}

void MainFrame::flipPanes() {
    const FlipAnimation animation(m_layout);
    m_services.pacer.begin();
    while (!animation.step(m_layout)) {
        applyLayout();
        m_services.pacer.pace();
    }
    applyLayout();
    m_scoreWindow->setFocus();
}

void MainFrame::selectMode(ScoreMode mode) {
    ScoreEditor& editor = m_scoreWindow->editor();
    selectScoreMode(m_state.menus, mode);
    if (mode == ScoreMode::Piano) {
        menusChanged();
        editor.enterPianoMode();
        return;
    }
    editor.completePendingEntry();
    editor.setEditMode(mode);
    menusChanged();
    editor.modeChange(mode);
    editor.barAction(mode == ScoreMode::Edit ? "Edit" : "Write", menuSwitches(m_state.menus), mode);
}

void MainFrame::modifyExercise() {
    ScoreEditor& editor = m_scoreWindow->editor();
    ExerciseDocument& document = m_state.document;
    m_scoreWindow->openCommand();
    editor.clearSelectionFull();
    document.noteRecords = editor.collectNoteRecords();
    makeGivenItemsEditable(document.noteRecords);
    editor.showDocument(document);
    document.header.exerciseName.clear();
    m_state.menus.setEnabled(M::mnuFileExercises, true);
    menusChanged();
}

void MainFrame::showDetails() {
    m_messagePanel->showPanel(QString::fromStdString(exerciseDetailsText(m_state.document.header)),
                              QString());
}

void MainFrame::showAbout() {
    AboutBox about(this, m_state.settings, m_services.messages, m_services.startSystemInfo);
    about.exec();
}

void MainFrame::runCommand(MenuItem item) {
    if (!m_scoreWindow) {
        return;
    }
    if (auto handler = m_handlers.find(item); handler != m_handlers.end()) {
        handler->second();
        return;
    }
    MenuState& menus = m_state.menus;
    ScoreEditor& editor = m_scoreWindow->editor();
    switch (item) {
    case M::mnuFileView:
        toggleAuthoringView(menus);
        break;
    case M::mnuFileOpen:
        m_scoreWindow->openCommand();
        break;
    case M::mnuFileSave:
        m_scoreWindow->saveCommand();
        break;
    case M::mnuFileSaveAs:
        m_scoreWindow->fileSave(SaveMode::SaveAs);
        break;
    case M::mnuFileModify:
        modifyExercise();
        break;
    case M::mnuFileDetails:
        showDetails();
        break;
    case M::mnuFileExit:
        close();
        break;
    case M::mnuSelectEdit:
        selectMode(ScoreMode::Edit);
        break;
    case M::mnuSelectWrite:
        selectMode(ScoreMode::Write);
        break;
    case M::mnuSelectPiano:
        selectMode(ScoreMode::Piano);
        break;
    case M::mnuSelectFreeNote:
    case M::mnuSelectReverse:
    case M::mnuSelectDot:
    case M::mnuPlayAutoReturn:
    case M::mnuPlayRepeat:
        toggleSwitch(menus, item);
        menusChanged();
        editor.barAction(switchActionKey(item), menuSwitches(menus), scoreModeOf(menus));
        break;
    case M::mnuSelectChoiceWhole:
    case M::mnuSelectChoiceHalf:
    case M::mnuSelectChoiceQuarter:
    case M::mnuSelectChoiceEighth: {
        const auto choice =
            static_cast<NoteValueChoice>(menuIndex(item) - menuIndex(M::mnuSelectChoiceWhole));
        tickNoteValue(menus, choice);
        editor.chooseNoteValue(divisorOf(choice), menuSwitches(menus));
        break;
    }
    case M::mnuPlayStop:
        editor.stopPlayback();
        menus.setCaption(M::mnuPlayPlay, kPlayCaption);
        if (menus.checked(M::mnuPlayAutoReturn)) {
            runCommand(M::mnuPlayHead);
        }
        break;
    case M::mnuPlayHead:
        editor.rewind();
        menus.setCaption(M::mnuPlayPlay, kPlayCaption);
        break;
    case M::mnuViewToolBarMain: {
        const bool visible = toggleCheck(menus, item);
        barVisible(ScoreBar::ToolBar, visible, kToolBarHeight);
        m_state.settings.toolbarVisible = m_scoreWindow->isBarVisible(ScoreBar::ToolBar);
        break;
    }
    case M::mnuViewStatusbar: {
        const bool visible = toggleCheck(menus, item);
        barVisible(ScoreBar::StatusBar, visible, kStatusBarHeight);
        m_state.settings.statusBarVisible = m_scoreWindow->isBarVisible(ScoreBar::StatusBar);
        break;
    }
    case M::mnuViewToolbarBrowser:
        barVisible2(toggleCheck(menus, item));
        break;
    case M::mnuViewChordMember:
    case M::mnuViewNotePanel:
    case M::mnuViewBrowsStart:
        toggleCheck(menus, item);
        storeViewTick(m_state.settings, menus, item);
        break;
    case M::mnuViewVLSBrowserAll:
        toggleFullScreen();
        break;
    case M::mnuViewVLSBrowserFlip:
        flipPanes();
        break;
    case M::mnuHelpAbout:
        showAbout();
        break;
    default:
        // The score window's own commands; those of parts not built yet do nothing.
        editor.runCommand(item);
        break;
    }
    menusChanged();
}

} // namespace velsora
