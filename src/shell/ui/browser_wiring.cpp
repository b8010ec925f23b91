/*
 * Wires the browser pane into the main frame by filling its hooks with lambdas over the frame, the
 * score window, the app state, the message presenter and the course progress. It then registers
 * the print and home-page command handlers and reacts to clean answers. Every lambda captures
 * references, so all of these must outlive the pane's use of its hooks. An opened exercise is left
 * as the score window's pending command and recorded in the course; a clean correction records the
 * open exercise and pushes fresh marks to the pages.
 */
#include "browser_wiring.h"

#include <filesystem>

#include <QApplication>
#include <QKeyEvent>

#include "browser_pane.h"
#include "core/settings.h"
#include "core/ui/message_presenter.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_widget.h"
#include "feedback_controller.h"
#include "main_frame.h"
#include "print/ui/frame_choice_dialog.h"
#include "score_editor.h"
#include "score_window.h"
#include "shell/app_state.h"
#include "shell/browser_addresses.h"
#include "shell/course_progress.h"
#include "shell_services.h"

namespace velsora {

// Plain concatenation, so state.appFolder must already end in a separator, as the folder given to
// the pane does.
std::string makerHomePage(const AppState& state) {
    return state.appFolder + kInstallationCode + "/about.html";
}

void connectBrowserPane(MainFrame& frame, AppState& state, ShellServices& services,
                        CourseProgress& course) {
    BrowserPane& pane = frame.browserPane();
    ScoreWindow& score = frame.scoreWindow();
    MessagePresenter& messages = services.messages;
    pane.setApplicationFolder(state.appFolder);

    BrowserPaneHooks hooks;
    hooks.saveCheck = [&score] { return score.saveCheck(); };
    hooks.isFullScreen = [&frame] { return isFullScreen(frame.paneLayout()); };
    hooks.toggleFullScreen = [&frame] { frame.toggleFullScreen(); };
    // The pending command is set before recording, so a failed record only informs the user and
    // never stops the hand-over. The course key is the file's stem, e.g. ".../ex12.xml" records
    // "ex12".
    hooks.openExercise = [&state, &score, &course, &messages](const std::string& path) {
        state.pendingCommand = PendingCommand::path(path);
        if (Status recorded = course.recordOpened(std::filesystem::path(path).stem().string());
            !recorded) {
            messages.inform(recorded.error().message);
        }
        score.editor().focusScore();
        score.requestActivation();
    };
    hooks.scoreEnabled = [&score] { return score.isEnabled(); };
    // Builds a press with no modifiers and sends it synchronously to surface 0's widget; no
    // matching release event is sent.
    hooks.keyToScore = [&score](int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(score.editor().widget().surfaceWidget(0), &press);
    };
    hooks.focusScore = [&score] { score.editor().focusScore(); };
    hooks.inform = [&messages](const std::string& text) { messages.inform(text); };
    // Both candidates are given on every call: the saved latest home address and the maker's page.
    hooks.homeAddress = [&state] {
        return browserHomeAddress(state.settings.latestHomePageAddress, makerHomePage(state));
    };
    pane.setHooks(std::move(hooks));
    pane.setCourseProgress(&course);

    // Printing the browser page, from the print menu or the pane's button: the frame to print, then
    // its window.
    frame.setCommandHandler(Command::PrintBrowserPage, [&frame, &pane] {
        // The dialog's choice is zero-based while printBrowser numbers frame 0 as the main window,
        // so choice 0 prints frame 1 ("Comment") and choice 1 prints frame 2; a cancelled dialog
        // (empty optional) prints nothing.
        FrameChoiceDialog choice(&frame);
        if (std::optional<int> index = choice.choose()) {
            pane.printBrowser(*index + 1);
        }
    });
    // Unlike the Home button, which asks the homeAddress hook, this command always goes to the
    // maker's page.
    frame.setCommandHandler(Command::HomePage,
                            [&pane, &state] { pane.navigate(makerHomePage(state)); });
    // The pane is the connection context, so the lambda is dropped with the pane. The marks are
    // refreshed even when recording the open document's exercise failed.
    QObject::connect(&score.editor().feedback(), &FeedbackController::answeredCleanly, &pane,
                     [&state, &course, &pane, &messages] {
                         if (Status recorded = course.recordClean(state.document.header.exerciseId);
                             !recorded) {
                             messages.inform(recorded.error().message);
                         }
                         pane.refreshCourseMarks();
                     });
}

} // namespace velsora
