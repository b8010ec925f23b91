/*
 * Wires the engraved score widget to the program. The widget edits the open document in AppState,
 * and a FeedbackController built over it runs correction, playback and the Piano controls. A
 * generator panel and an answer browser hang off the correction window and the widget's surface 1.
 * Shell calls are mostly forwarded one to one, while widget signals flow back as menu
 * availability, note value ticks and status bar texts, each followed by menusChanged so the frame
 * repaints its menu bar. The constructor must finish before other members are used, since several
 * reach through the feedback or the answer browser.
 */
#include "score_editor.h"

#include "core/ui/slide_panels.h"
#include "correction/generator_input.h"
#include "correction/ui/answer_browser_panel.h"
#include "correction/ui/generator_panel.h"
#include "editor/ui/playback/piano_controls.h"
#include "editor/ui/playback/playback_controller.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_tool_bar.h"
#include "feedback_wiring.h"
#include "score_status_bar.h"
#include "shell/app_state.h"

namespace velsora {

// The widget is created in the initializer list, before the body, because the feedback context,
// the piano controls and the answer windows are all built over it; its parent is the score window.
ScoreEditor::ScoreEditor(ScoreEditorContext& context)
    : m_context(context),
      m_widget(new ScoreEditorWidget(context.state.document, context.messages,
                                     context.panels.pacer(), context.scoreWindow)) {
    AppState& state = m_context.state;
    FrameCommands& commands = m_context.commands;
    // The first callback sends the frame back to Edit mode through the command path. The second
    // copies the widget's current play caption into the Play menu item and repaints, so the menu
    // label matches the widget.
    m_feedback = std::make_unique<FeedbackController>(scoreEditorFeedbackContext(
        *m_widget, state.messageTexts, state.chordCatalogue, state.midiPort, state.settings,
        m_context.messages, m_context.panels, m_context.messagePanel, m_context.random,
        [&commands] { commands.runCommand(Command::EditMode); },
        [this] {
            m_context.state.menus.setCaption(Command::Play,
                                             m_widget->editModes().playMenuCaption());
            m_context.commands.menusChanged();
        }));
    // Order matters: the feedback must exist before it is connected, creates the piano controls
    // and gets its first modeChanged for the widget's starting mode. buildAnswerWindows comes last
    // because it hands the generator panel to the feedback's correction window.
    connectScoreEditor(*m_widget, *m_feedback);
    m_pianoControls = m_feedback->createPianoControls(m_context.scoreWindow);
    m_feedback->modeChanged();
    connectWidget();
    buildAnswerWindows();
}

void ScoreEditor::buildAnswerWindows() {
    AppState& state = m_context.state;
    // The panel gets a factory rather than an exercise, so the score model is read when the
    // generator runs, not when the window is built.
    m_generatorPanel = new GeneratorPanel(
        [this]() -> Result<GeneratorExercise> {
            Result<GeneratorExercise> exercise =
                generatorExerciseFromScore(m_widget->model(), m_context.state.chordCatalogue);
            // A failed conversion is returned untouched; only a successful one with an empty id
            // gets the fallback id "answer".
            if (exercise && exercise->exerciseId.empty()) {
                exercise->exerciseId = "answer";
            }
            return exercise;
        },
        m_context.files, m_context.messages);
    m_feedback->correctionWindow().setGeneratorPanel(m_generatorPanel);

    AnswerBrowserHooks hooks;
    // The browser toggles the widget's generated-score display and tells playback the score
    // changed when another answer is shown.
    hooks.showAnswerSurface = [this](bool shown) { m_widget->setGeneratedScoreVisible(shown); };
    hooks.answerChanged = [this] { m_feedback->playback().scoreChanged(); };
    // The browser is a child of the widget's surface 1, placed 4 pixels in from its top-left
    // corner.
    m_answerBrowser = new AnswerBrowserPanel(
        m_widget->model(), state.chordCatalogue, state.messageTexts, m_context.files,
        m_context.messages, std::move(hooks), m_widget->container(1));
    m_answerBrowser->move(4, 4);
}

ScoreEditor::~ScoreEditor() = default;

void ScoreEditor::connectWidget() {
    // Tool bar clicks and menu-bound keys run as frame commands, and the menu bar is repainted
    // after each because a command may change ticks or availability.
    m_widget->setCommandHandler([this](Command command) {
        m_context.commands.runCommand(command);
        m_context.commands.menusChanged();
    });
    // Each connection uses the widget as its context object, so Qt drops it when the widget is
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

void ScoreEditor::editCommandsChanged() {
    // Delete and stem flip share one condition, and semitone up and down another, so each pair is
    // enabled together; the menu bar is repainted once, after all the changes.
    MenuState& menus = m_context.state.menus;
    menus.setEnabled(Command::Delete, m_widget->editCommandsEnabled());
    menus.setEnabled(Command::FlipStems, m_widget->editCommandsEnabled());
    menus.setEnabled(Command::SemitoneUp, m_widget->accidentalCommandsEnabled());
    menus.setEnabled(Command::SemitoneDown, m_widget->accidentalCommandsEnabled());
    applyChordBoxSelection(menus, m_widget->chordInputEnabled());
    menus.setEnabled(Command::Undo, m_widget->canUndo());
    menus.setEnabled(Command::Redo, m_widget->canRedo());
    m_context.commands.menusChanged();
}

void ScoreEditor::noteValueChosenByKey() {
    // F5 to F8 chose the value in the editor; the ticks of the note value items follow.
    if (auto command = noteValueCommand(m_widget->editModes().chosenNoteValue())) {
        tickNoteValue(m_context.state.menus, *command);
        m_context.commands.menusChanged();
    }
}

QWidget* ScoreEditor::scoreWidget() const {
    return m_widget;
}

QWidget* ScoreEditor::toolBar() const {
    return m_widget->toolBar();
}

QWidget* ScoreEditor::pianoControls() const {
    return m_pianoControls;
}

void ScoreEditor::drawEmptyScore() {
    // The widget keeps a pointer to the catalogue in AppState, not a copy, so this waits until the
    // catalogues are loaded.
    m_widget->setCatalogue(&m_context.state.chordCatalogue);
    m_widget->drawEmptyScore();
}

void ScoreEditor::showDocument() {
    // The menu ticks and key name style are pushed first so the rebuilt score is drawn with them.
    menusChanged();
    // Another exercise ends the display of generated answers.
    m_answerBrowser->close();
    m_widget->showDocument();
}

std::vector<NoteRecord> ScoreEditor::collectNoteRecords() {
    return m_widget->collectNoteRecords();
}

void ScoreEditor::documentSaved() {
    m_widget->setDirty(false);
}

void ScoreEditor::clearSelectionFull() {
    m_widget->clearSelectionFull();
}

void ScoreEditor::completePendingEntry() {
    m_widget->completePendingEntry();
}

void ScoreEditor::setEditMode(ScoreMode mode) {
    // Any mode other than Write, Piano included, selects Edit; Piano is entered only through
    // enterPianoMode.
    m_widget->selectMode(mode == ScoreMode::Write ? EditMode::Write : EditMode::Edit);
}

void ScoreEditor::modeChanged() {
    // Every mode change returns to the exercise's own score.
    if (m_answerBrowser->isVisible()) {
        m_answerBrowser->close();
    }
    // The feedback is told in every case, after the browser is closed.
    m_feedback->modeChanged();
}

void ScoreEditor::followSwitch(Command command) {
    // The tick is read back from the menu state, so the menu state must be updated before this is
    // called.
    m_widget->setSwitch(command, m_context.state.menus.checked(command));
}

void ScoreEditor::enterPianoMode() {
    m_widget->selectMode(EditMode::Piano);
    // The widget switches first, so the feedback sets up the controls for Piano mode.
    m_feedback->modeChanged();
}

void ScoreEditor::setPianoButtonEnabled(bool enabled) {
    m_widget->setPianoAvailable(enabled);
}

void ScoreEditor::chooseNoteValue(int divisor) {
    m_widget->chooseNoteValue(divisor);
}

void ScoreEditor::setNoteValueFromBeatUnit(int beatUnit) {
    m_widget->setNoteValueFromBeatUnit(beatUnit);
}

void ScoreEditor::setTempo(int bpm) {
    m_feedback->setTempo(bpm);
}

void ScoreEditor::clearChordNames() {
    m_widget->clearChordNames();
}

bool ScoreEditor::chordMemberPanelOpen() const {
    return m_widget->chordMemberPanelOpen();
}

void ScoreEditor::closeChordMemberPanel() {
    m_widget->setChordMemberPanelOpen(false);
}

void ScoreEditor::focusScore() {
    m_widget->focusScore();
}

bool ScoreEditor::congratulationRunning() const {
    return m_feedback->congratulationRunning();
}

void ScoreEditor::stopPlayback() {
    m_feedback->stop();
}

void ScoreEditor::rewind() {
    m_feedback->toHead();
}

bool ScoreEditor::runCommand(Command command) {
    // Selection edits and chord input go to the widget, Correct and Play to the feedback, and the
    // two answer commands to the correction window and the browser.
    switch (command) {
    case Command::SemitoneUp:
        m_widget->sharpSelection();
        return true;
    case Command::SemitoneDown:
        m_widget->flatSelection();
        return true;
    case Command::Delete:
        m_widget->deleteSelection();
        return true;
    case Command::FlipStems:
        m_widget->reverseSelection();
        return true;
    case Command::Undo:
        m_widget->undo();
        return true;
    case Command::Redo:
        m_widget->redo();
        return true;
    case Command::ChordInput:
        m_widget->chordInput();
        return true;
    case Command::Correct:
        m_feedback->correct();
        return true;
    case Command::Play:
        m_feedback->play();
        return true;
    case Command::CreateAnswers:
        m_feedback->correctionWindow().openGenerator();
        return true;
    case Command::OpenAnswers:
        m_answerBrowser->openCommand();
        return true;
    default:
        return false;
    }
}

void ScoreEditor::menusChanged() {
    const MenuState& menus = m_context.state.menus;
    // This only reads the menu and settings state, so repeated calls are harmless. The key name
    // style is pushed only when it differs from the last one applied; since m_keyNameStyle starts
    // at -1, the first call applies it, e.g. a style 0 setting differs from -1.
    m_widget->setShowChordMembers(menus.checked(Command::ShowChordMembers));
    m_widget->setNotePanel(menus.checked(Command::ShowNoteNamePanel));
    m_widget->setToolClickContext(menus.enabled(Command::Save), menus.enabled(Command::PrintScore));
    const Settings& settings = m_context.state.settings;
    m_widget->setHideChordBoxTip(settings.hideChordBoxTip);
    if (settings.keyNameStyle != m_keyNameStyle) {
        m_keyNameStyle = settings.keyNameStyle;
        m_widget->setKeyNameStyle(m_keyNameStyle);
    }
}

} // namespace velsora
