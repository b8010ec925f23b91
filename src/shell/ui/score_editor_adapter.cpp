/*
 * Serves the shell's ScoreEditor over the engraved score widget using menu items. Widget tool bar
 * commands are mapped to MenuItem values and run through the frame, bar keys are split into switch
 * toggles and plain actions, and note value divisors and score modes are translated into the
 * widget's enums. A FeedbackController built over the widget handles correction, playback and the
 * Piano controls. Edits mark the open document dirty through the widget's modified signal, and
 * saving copies the written header and path into the widget's document; makeScoreEditor hands one
 * out as a ScoreEditor.
 */
#include "score_editor_adapter.h"

#include <optional>

#include "core/ui/slide_panels.h"
#include "correction/ui/feedback_wiring.h"
#include "editor/ui/playback/piano_controls.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_tool_bar.h"
#include "score_status_bar.h"
#include "shell/app_state.h"

namespace velsora {

namespace {

using M = MenuItem;

// Each tool bar command maps to one menu item; a value outside the enum falls out of the switch
// and gets mnuFileOpen, so the caller always receives a valid item.
MenuItem menuItemOf(ToolCommand command) {
    switch (command) {
    case ToolCommand::FileOpen:
        return M::mnuFileOpen;
    case ToolCommand::FileSave:
        return M::mnuFileSave;
    case ToolCommand::FilePrint:
        return M::mnuFilePrintMain;
    case ToolCommand::EditDelete:
        return M::mnuEditDelete;
    case ToolCommand::SelectEdit:
        return M::mnuSelectEdit;
    case ToolCommand::SelectWrite:
        return M::mnuSelectWrite;
    case ToolCommand::SelectPiano:
        return M::mnuSelectPiano;
    case ToolCommand::FileCorrect:
        return M::mnuFileCorrect;
    case ToolCommand::SelectFreeNote:
        return M::mnuSelectFreeNote;
    case ToolCommand::SelectReverse:
        return M::mnuSelectReverse;
    case ToolCommand::SelectDot:
        return M::mnuSelectDot;
    case ToolCommand::EditSharp:
        return M::mnuEditSharp;
    case ToolCommand::EditFlat:
        return M::mnuEditFlat;
    case ToolCommand::HelpHint:
        return M::mnuHelpHint;
    case ToolCommand::PlayAutoReturn:
        return M::mnuPlayAutoReturn;
    case ToolCommand::PlayRepeat:
        return M::mnuPlayRepeat;
    case ToolCommand::Play:
        return M::mnuPlayPlay;
    case ToolCommand::Stop:
        return M::mnuPlayStop;
    case ToolCommand::Head:
        return M::mnuPlayHead;
    case ToolCommand::ChoiceWhole:
        return M::mnuSelectChoiceWhole;
    case ToolCommand::ChoiceHalf:
        return M::mnuSelectChoiceHalf;
    case ToolCommand::ChoiceQuarter:
        return M::mnuSelectChoiceQuarter;
    case ToolCommand::ChoiceEighth:
        return M::mnuSelectChoiceEighth;
    }
    return M::mnuFileOpen;
}

// Bar keys naming a switch map to it, e.g. "RtnHead" to AutoReturn; any other key returns nullopt,
// and barAction passes it on to the widget as a plain action.
std::optional<ToolSwitch> toolSwitchOf(std::string_view key) {
    if (key == "Choice") {
        return ToolSwitch::FreeNote;
    }
    if (key == "Reverse") {
        return ToolSwitch::Reverse;
    }
    if (key == "Dot") {
        return ToolSwitch::Dot;
    }
    if (key == "RtnHead") {
        return ToolSwitch::AutoReturn;
    }
    if (key == "Repeat") {
        return ToolSwitch::Repeat;
    }
    return std::nullopt;
}

// Reads one switch's tick from the menu's switch set; a value outside the enum reads as unticked.
bool switchTick(ToolSwitch s, const MenuSwitches& switches) {
    switch (s) {
    case ToolSwitch::FreeNote:
        return switches.freeNote;
    case ToolSwitch::Reverse:
        return switches.reverse;
    case ToolSwitch::Dot:
        return switches.dot;
    case ToolSwitch::AutoReturn:
        return switches.autoReturn;
    case ToolSwitch::Repeat:
        return switches.repeat;
    }
    return false;
}

// Only the divisors 1, 2, 4 and 8 have a choice; any other, e.g. 16, returns nullopt.
std::optional<NoteValueChoice> noteValueChoiceOf(int divisor) {
    switch (divisor) {
    case 1:
        return NoteValueChoice::Whole;
    case 2:
        return NoteValueChoice::Half;
    case 4:
        return NoteValueChoice::Quarter;
    case 8:
        return NoteValueChoice::Eighth;
    default:
        return std::nullopt;
    }
}

// Piano, and any value outside the enum, falls through to EditMode::Piano.
EditMode editModeOf(ScoreMode mode) {
    switch (mode) {
    case ScoreMode::Edit:
        return EditMode::Edit;
    case ScoreMode::Write:
        return EditMode::Write;
    case ScoreMode::Piano:
        break;
    }
    return EditMode::Piano;
}

} // namespace

// This widget is built without the document; the document reaches it through showDocument, and
// edits come back through the modified signal.
ScoreEditorAdapter::ScoreEditorAdapter(ScoreEditorContext& context)
    : m_context(context), m_widget(new ScoreEditorWidget(context.messages, context.panels.pacer(),
                                                         context.scoreWindow)) {
    AppState& state = m_context.state;
    FrameCommands& commands = m_context.commands;
    // The callbacks switch the frame to Edit mode by running mnuSelectEdit, and copy the widget's
    // play caption into mnuPlayPlay before repainting the menus.
    m_feedback = std::make_unique<FeedbackController>(scoreEditorFeedbackContext(
        *m_widget, state.messageTexts, state.chordCatalogue, state.midiPort, state.settings,
        m_context.messages, m_context.panels, m_context.messagePanel, m_context.random,
        [&commands] { commands.runCommand(M::mnuSelectEdit); },
        [this] {
            m_context.state.menus.setCaption(M::mnuPlayPlay,
                                             m_widget->editModes().playMenuCaption());
            m_context.commands.menusChanged();
        }));
    // The feedback must exist before it is connected and creates the piano controls; its first
    // modeChanged sets up the controls for the widget's starting mode.
    connectScoreEditor(*m_widget, *m_feedback);
    m_pianoControls = m_feedback->createPianoControls(m_context.scoreWindow);
    m_feedback->modeChanged();
    connectWidget();
}

ScoreEditorAdapter::~ScoreEditorAdapter() = default;

void ScoreEditorAdapter::connectWidget() {
    // The widget reports a ToolCommand, which is mapped to its menu item and run like a menu
    // choice. The menu bar is then repainted, because the command may have changed ticks or
    // availability.
    m_widget->setCommandHandler([this](ToolCommand command) {
        m_context.commands.runCommand(menuItemOf(command));
        m_context.commands.menusChanged();
    });
    // This lambda only ever sets the shared document's flag to true, on every edit the widget
    // reports.
    QObject::connect(m_widget, &ScoreEditorWidget::modified, m_widget,
                     [this] { m_context.state.document.isDirty = true; });
    // The connections use the widget as context object, so Qt drops them when the widget is
    // destroyed.
    QObject::connect(m_widget, &ScoreEditorWidget::editCommandsChanged, m_widget,
                     [this] { editCommandsChanged(); });
    QObject::connect(
        m_widget, &ScoreEditorWidget::statusChanged, m_widget, [this](const StatusPanels& status) {
            ScoreStatusBar& bar = m_context.statusBar;
            bar.setPanelText(StatusPanel::Key, QString::fromStdString(status.key));
            bar.setPanelText(StatusPanel::PlacedPitch, QString::fromStdString(status.notePitch));
            bar.setPanelText(StatusPanel::PlacedPosition,
                             QString::fromStdString(status.notePosition));
            bar.setPanelText(StatusPanel::PointerPitch,
                             QString::fromStdString(status.pointerPitch));
            bar.setPanelText(StatusPanel::PointerPosition,
                             QString::fromStdString(status.pointerPosition));
        });
    QObject::connect(m_widget, &ScoreEditorWidget::noteValueChanged, m_widget,
                     [this] { noteValueChosenByKey(); });
}

void ScoreEditorAdapter::editCommandsChanged() {
    // Delete and reverse share the edit condition, sharp and flat the accidental one; the chord
    // box rule is applied and the menu bar repainted once at the end.
    MenuState& menus = m_context.state.menus;
    menus.setEnabled(M::mnuEditDelete, m_widget->editCommandsEnabled());
    menus.setEnabled(M::mnuEditReverse, m_widget->editCommandsEnabled());
    menus.setEnabled(M::mnuEditSharp, m_widget->accidentalCommandsEnabled());
    menus.setEnabled(M::mnuEditFlat, m_widget->accidentalCommandsEnabled());
    applyChordBoxSelection(menus, m_widget->chordInputEnabled());
    m_context.commands.menusChanged();
}

void ScoreEditorAdapter::noteValueChosenByKey() {
    // F5 to F8 chose the value in the editor; the ticks of the note value items follow.
    if (auto choice = noteValueChoiceOf(m_widget->editModes().chosenNoteValue())) {
        tickNoteValue(m_context.state.menus, *choice);
        m_context.commands.menusChanged();
    }
}

QWidget* ScoreEditorAdapter::scoreWidget() {
    return m_widget;
}

QWidget* ScoreEditorAdapter::toolBar() {
    return m_widget->toolBar();
}

QWidget* ScoreEditorAdapter::pianoControls() {
    return m_pianoControls;
}

void ScoreEditorAdapter::drawEmptyScore() {
    // The widget keeps a pointer to the catalogue in AppState, so this must wait until the
    // catalogues are loaded.
    m_widget->setCatalogue(&m_context.state.chordCatalogue);
    m_widget->drawEmptyScore();
}

void ScoreEditorAdapter::showDocument(const ExerciseDocument& document) {
    // The menu ticks and key name style are pushed before the widget rebuilds the score from the
    // document.
    menusChanged();
    m_widget->showDocument(document);
}

std::vector<NoteRecord> ScoreEditorAdapter::collectNoteRecords() {
    return m_widget->collectNoteRecords();
}

void ScoreEditorAdapter::documentSaved(const ExerciseDocument& document) {
    // Only the header and path are copied into the widget's own document, and the notes are left
    // as they are; the widget's dirty flag is cleared afterwards.
    ExerciseDocument& shown = m_widget->model().document();
    shown.header = document.header;
    shown.documentPath = document.documentPath;
    m_widget->setDirty(false);
}

void ScoreEditorAdapter::clearSelectionFull() {
    m_widget->clearSelectionFull();
}

void ScoreEditorAdapter::completePendingEntry() {
    m_widget->completePendingEntry();
}

void ScoreEditorAdapter::setEditMode(ScoreMode mode) {
    // editModeOf maps each ScoreMode to its own EditMode, so Piano is accepted here as well.
    m_widget->selectMode(editModeOf(mode));
}

// The mode argument is not used; only the feedback is told.
void ScoreEditorAdapter::modeChange(ScoreMode) {
    m_feedback->modeChanged();
}

void ScoreEditorAdapter::barAction(std::string_view key, const MenuSwitches& switches, ScoreMode) {
    // A switch key sets the widget's switch from the tick passed in, e.g. "Dot" with switches.dot
    // true turns the dot switch on. Any other key is forwarded by name as a bar action, copied
    // into a std::string.
    if (auto s = toolSwitchOf(key)) {
        m_widget->setSwitch(*s, switchTick(*s, switches));
        return;
    }
    m_widget->barAction(std::string(key));
}

void ScoreEditorAdapter::enterPianoMode() {
    m_widget->selectMode(EditMode::Piano);
    m_feedback->modeChanged();
}

void ScoreEditorAdapter::setPianoButtonEnabled(bool enabled) {
    m_widget->setPianoAvailable(enabled);
}

// The switches are not used; only the divisor reaches the widget.
void ScoreEditorAdapter::chooseNoteValue(int divisor, const MenuSwitches&) {
    m_widget->chooseNoteValue(divisor);
}

void ScoreEditorAdapter::setNoteValueFromBeatUnit(int beatUnit) {
    m_widget->setNoteValueFromBeatUnit(beatUnit);
}

void ScoreEditorAdapter::setTempo(int bpm) {
    m_feedback->setTempo(bpm);
}

void ScoreEditorAdapter::clearChordNames() {
    m_widget->clearChordNames();
}

bool ScoreEditorAdapter::chordMemberPanelOpen() const {
    return m_widget->chordMemberPanelOpen();
}

void ScoreEditorAdapter::closeChordMemberPanel() {
    m_widget->setChordMemberPanelOpen(false);
}

void ScoreEditorAdapter::focusScore() {
    m_widget->focusScore();
}

bool ScoreEditorAdapter::congratulationRunning() const {
    return m_feedback->congratulationRunning();
}

void ScoreEditorAdapter::stopPlayback() {
    m_feedback->stop();
}

void ScoreEditorAdapter::rewind() {
    m_feedback->toHead();
}

bool ScoreEditorAdapter::runCommand(MenuItem item) {
    // The score does only these seven items: the selection edits, chord input, correct and play.
    // Any other item returns false.
    switch (item) {
    case M::mnuEditSharp:
        m_widget->sharpSelection();
        return true;
    case M::mnuEditFlat:
        m_widget->flatSelection();
        return true;
    case M::mnuEditDelete:
        m_widget->deleteSelection();
        return true;
    case M::mnuEditReverse:
        m_widget->reverseSelection();
        return true;
    case M::mnuViewChordSelect:
        m_widget->chordInput();
        return true;
    case M::mnuFileCorrect:
        m_feedback->correct();
        return true;
    case M::mnuPlayPlay:
        m_feedback->play();
        return true;
    default:
        return false;
    }
}

void ScoreEditorAdapter::menusChanged() {
    // Ticks and settings are re-read on each call; the key name style reaches the widget only when
    // it differs from the last style sent.
    const MenuState& menus = m_context.state.menus;
    m_widget->setShowChordMembers(menus.checked(M::mnuViewChordMember));
    m_widget->setNotePanel(menus.checked(M::mnuViewNotePanel));
    m_widget->setToolClickContext(menus.enabled(M::mnuFileSave),
                                  menus.enabled(M::mnuFilePrintMain));
    const Settings& settings = m_context.state.settings;
    m_widget->setHideChordBoxTip(settings.hideChordBoxTip);
    if (settings.keyNameStyle != m_keyNameStyle) {
        m_keyNameStyle = settings.keyNameStyle;
        m_widget->setKeyNameStyle(m_keyNameStyle);
    }
}

// Returns the adapter through the ScoreEditor interface; the caller owns it, and the context must
// outlive it because the adapter keeps a reference to it.
std::unique_ptr<ScoreEditor> makeScoreEditor(ScoreEditorContext& context) {
    return std::make_unique<ScoreEditorAdapter>(context);
}

} // namespace velsora
