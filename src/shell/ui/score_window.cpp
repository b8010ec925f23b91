/*
 * Runs the score window: it lays out the tool bar, a spacer, the editor's score and the status
 * bar, and keeps the floating piano controls placed. It also handles start-up (loadCatalogues,
 * then later openStartupSample), activation and shutdown. activate() starts a timer before any
 * load, so a load that fails during activation stores its report instead of showing it.
 * showDeferredReport() shows that report when the timer fires, unless a later step stopped the
 * timer first.
 */
#include "score_window.h"

#include <algorithm>
#include <filesystem>

#include <QResizeEvent>
#include <QVBoxLayout>

#include "core/chord_catalogue.h"
#include "core/midi/midi_port.h"
#include "core/startup_files.h"
#include "core/ui/message_presenter.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_widget.h"
#include "score_editor.h"
#include "score_status_bar.h"
#include "shell/app_state.h"
#include "shell/help_index.h"
#include "shell/version_text.h"
#include "shell_services.h"

namespace velsora {

namespace {

constexpr int kMessageChordFileMissing = 45;
constexpr int kMessageHintFileMissing = 50;
constexpr int kErrorFileNotFound = 53;

} // namespace

ScoreWindow::ScoreWindow(AppState& state, ShellServices& services, FrameCommands& frame,
                         SlidePanels& panels, MessagePanel& messagePanel, QWidget* area)
    : QWidget(area), m_state(state), m_services(services), m_frame(frame), m_panels(panels) {
    setObjectName("scoreWindow");
    // A click into the window moves the focus here, which activates it when it came from the
    // browser pane.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    // When the timer fires, the stored report of a failed load during activation is shown.
    m_deferredReportTimer.setInterval(kDeferredReportMilliseconds);
    connect(&m_deferredReportTimer, &QTimer::timeout, this, [this] { showDeferredReport(); });

    // The status bar is created before the context, which holds a reference to it.
    m_statusBar = new ScoreStatusBar(this);
    m_context = std::make_unique<ScoreEditorContext>(
        ScoreEditorContext{m_state, m_services.messages, m_services.files, m_panels, messagePanel,
                           *m_statusBar, m_frame, this, m_services.random});
    m_editor = std::make_unique<ScoreEditor>(*m_context);

    // Whatever gives the score window the focus (a click beside the score, a panel that slid in
    // or out, the panes' animations) hands it on to the answer score, which takes the keys.
    setFocusProxy(m_editor->widget().surfaceWidget(0));

    m_toolBar = m_editor->toolBar();
    m_toolBar->setFixedHeight(kToolBarPixels);
    // A spacer of zero height; setScoreStripOffset changes its height to push the score below the
    // tool bar.
    m_stripOffset = new QWidget(this);
    m_stripOffset->setFixedHeight(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_stripOffset);
    layout->addWidget(m_editor->scoreWidget(), 1);
    layout->addWidget(m_statusBar);
}

ScoreWindow::~ScoreWindow() = default;

void ScoreWindow::setBarVisible(ScoreBar bar, bool visible) {
    (bar == ScoreBar::ToolBar ? m_toolBar : static_cast<QWidget*>(m_statusBar))
        ->setVisible(visible);
    // The piano controls' row height depends on whether the tool bar shows, so they are placed
    // again.
    placePianoControls();
}

void ScoreWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePianoControls();
}

// The controls are not in the layout but float at a computed place. For example, with a window 800
// wide, controls 200 by 30 and the tool bar shown, x = 800 - 200 - 4 = 596 and y = (43 - 30) / 2 =
// 6. With the tool bar hidden, y = 0. std::max keeps both at or above 0 when the window is
// narrower than the controls.
void ScoreWindow::placePianoControls() {
    QWidget* controls = m_editor->pianoControls();
    if (!controls) {
        return;
    }
    // In Piano mode the editing buttons are hidden: the counters and the tempo take the right
    // end of the tool bar row, or of the score strip's top without a tool bar.
    const QSize size = controls->sizeHint();
    const int rowHeight = m_toolBar->isHidden() ? size.height() : kToolBarPixels;
    controls->setGeometry(std::max(0, width() - size.width() - 4),
                          std::max(0, (rowHeight - size.height()) / 2), size.width(),
                          size.height());
    // Raised so the controls stay above the tool bar and the score, which share their area.
    controls->raise();
}

bool ScoreWindow::isBarVisible(ScoreBar bar) const {
    return !(bar == ScoreBar::ToolBar ? m_toolBar : static_cast<QWidget*>(m_statusBar))->isHidden();
}

void ScoreWindow::setScoreStripOffset(int pixels) {
    m_stripOffset->setFixedHeight(pixels);
}

bool ScoreWindow::loadCatalogues() {
    MessagePresenter& messages = m_services.messages;
    // Resets the bar count before anything is loaded or drawn.
    m_state.document.header.barCount = 0;

    auto chords = ChordCatalogue::load(m_state.appFolder + "Chord2.crd");
    if (!chords) {
        // A missing file gets the program's own message text; any other error shows the loader's
        // message.
        if (chords.error().code == kErrorFileNotFound) {
            messages.inform(m_state.message(kMessageChordFileMissing), MessageIcon::Exclamation);
        } else {
            messages.inform(chords.error().message);
        }
        // The chord catalogue is required: the command is set to end the process, and the caller
        // ends it on false.
        m_state.pendingCommand = PendingCommand::end();
        return false;
    }
    m_state.chordCatalogue = std::move(*chords);

    auto hints = TextCatalogue::load(m_state.appFolder + "Hint.mgt");
    if (hints) {
        m_state.hintTexts = std::move(*hints);
    } else {
        // A missing or broken hint catalogue is not fatal: the hint texts become empty and a
        // message tells the user.
        m_state.hintTexts = TextCatalogue();
        messages.inform(hints.error().code == kErrorFileNotFound
                            ? m_state.message(kMessageHintFileMissing)
                            : hints.error().message);
    }

    m_editor->drawEmptyScore();
    m_state.helpFilePath = helpFolderIn(m_state.appFolder);

    // The settings path is set only after the chord catalogue loaded, so unload() writes no
    // settings when start-up stopped earlier.
    m_state.settingsPath = settingsPath(m_state.appFolder);
    std::error_code ec;
    // The error_code overload does not throw; an error counts as a missing file.
    m_state.settingsFileExisted = std::filesystem::exists(m_state.settingsPath, ec);
    m_state.settings = defaultSettings();
    if (m_state.settingsFileExisted) {
        // A damaged file gives way to the defaults and is rewritten at shutdown.
        if (auto settings = loadSettings(m_state.settingsPath)) {
            m_state.settings = std::move(*settings);
        }
    }
    return true;
}

void ScoreWindow::openStartupSample() {
    if (auto sample = chooseStartupSample(m_state.appFolder, m_services.random)) {
        loadExercise(*sample);
    }
}

void ScoreWindow::activate() {
    // Started before any load, so a load below finds the timer active and stores its failure
    // report instead of showing it.
    m_deferredReportTimer.start();
    if (m_frame.frameCaption().empty()) {
        m_frame.setFrameCaption(kApplicationTitle);
    }
    const ActivationPlan plan =
        planActivation(m_state.pendingCommand, m_state.options.exercisePath);
    switch (plan.step) {
    case ActivationPlan::Step::OpenCommandLine:
        loadExercise(plan.path);
        // Command-line open: the pending command is cleared, the timer stopped and any stored
        // report dropped, so no deferred report follows.
        m_state.pendingCommand = PendingCommand::none();
        m_deferredReportTimer.stop();
        m_pendingReport.reset();
        break;
    case ActivationPlan::Step::KeepStart:
        m_deferredReportTimer.stop();
        break;
    case ActivationPlan::Step::OpenPending:
        loadExercise(plan.path);
        // A successful load stops the timer in applyLoaded, so the pending command is cleared at
        // once. After a failure the timer still runs, and showDeferredReport later uses the
        // pending command's text as the path.
        if (!m_deferredReportTimer.isActive()) {
            m_state.pendingCommand = PendingCommand::none();
        }
        break;
    case ActivationPlan::Step::FocusScore:
        m_editor->focusScore();
        m_deferredReportTimer.stop();
        break;
    }
}

void ScoreWindow::requestActivation() {
    // Several requests before the queued call runs lead to one activation.
    if (m_activationRequested) {
        return;
    }
    m_activationRequested = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_activationRequested = false;
            activate();
        },
        Qt::QueuedConnection);
}

void ScoreWindow::showDeferredReport() {
    // Stopped first: the timer would fire again while the message box waits.
    m_deferredReportTimer.stop();
    // The report is taken out before showing, so a second call while the box is open finds none.
    std::optional<LoadReport> report = std::move(m_pendingReport);
    m_pendingReport.reset();
    if (report) {
        showLoadReport(*report, m_state.pendingCommand.text(), true);
    }
    m_state.pendingCommand = PendingCommand::none();
}

bool ScoreWindow::queryUnload() {
    return saveCheck();
}

void ScoreWindow::unload() {
    MessagePresenter& messages = m_services.messages;
    // The MIDI output is closed only if one is available; a close error is shown but does not stop
    // the shutdown.
    if (m_state.midiPort.available()) {
        if (auto error = m_state.midiPort.close()) {
            messages.inform(*error);
        }
    }
    // Stopped so no deferred report appears while the frame closes.
    m_deferredReportTimer.stop();
    if (!m_state.settingsPath.empty()) {
        if (auto written = saveSettings(m_state.settingsPath, m_state.settings); !written) {
            messages.inform(written.error().message);
        }
    }
    m_state.pendingCommand = PendingCommand::end();
}

} // namespace velsora
