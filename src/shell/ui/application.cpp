/*
 * Runs the program's start-up in a fixed order. It builds the menus, creates the frame and
 * authoring commands, holds the splash, loads the messages and MIDI, creates the panes, desktop
 * and printing commands, then loads the score window and browser. Each failure calls terminate,
 * which stores the exit code and marks the pending command End, and start then returns false.
 * Printing and the frame are released explicitly because of the dependencies noted in the
 * destructor.
 */
#include "application.h"

#include <algorithm>

#include <QCoreApplication>
#include <QThread>

#include "authoring_commands.h"
#include "authoring_dialogs.h"
#include "browser_pane.h"
#include "browser_wiring.h"
#include "core/app_folder.h"
#include "core/fixed_texts.h"
#include "core/settings.h"
#include "core/startup_files.h"
#include "core/ui/message_presenter.h"
#include "core/ui/slide_panels.h"
#include "desktop_commands.h"
#include "document/author_password.h"
#include "main_frame.h"
#include "score_editor.h"
#include "score_printing.h"
#include "score_window.h"
#include "shell/app_state.h"
#include "shell/course_progress.h"
#include "shell/menu_rules.h"
#include "shell/view_settings.h"
#include "shell_services.h"
#include "sound_notice.h"
#include "splash_window.h"

namespace velsora {

namespace {

// Compared with the catalogue's error code to choose the fixed missing-file text over the error's
// own message.
constexpr int kErrorFileNotFound = 53;
// These index the loaded message texts, so openMidi has to run after loadMessages.
constexpr int kMessageMidiAdvice1 = 43;
constexpr int kMessageMidiAdvice2 = 44;

} // namespace

Application::Application(AppState& state, ShellServices& services)
    : m_state(state), m_services(services),
      m_panels(std::make_unique<SlidePanels>(services.pacer)) {}

Application::~Application() {
    // Printing reads the frame's score window; the frame's panes use the panels.
    m_printing.reset();
    m_frame.reset();
}

bool Application::start() {
    // Start tells the score window's first activation that the command line is still to be
    // handled.
    m_state.pendingCommand = PendingCommand::start();

    // The menu state is complete before the frame is built from m_state.
    m_state.menus = MenuState::created(m_state.options.authoring);
    applyStartupAdjustment(m_state.menus);
    if (m_state.options.authoring) {
        toggleAuthoringView(m_state.menus);
    }
    m_frame = std::make_unique<MainFrame>(m_state, m_services);
    // Closing the frame asks the score window whether it may unload and then unloads it.
    m_frame->setCloseHandlers([this] { return m_frame->scoreWindow().queryUnload(); },
                              [this] { m_frame->scoreWindow().unload(); });
    wireAuthoring();

    m_splash = std::make_unique<SplashWindow>();
    m_splash->show();
    // The splash is painted before the wait so that it is visible during the wait.
    m_splash->repaint();
    holdSplash();

    // loadMessages has already reported the error and terminated.
    if (!loadMessages()) {
        return false;
    }
    openMidi();

    // The panes are created only after the messages and the MIDI port exist.
    m_frame->createPanes(*m_panels);
    m_desktop = std::make_unique<DesktopCommands>(m_state, m_services, *m_frame, *m_panels);
    m_desktop->install();
    connectPrinting();
    m_frame->show();
    m_splash.reset();
    // This also fails when the pending command became End while loading.
    if (!loadScoreWindow()) {
        terminate(1);
        return false;
    }
    m_frame->scoreWindow().show();
    m_frame->scoreWindow().activate();
    m_frame->browserPane().show();
    m_frame->browserPane().repaint();
    // Queued events run before the pending command is checked for End.
    QCoreApplication::processEvents();

    if (m_state.pendingCommand.isEnd()) {
        terminate(0);
        return false;
    }
    // The notice appears only after start-up, and only when no MIDI output is available.
    if (m_silentPlayback) {
        showSilentPlaybackNotice(*m_frame, m_midiWarning);
    }
    return true;
}

void Application::holdSplash() {
    const double shownAt = m_services.clock();
    double remaining = 0;
    // Events keep being processed during the wait. Each pass sleeps between 1 and 10 ms, for
    // example 10 ms while 1.5 s remain and 1 ms while 0.5 ms remain.
    while ((remaining = splashRemainingSeconds(shownAt, m_services.clock())) > 0) {
        QCoreApplication::processEvents();
        QThread::msleep(static_cast<unsigned long>(std::clamp(remaining * 1000, 1.0, 10.0)));
    }
}

bool Application::loadMessages() {
    auto messages = TextCatalogue::load(m_state.appFolder + "Message1.mgt");
    if (!messages) {
        // A missing file gets the fixed text, because no message file exists to word it.
        if (messages.error().code == kErrorFileNotFound) {
            m_services.messages.inform(fixed_texts::kMessageFileMissing, MessageIcon::Exclamation);
        } else {
            m_services.messages.inform(messages.error().message, MessageIcon::Exclamation);
        }
        // The splash goes first so that it does not remain over the error.
        m_splash.reset();
        terminate(1);
        return false;
    }
    m_state.messageTexts = std::move(*messages);
    return true;
}

void Application::openMidi() {
    // Without a MIDI service, the MIDI port and warning are left as they are.
    if (!m_services.openMidi) {
        return;
    }
    MidiStartup midi = m_services.openMidi(m_state.message(kMessageMidiAdvice1),
                                           m_state.message(kMessageMidiAdvice2));
    m_state.midiPort = MidiPort(std::move(midi.output));
    // A missing MIDI output becomes the silent-playback flag that start reports at the end.
    m_silentPlayback = !m_state.midiPort.available();
    m_midiWarning = std::move(midi.warning);
}

bool Application::loadScoreWindow() {
    ScoreWindow& score = m_frame->scoreWindow();
    if (!score.loadCatalogues()) {
        return false;
    }

    // The course marks path is empty when there is no user data folder.
    m_course = std::make_unique<CourseProgress>(
        courseExerciseIds(m_state.appFolder + kInstallationCode + "/exercises"),
        userDataFolder().empty() ? std::string() : userDataFolder() + "course-marks.txt");
    connectBrowserPane(*m_frame, m_state, m_services, *m_course);
    BrowserPane& browser = m_frame->browserPane();
    browser.setStartingAddress(
        startPageAddress(m_state.appFolder, startPageName(m_state.settingsFileExisted,
                                                          m_state.settings.browserStartPage)));
    browser.load();

    // The plan decides which bars start hidden. Each hidden bar also passes its height so that the
    // frame can resize the panes.
    const BarStartupPlan plan =
        applyViewSettings(m_state.menus, m_state.settings, m_state.settingsFileExisted);
    if (plan.hideStatusBar) {
        m_frame->setScoreBarVisible(ScoreBar::StatusBar, false, kStatusBarHeight);
    }
    if (plan.hideToolBar) {
        m_frame->setScoreBarVisible(ScoreBar::ToolBar, false, kToolBarHeight);
    }
    m_frame->setBrowserToolBarVisible(plan.browserToolbarVisible);

    ScoreEditor& editor = score.editor();
    editor.setPianoButtonEnabled(false);
    // Edit mode, an unticked FreeNoteValue that the editor follows, and a single menusChanged give
    // the menus their start-up state.
    m_frame->runCommand(Command::EditMode);
    m_state.menus.setChecked(Command::FreeNoteValue, false);
    editor.followSwitch(Command::FreeNoteValue);
    m_frame->menusChanged();

    score.openStartupSample();
    // Opening the sample may leave the pending command End, which counts as a failure.
    return !m_state.pendingCommand.isEnd();
}

void Application::connectPrinting() {
    m_printing =
        std::make_unique<ScorePrinting>(m_state, m_services, m_frame->scoreWindow(), m_frame.get());
    ScorePrinting& printing = *m_printing;
    // Each handler captures the printing reference together with its own job or format by value.
    auto preview = [this, &printing](Command command, PreviewJob job) {
        m_frame->setCommandHandler(command, [&printing, job] { printing.openPreview(job); });
    };
    preview(Command::PrintScore, PreviewJob::Print);
    preview(Command::ExportImage, PreviewJob::Bitmap);
    preview(Command::ExportTrimmedImage, PreviewJob::TrimmedBitmap);
    auto exporting = [this, &printing](Command command, ExportFormat format) {
        m_frame->setCommandHandler(command, [&printing, format] { printing.exportFile(format); });
    };
    exporting(Command::ExportPdf, ExportFormat::Pdf);
    exporting(Command::ExportMusicXml, ExportFormat::MusicXml);
    exporting(Command::ExportMidi, ExportFormat::Midi);
}

void Application::terminate(int exitCode) {
    m_exitCode = exitCode;
    // The frame may not exist yet, so it is hidden only when present.
    m_state.pendingCommand = PendingCommand::end();
    m_splash.reset();
    if (m_frame) {
        m_frame->hide();
    }
}

void Application::wireAuthoring() {
    AuthoringDialogs* dialogs = m_services.authoringDialogs;
    // Without injected dialogs, Qt dialogs are built and owned here. Their password path is empty
    // when there is no config folder.
    if (dialogs == nullptr) {
        const std::string folder = userConfigFolder();
        m_ownAuthoringDialogs = std::make_unique<QtAuthoringDialogs>(
            m_services.messages, folder.empty() ? std::string() : authorPasswordPath(folder));
        dialogs = m_ownAuthoringDialogs.get();
    }
    m_authoring =
        std::make_unique<AuthoringCommands>(m_state, *m_frame, *dialogs, m_services.messages);
    // New and CreateExercise both go to the authoring commands.
    m_frame->setCommandHandler(Command::New, [this] { m_authoring->newExercise(); });
    m_frame->setCommandHandler(Command::CreateExercise, [this] { m_authoring->createExercise(); });
}

} // namespace velsora
