/*
 * Builds the main window from the menu tree, keeps its QActions in step with the menu state in
 * AppState and sends every triggered command through runCommand. The pane area stacks the score
 * window and the browser pane; their placement is held in a PaneLayout kept in twips, which
 * applyLayout turns into pixel geometry after each resize, bar change or animation step. A command
 * goes first to a handler registered by another part, then to the frame's own cases, and otherwise
 * to the score editor; built-in cases end with menusChanged so the menu bar mirrors the new state.
 * Until createPanes has run, commands, resizes and layout return early because there is no score
 * window.
 */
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
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_widget.h"
#include "score_key_router.h"
#include "score_window.h"
#include "shell/app_state.h"
#include "shell/exercise_commands.h"
#include "shell/menu_tree.h"
#include "shell/version_text.h"
#include "shell/view_settings.h"
#include "shell_services.h"

namespace velsora {

namespace {

using C = Command;

// Starting client size in pixels, used before any layout exists.
constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 740;

// True for the container itself or any widget nested in it; a null widget on either side gives
// false, as focusChanged passes null when the focus leaves the application.
bool isInside(const QWidget* widget, const QWidget* container) {
    return widget && container && (widget == container || container->isAncestorOf(widget));
}

// Rounds a twip position to the nearest pixel row. Example: if kTwipsPerPixel is 15, 1000 twips
// gives 66.67, rounded to 67.
int pixelRow(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

} // namespace

MainFrame::MainFrame(AppState& state, ShellServices& services)
    : m_state(state), m_services(services) {
    setObjectName("mainFrame");
    m_paneArea = new QWidget(this);
    m_paneArea->setObjectName("paneArea");
    // The filter lets resizes of the pane area relayout the panes.
    m_paneArea->installEventFilter(this);
    setCentralWidget(m_paneArea);
    // Menus are built before menusChanged paints them, since menusChanged reads the action of
    // every slot in m_actions.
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
    // Menus by slot, so a later entry can find its parent; the tree has to list each parent before
    // its children, or parent would still be null.
    std::array<QMenu*, kMenuSlotCount> menus{};
    for (const MenuEntry& entry : menuTree()) {
        const std::size_t index = entry.slot.index();
        const QString caption = QString::fromUtf8(entry.caption.data(), entry.caption.size());
        QMenu* parent = menus[MenuSlot(entry.parent).index()];
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuEntryKind::Menu:
            // A top-level menu goes onto the menu bar; its menuAction stands for it in m_actions,
            // so it can be enabled, hidden and renamed like a command.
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
                // A shortcut string can hold several key sequences, and listFromString splits
                // them.
                action->setShortcuts(QKeySequence::listFromString(
                    QString::fromUtf8(entry.shortcut.data(), entry.shortcut.size())));
            }
            const Command command = entry.slot.command();
            // The menus are repainted here as well because runCommand returns before its own
            // menusChanged when a registered handler takes the command.
            connect(action, &QAction::triggered, this, [this, command] {
                runCommand(command);
                menusChanged();
            });
            break;
        }
        }
        // The object names come from the tree; the screenshot run in main uses them in its file
        // names.
        action->setObjectName(QString::fromUtf8(entry.name.data(), entry.name.size()));
        m_actions[index] = action;
    }
}

QAction* MainFrame::action(MenuSlot slot) const {
    return m_actions[slot.index()];
}

void MainFrame::menusChanged() {
    const MenuState& menus = m_state.menus;
    for (const MenuEntry& entry : menuTree()) {
        QAction* action = m_actions[entry.slot.index()];
        // Enabled, visible, checked and caption state are all pulled from MenuState, so a change
        // made to AppState::menus shows only after this runs.
        action->setEnabled(menus.enabled(entry.slot));
        action->setVisible(menus.visible(entry.slot));
        if (entry.checkable) {
            action->setChecked(menus.checked(entry.slot));
        }
        // Separators keep their empty text.
        if (entry.kind != MenuEntryKind::Separator) {
            action->setText(QString::fromStdString(menus.caption(entry.slot)));
        }
    }
    // The score editor follows the same menu state; before createPanes there is no score window to
    // tell.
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

void MainFrame::setCommandHandler(Command command, std::function<void()> handler) {
    // A later registration for the same command replaces the earlier one.
    m_handlers[command] = std::move(handler);
}

void MainFrame::setCloseHandlers(std::function<bool()> queryClose, std::function<void()> closing) {
    m_queryClose = std::move(queryClose);
    m_closing = std::move(closing);
}

void MainFrame::createPanes(SlidePanels& panels) {
    // Kept for the destructor and for applyLayout; the panes themselves are children of the pane
    // area and go with it.
    m_panels = &panels;
    m_messagePanel = new MessagePanel(m_paneArea, panels, m_state.settings, m_services.messages);
    m_scoreWindow =
        new ScoreWindow(m_state, m_services, *this, panels, *m_messagePanel, m_paneArea);
    m_browserPane = new BrowserPane(m_paneArea);
    m_browserPane->hide();
    // Commands from the browser pane's controls use the same dispatcher as the menus.
    m_browserPane->setCommandHandler([this](Command command) { runCommand(command); });
    panels.setArea(m_paneArea, m_scoreWindow);
    panels.setCongratulationRunning(
        [this] { return m_scoreWindow->editor().congratulationRunning(); });
    // Raised so it stays above the score window and browser pane, which are created after it.
    m_messagePanel->raise();

    // The layout starts from the pane area's size in twips plus the frame chrome, the same sum
    // that onPaneAreaResized passes later.
    m_layout = initialPaneLayout(pixelsToTwips(m_paneArea->width()) + kFrameChromeWidth,
                                 pixelsToTwips(m_paneArea->height()) + kFrameChromeHeight);
    applyLayout();

    new ScoreKeyRouter(*this, *m_scoreWindow, *m_scoreWindow->editor().widget().surfaceWidget(0),
                       *m_browserPane);

    // Coming back to the score window from the browser pane activates it: a pending exercise
    // is opened then.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (isInside(now, m_scoreWindow) && isInside(old, m_browserPane)) {
            m_scoreWindow->requestActivation();
        }
    });
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the pane area matter; every event is still passed on to the base filter.
    if (watched == m_paneArea && event->type() == QEvent::Resize) {
        onPaneAreaResized();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::onPaneAreaResized() {
    // Resizes before createPanes are ignored; createPanes reads the size itself.
    if (!m_scoreWindow) {
        return;
    }
    resizeFrame(m_layout, pixelsToTwips(m_paneArea->width()) + kFrameChromeWidth,
                pixelsToTwips(m_paneArea->height()) + kFrameChromeHeight);
    applyLayout();
    // The hook runs only after the panes have their new geometry.
    if (m_paneAreaResized) {
        m_paneAreaResized();
    }
}

void MainFrame::applyLayout() {
    if (!m_scoreWindow) {
        return;
    }
    // Every pane takes the full width; only the tops and heights differ.
    const int width = twipsToPixels(m_layout.paneWidth());
    auto place = [width](QWidget* pane, int top, int height) {
        const int y = pixelRow(top);
        // The height is the difference of two rounded rows, clamped at zero. Example: at 15 twips
        // per pixel, top 100 and height 50 give y 7 (6.67 rounded) and height 10 - 7 = 3.
        pane->setGeometry(0, y, width, std::max(0, pixelRow(top + height) - y));
    };
    place(m_scoreWindow, m_layout.scoreTop, m_layout.scoreHeight);
    place(m_browserPane, m_layout.browserTop, m_layout.browserHeight);
    // The slide panels are placed again against the new pane geometry.
    m_panels->relayout();
    // The full-screen browser covers the score window and the panels beside it.
    if (velsora::isFullScreen(m_layout)) {
        m_browserPane->raise();
    } else {
        m_messagePanel->raise();
    }
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // queryClose is asked only until the frame has agreed to close; later close events are
    // accepted without asking again, and closing runs only once.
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

void MainFrame::setScoreBarVisible(ScoreBar bar, bool visible, int heightTwips) {
    m_scoreWindow->setBarVisible(bar, visible);
    resizeForScoreBar(m_layout, visible, heightTwips);
    applyLayout();
    // The score strip offset follows the tool bar's menu check, whichever bar was changed, and is
    // 40 twips in pixels while the tool bar is shown.
    m_scoreWindow->setScoreStripOffset(
        m_state.menus.checked(C::ShowScoreToolBar) ? twipsToPixels(40) : 0);
}

void MainFrame::growScoreWindow(int changeTwips) {
    // The change goes through the same layout step as a bar being shown, so the same height moves
    // between the score window and the browser pane.
    resizeForScoreBar(m_layout, true, changeTwips);
    applyLayout();
}

void MainFrame::setBrowserToolBarVisible(bool visible) {
    // The pane returns its tool bar state, which is stored in the settings' 16-bit field.
    m_state.settings.browserToolbarState =
        static_cast<std::int16_t>(m_browserPane->setToolbarVisible(visible));
}

void MainFrame::toggleFullScreen() {
    // The animation is built from the layout before it changes, and that layout tells whether full
    // screen is being entered or left.
    const FullScreenAnimation animation(m_layout);
    if (animation.entering()) {
        m_browserPane->setAllDisplayToolTip("元に戻す");
        // The menu states that full screen overrides are saved, to be restored when it is left.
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
    // The page stays hidden while the panes move and returns after the last step; the browser
    // stays on top throughout.
    m_browserPane->setPageVisible(false);
    m_browserPane->raise();
    m_services.pacer.begin();
    // step returns true once the final layout is reached; pace is called between steps, and the
    // final layout is applied once more after the loop.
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
    // The same stepping as toggleFullScreen; afterwards the focus returns to the score window.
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
    // Piano mode only needs the menu repaint before the editor enters it; the other modes first
    // complete a pending entry, then switch, and tell the editor only after the menus show the new
    // mode.
    if (mode == ScoreMode::Piano) {
        menusChanged();
        editor.enterPianoMode();
        return;
    }
    editor.completePendingEntry();
    editor.setEditMode(mode);
    menusChanged();
    editor.modeChanged();
}

void MainFrame::modifyExercise() {
    ScoreEditor& editor = m_scoreWindow->editor();
    ExerciseDocument& document = m_state.document;
    m_scoreWindow->openCommand();
    editor.clearSelectionFull();
    // The editor's current notes replace the document's note records before they are made editable
    // and shown again.
    document.noteRecords = editor.collectNoteRecords();
    makeGivenItemsEditable(document.noteRecords);
    editor.showDocument();
    // With the exercise name cleared, CreateExercise is enabled for the reworked document.
    document.header.exerciseName.clear();
    m_state.menus.setEnabled(C::CreateExercise, true);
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

void MainFrame::runCommand(Command command) {
    // Before createPanes no command runs.
    if (!m_scoreWindow) {
        return;
    }
    // A registered handler takes priority over the built-in cases below.
    if (auto handler = m_handlers.find(command); handler != m_handlers.end()) {
        handler->second();
        return;
    }
    MenuState& menus = m_state.menus;
    ScoreEditor& editor = m_scoreWindow->editor();
    switch (command) {
    case C::AuthoringView:
        toggleAuthoringView(menus);
        break;
    case C::Open:
        m_scoreWindow->openCommand();
        break;
    case C::Save:
        m_scoreWindow->saveCommand();
        break;
    case C::SaveAs:
        m_scoreWindow->fileSave(SaveMode::SaveAs);
        break;
    case C::ModifyExercise:
        modifyExercise();
        break;
    case C::FileDetails:
        showDetails();
        break;
    case C::Exit:
        close();
        break;
    case C::EditMode:
        selectMode(ScoreMode::Edit);
        break;
    case C::WriteMode:
        selectMode(ScoreMode::Write);
        break;
    case C::PianoMode:
        selectMode(ScoreMode::Piano);
        break;
    case C::FreeNoteValue:
    case C::StemsDown:
    case C::Dotted:
    case C::AutoRewind:
    case C::Repeat:
        // The switch is toggled and shown in the menus before the editor follows it.
        toggleSwitch(menus, command);
        menusChanged();
        editor.followSwitch(command);
        break;
    case C::WholeNote:
    case C::HalfNote:
    case C::QuarterNote:
    case C::EighthNote:
        // One note value is ticked within its group, and the editor gets the divisor for that
        // command.
        tickNoteValue(menus, command);
        editor.chooseNoteValue(noteValueDivisor(command));
        break;
    case C::Stop:
        editor.stopPlayback();
        menus.setCaption(C::Play, kPlayCaption);
        // With auto-rewind on, Stop continues into a rewind through the same dispatcher.
        if (menus.checked(C::AutoRewind)) {
            runCommand(C::Rewind);
        }
        break;
    case C::Rewind:
        editor.rewind();
        menus.setCaption(C::Play, kPlayCaption);
        break;
    case C::ShowScoreToolBar: {
        // toggleCheck returns the new tick; the setting stores what the score window actually
        // shows, read back after the change.
        const bool visible = toggleCheck(menus, command);
        setScoreBarVisible(ScoreBar::ToolBar, visible, kToolBarHeight);
        m_state.settings.toolbarVisible = m_scoreWindow->isBarVisible(ScoreBar::ToolBar);
        break;
    }
    case C::ShowStatusBar: {
        const bool visible = toggleCheck(menus, command);
        setScoreBarVisible(ScoreBar::StatusBar, visible, kStatusBarHeight);
        m_state.settings.statusBarVisible = m_scoreWindow->isBarVisible(ScoreBar::StatusBar);
        break;
    }
    case C::ShowBrowserToolBar:
        setBrowserToolBarVisible(toggleCheck(menus, command));
        break;
    case C::ShowChordMembers:
    case C::ShowNoteNamePanel:
    case C::IntroPageAtStart:
        toggleCheck(menus, command);
        // These commands only store their tick in the settings.
        storeViewTick(m_state.settings, menus, command);
        break;
    case C::FullScreenBrowser:
        toggleFullScreen();
        break;
    case C::SwapPanes:
        flipPanes();
        break;
    case C::About:
        showAbout();
        break;
    default:
        // The score window's own commands; those of parts not built yet do nothing.
        editor.runCommand(command);
        break;
    }
    // Runs after every built-in case so the menu bar shows its effect.
    menusChanged();
}

} // namespace velsora
