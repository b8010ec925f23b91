/*
 * Carries out the two authoring commands against the shared AppState, the frame's score window and
 * the dialogs seam. New settles unsaved work, asks for a login that this class never clears, asks
 * for the new exercise's settings, then resets the document and sets the menu switches and editor
 * tools to match. Create Exercises finishes any pending entry, confirms chord symbols the lock
 * would drop, asks for the authoring form, then writes the header, locks the given part and saves.
 * A failed save takes back both the lock and the header and keeps the form, so it can be offered
 * again next time.
 */
#include "authoring_commands.h"

#include "authoring_dialogs.h"
#include "core/ui/message_presenter.h"
#include "document/new_exercise_rules.h"
#include "editor/given_part_lock.h"
#include "editor/ui/score_editor_widget.h"
#include "main_frame.h"
#include "score_editor.h"
#include "score_status_bar.h"
#include "score_window.h"
#include "shell/app_state.h"
#include "shell/menu_rules.h"
#include "shell/version_text.h"

namespace velsora {

namespace {

constexpr int kMessageLoginCancelled = 106;
constexpr const char* kNewCaptionSuffix = "[新規]";

} // namespace

// Joins the beats with a separator that is added only once the list holds an entry; beats {2, 4}
// give "2, 4" inside the question.
std::string droppedChordSymbolsQuestion(const std::vector<int>& beats) {
    std::string list;
    for (int beat : beats) {
        list += (list.empty() ? "" : ", ") + std::to_string(beat);
    }
    return "音符のない拍（" + list +
           "拍目）の和音記号は、課題を作成すると和音枠とともに削除されます。続けますか？";
}

AuthoringCommands::AuthoringCommands(AppState& state, MainFrame& frame, AuthoringDialogs& dialogs,
                                     MessagePresenter& messages)
    : m_state(state), m_frame(frame), m_dialogs(dialogs), m_messages(messages) {}

// The dialog is shown only while the state says no login happened. A success stays in the state,
// so later calls return true without asking; a failure leaves it false, and the next call asks
// again.
bool AuthoringCommands::logIn() {
    if (!m_state.authorLoggedIn) {
        m_state.authorLoggedIn = m_dialogs.logIn(&m_frame, m_state.message(kMessageLoginCancelled));
    }
    return m_state.authorLoggedIn;
}

void AuthoringCommands::newExercise() {
    ScoreWindow& window = m_frame.scoreWindow();
    ScoreEditor& editor = window.editor();
    MenuState& menus = m_state.menus;
    // The save check runs before the password is asked for, and either failing leaves the document
    // and the menus untouched.
    if (!window.saveCheck() || !logIn()) {
        return;
    }
    // Stems down is switched off, and the editor follows it, even when the dialog below is then
    // cancelled.
    menus.setChecked(Command::StemsDown, false);
    editor.followSwitch(Command::StemsDown);
    const ChordCatalogue& catalogue = m_state.chordCatalogue;
    const std::optional<NewExerciseChoice> choice = m_dialogs.askNewExercise(
        &m_frame, m_state.document.header,
        maxValidChordCount(catalogue.count(), catalogue.definitionCount()));
    ExerciseDocument& document = m_state.document;
    // Recorded on both paths so the state tells whether the last dialog was accepted.
    document.dialogAccepted = choice.has_value();
    if (choice) {
        m_frame.setFrameCaption(std::string(kApplicationTitle) + kNewCaptionSuffix);
        resetForNewExercise(document, *choice);
        editor.widget().showNewExercise();
        // A form kept from a failed save belongs to the previous exercise, so it is dropped.
        m_unsavedForm.reset();

        applyNewExercise(menus, document.header.isBassExercise);
        // The free note value comes on with its dot and note value entries.
        menus.setChecked(Command::FreeNoteValue, false);
        // Clearing the check first means the toggle always starts from off.
        toggleSwitch(menus, Command::FreeNoteValue);
        menus.setChecked(Command::Dotted, false);
        editor.setNoteValueFromBeatUnit(document.header.beatUnit);
        for (Command tool : {Command::FreeNoteValue, Command::StemsDown, Command::Dotted}) {
            editor.followSwitch(tool);
        }
        window.statusBar().setPanelText(StatusPanel::File, {});
        window.statusBar().setPanelText(StatusPanel::Text, {});
    }
    // These steps run whether or not the dialog was accepted.
    m_frame.runCommand(Command::WriteMode);
    editor.clearChordNames();
    if (editor.chordMemberPanelOpen()) {
        editor.closeChordMemberPanel();
    }
    m_frame.menusChanged();
    editor.focusScore();
}

bool AuthoringCommands::confirmDroppedChordSymbols() {
    const std::vector<int> dropped =
        chordSymbolsLostByLock(m_frame.scoreWindow().editor().widget().model());
    if (dropped.empty()) {
        return true;
    }
    return m_messages.show({droppedChordSymbolsQuestion(dropped),
                            MessageIcon::Question,
                            MessageButtons::OkCancel,
                            {}}) == MessageAnswer::Ok;
}

void AuthoringCommands::createExercise() {
    ScoreWindow& window = m_frame.scoreWindow();
    ScoreEditorWidget& score = window.editor().widget();
    ExerciseDocument& document = m_state.document;
    // Finishes any half-entered note first, so the check and the lock below see it.
    score.completePendingEntry();
    if (!confirmDroppedChordSymbols()) {
        return;
    }
    ExerciseHeader offered = document.header;
    // Values from a save that failed earlier are shown in place of those of the current header.
    if (m_unsavedForm) {
        storeAuthoringForm(*m_unsavedForm, offered);
    }
    std::optional<AuthoringForm> form = m_dialogs.askAuthoring(&m_frame, offered);
    document.dialogAccepted = form.has_value();
    if (!form) {
        return;
    }
    // The lock and the header are one step of the history, which a failed save takes back.
    const ExerciseHeader before = document.header;
    // The header is written before the lock and the history step, so a failed save must restore
    // both.
    storeAuthoringForm(*form, document.header);
    lockGivenPart(score.model());
    const bool recorded = score.recordEdit();
    if (!window.fileSave(SaveMode::Authoring)) {
        // Undo is used only when recordEdit reported a step; otherwise it would take back an older
        // edit.
        if (recorded) {
            score.undo();
        }
        document.header = before;
        m_unsavedForm = std::move(form);
        m_frame.menusChanged();
        return;
    }
    m_unsavedForm.reset();
    applyExerciseAuthored(m_state.menus);
    m_frame.menusChanged();
}

} // namespace velsora
