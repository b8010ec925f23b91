// Opening and saving exercises in the score window.
#include <filesystem>

#include <QStandardPaths>

#include "core/app_folder.h"
#include "core/ui/message_panel.h"
#include "core/ui/message_presenter.h"
#include "core/ui/slide_panels.h"
#include "document/document_saver.h"
#include "document/load_report.h"
#include "document/load_rules.h"
#include "document/ui/file_chooser.h"
#include "score_editor.h"
#include "score_status_bar.h"
#include "score_window.h"
#include "shell/app_state.h"
#include "shell/exercise_commands.h"
#include "shell/menu_rules.h"
#include "shell/version_text.h"
#include "shell_services.h"

namespace velsora {

namespace {

constexpr int kMessageAdviceReplacement1 = 62;
constexpr int kMessageAdviceReplacement2 = 63;
constexpr int kMessagePathDoesNotExist = 57;
constexpr const char* kOpenDialogCaption = "Open";
constexpr const char* kOpenDialogFilter = "Harmony File(*.hm)|*.hm";

SaveAnswer saveAnswer(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Yes:
        return SaveAnswer::Yes;
    case MessageAnswer::No:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

} // namespace

// A load failure while the deferred report's timer runs is stored, replacing any earlier one, and
// the caller is not told more than false.
bool ScoreWindow::loadExercise(const std::string& path) {
    // Read before loading, because a successful load stops the timer in applyLoaded.
    const bool deferring = m_deferredReportTimer.isActive();
    LoadContext context;
    context.chordDefinitionCount = m_state.chordCatalogue.definitionCount();
    context.hintCount = m_state.hintTexts.count();
    context.adviceReplacement = adviceReplacementText(m_state.message(kMessageAdviceReplacement1),
                                                      m_state.message(kMessageAdviceReplacement2));
    context.latestHomePageAddress = m_state.settings.latestHomePageAddress;
    context.latestCorrectionMailAddress = m_state.settings.latestCorrectionMailAddress;
    context.authoringView = isAuthoringView(m_state.menus);
    context.applicationTitle = kApplicationTitle;

    auto loaded = velsora::loadExercise(path, context);
    if (!loaded) {
        const LoadReport& report = loaded.error();
        // The open panel stays when the file was not found; any other failure closes it, as a
        // successful load does.
        if (report.code != kReportFileNotFound) {
            m_panels.closePanel();
        }
        if (deferring) {
            m_pendingReport = report;
            return false;
        }
        showLoadReport(report, path, false);
        return false;
    }
    m_panels.closePanel();
    applyLoaded(std::move(*loaded));
    return true;
}

void ScoreWindow::applyLoaded(LoadedExercise loaded) {
    AppState& state = m_state;
    // The document is moved in first, so the editor and everything after reads the new exercise.
    state.document = std::move(loaded.document);
    const ExerciseHeader& header = state.document.header;
    m_editor->showDocument();
    m_frame.setFrameCaption(loaded.frameCaption);

    const bool midi = state.midiPort.available();
    // The menus are set for the opened exercise, with MIDI and the bass flag, before the piano
    // button and the Write mode command run.
    applyExerciseOpened(state.menus, midi, header.isBassExercise);
    if (midi) {
        m_editor->setPianoButtonEnabled(true);
    }
    m_frame.runCommand(Command::WriteMode);

    m_editor->setNoteValueFromBeatUnit(header.beatUnit);
    m_editor->followSwitch(Command::FreeNoteValue);
    m_editor->followSwitch(Command::StemsDown);
    m_editor->setTempo(loaded.tempo);

    state.settings.latestHomePageAddress = loaded.latestHomePageAddress;
    state.settings.latestCorrectionMailAddress = loaded.latestCorrectionMailAddress;

    m_editor->clearChordNames();
    m_statusBar->setPanelText(StatusPanel::File, QString::fromStdString(loaded.statusFileText));
    // The placed note's pitch and position are emptied, as no note of the new exercise has been
    // placed yet.
    m_statusBar->setPanelText(StatusPanel::PlacedPitch, {});
    m_statusBar->setPanelText(StatusPanel::PlacedPosition, {});
    m_statusBar->setPanelText(StatusPanel::Text, QString::fromStdString(loaded.statusText));
    m_statusBar->setPanelText(StatusPanel::Key, QString::fromStdString(statusKeyText(
                                                    header, state.settings.keyNameStyle)));
    // Sent after all state and panels are updated, so the menus are built from the finished state.
    m_frame.menusChanged();

    if (loaded.focusAnswerScore) {
        m_editor->focusScore();
    }
    // A successful open cancels the deferred report; activate() checks this to decide whether to
    // clear the pending command.
    m_deferredReportTimer.stop();
}

void ScoreWindow::showLoadReport(const LoadReport& report, const std::string& path, bool deferred) {
    MessagePresenter& messages = m_services.messages;
    const auto notice = reportNotice(report, path, m_state.messageLookup(), deferred);
    // Some reports have no notice; then nothing is shown.
    if (!notice) {
        return;
    }
    if (!notice->isOldFormatQuestion) {
        messages.inform(notice->text, notice->icon, notice->caption);
        return;
    }
    const MessageAnswer answer = messages.show(MessageRequest{
        notice->text, MessageIcon::Question, MessageButtons::YesNo, notice->caption});
    // Yes opens the conversion window only when the services supply one; otherwise nothing more
    // happens.
    if (answer == MessageAnswer::Yes) {
        if (m_services.runConversionWindow) {
            m_services.runConversionWindow(window());
        }
        return;
    }
    // Declining the conversion of an old-format file shows a further notice.
    const ReportNotice declined = oldFormatDeclinedNotice(m_state.messageLookup());
    messages.inform(declined.text, declined.icon, declined.caption);
}

std::string ScoreWindow::answersFolderBase() const {
    // The folder counts as writable when writableFolder hands back the application folder itself.
    if (writableFolder(m_state.appFolder) == m_state.appFolder) {
        return m_state.appFolder;
    }
    // Answers are the user's documents: without a writable application folder they go to the
    // documents folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (documents + "/Velsora/").toStdString();
}

bool ScoreWindow::fileSave(SaveMode mode) {
    ExerciseDocument& document = m_state.document;
    // An entry still in progress is completed before the note records are collected, so it is
    // saved too.
    m_editor->completePendingEntry();
    const SaveDialogSetup setup =
        saveDialogSetup(mode, document, m_state.lastSavePath, answersFolderBase());
    // The selection is cleared before collecting, and the records are stored in the document even
    // if the dialog is then cancelled.
    m_editor->clearSelectionFull();
    document.noteRecords = m_editor->collectNoteRecords();

    std::string chosenPath;
    if (saveShowsDialog(mode)) {
        std::error_code ec;
        // A failure to create the folder is ignored; the dialog still opens.
        std::filesystem::create_directories(setup.initialFolder, ec);
        auto chosen = m_services.files.chooseSavePath(
            FileDialogRequest{m_state.message(setup.captionMessage), setup.initialFolder,
                              setup.proposedName, kSaveDialogFilter});
        if (!chosen) {
            return false;
        }
        chosenPath = *chosen;
        // The last save path is updated as soon as a file is chosen, even if the save below fails.
        m_state.lastSavePath = chosenPath;
    }
    // Modes without a dialog pass an empty path to saveDocument.
    if (auto saved = saveDocument(document, mode, chosenPath); !saved) {
        const SaveErrorNotice notice = saveErrorNotice(saved.error(), m_state.messageLookup());
        m_services.messages.inform(notice.text);
        // Some errors carry a second text about access rights, shown as a separate message.
        if (!notice.accessText.empty()) {
            m_services.messages.inform(notice.accessText);
        }
        return false;
    }
    // The editor learns of the save and the caption shows the new path only after a successful
    // write.
    m_editor->documentSaved();
    m_frame.setFrameCaption(savedFrameCaption(kApplicationTitle, document.documentPath));
    return true;
}

void ScoreWindow::saveCommand() {
    fileSave(saveCommandMode(m_state.document.header));
}

bool ScoreWindow::saveCheck() {
    m_editor->completePendingEntry();
    SaveCheckHooks hooks;
    // Yes and No map across; any other answer, such as closing the box, counts as Cancel.
    hooks.ask = [this](const std::string& question) {
        return saveAnswer(m_services.messages.show(
            MessageRequest{question, MessageIcon::Question, MessageButtons::YesNoCancel, {}}));
    };
    // Saving and authoring go through the frame's commands, so they run as if chosen from the
    // menu.
    hooks.save = [this] { m_frame.runCommand(Command::Save); };
    hooks.author = [this] { m_frame.runCommand(Command::CreateExercise); };
    return velsora::saveCheck(m_state.document, hooks);
}

void ScoreWindow::openCommand() {
    // The state is captured before saveCheck, which may save or clear the dirty flag.
    const ExerciseDocument& document = m_state.document;
    const bool unsaved = document.isDirty;
    const int saveCount = document.header.saveCount;
    const std::string path = document.documentPath;
    if (!saveCheck()) {
        return;
    }
    // Declining to save was meant for an exercise about to be replaced: when the open is
    // cancelled or fails, the notes on the score are still unsaved and must be asked about again.
    const bool declined = unsaved && !document.isDirty && document.header.saveCount == saveCount &&
                          document.documentPath == path;
    const auto keepUnsaved = [this, declined] {
        if (declined) {
            m_state.document.isDirty = true;
        }
    };
    // The chord member panel is closed before the open dialog appears.
    if (m_editor->chordMemberPanelOpen()) {
        m_editor->closeChordMemberPanel();
    }
    const std::string initial =
        m_state.lastOpenPath.empty() ? m_state.appFolder : m_state.lastOpenPath;
    auto chosen = m_services.files.chooseOpenPath(
        FileDialogRequest{kOpenDialogCaption, initial, {}, kOpenDialogFilter});
    if (!chosen) {
        keepUnsaved();
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(*chosen, ec)) {
        m_services.messages.inform(*chosen + m_state.message(kMessagePathDoesNotExist),
                                   MessageIcon::Exclamation);
        keepUnsaved();
        return;
    }
    // Recorded before loading, so the next dialog starts here even if this load fails.
    m_state.lastOpenPath = *chosen;
    if (!loadExercise(*chosen)) {
        // A failed load restores the dirty flag if saving was declined, and resets the document's
        // dialogAccepted flag.
        m_state.document.dialogAccepted = false;
        keepUnsaved();
    }
}

} // namespace velsora
