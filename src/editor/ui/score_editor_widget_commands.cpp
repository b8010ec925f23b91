// The score editor widget's commands: the edit menu, modes, switches and note values.

#include <QLabel>

#include "chord_dialog_window.h"
#include "core/ui/message_presenter.h"
#include "editor/chord_boxes.h"
#include "score_editor_widget.h"
#include "score_widget.h"

namespace velsora {

namespace {

// Reads the first character of the image's glyph: 'w' gives 1, 'h' or 'H' gives 2, 'q' or 'Q'
// gives 4, and 'e' or 'E' gives 8. An empty glyph is read as a space and, like any other
// character, gives 0, which handleKeyCommand takes as no choice.
int divisorOfNoteImage(const std::string& image) {
    std::string glyph = glyphOfNoteImage(image);
    switch (glyph.empty() ? ' ' : glyph[0]) {
    case 'w':
        return 1;
    case 'h':
    case 'H':
        return 2;
    case 'q':
    case 'Q':
        return 4;
    case 'e':
    case 'E':
        return 8;
    default:
        return 0;
    }
}

} // namespace

// ---- commands

void ScoreEditorWidget::route(Command command) {
    // When a handler is set, the main window gets the command and runCommand is not called here.
    // This lets menu ticks and enabled states stay with the window that owns them.
    if (m_commandHandler) {
        m_commandHandler(command);
    } else {
        runCommand(command);
    }
}

// Each handled case calls a helper that refreshes by itself. The closing refresh runs for every
// command, including those that fall to the default.
void ScoreEditorWidget::runCommand(Command command) {
    switch (command) {
    case Command::Delete:
        deleteSelection();
        break;
    case Command::SemitoneUp:
        sharpSelection();
        break;
    case Command::SemitoneDown:
        flatSelection();
        break;
    case Command::EditMode:
        selectMode(EditMode::Edit);
        break;
    case Command::WriteMode:
        selectMode(EditMode::Write);
        break;
    case Command::PianoMode:
        selectMode(EditMode::Piano);
        break;
    case Command::FreeNoteValue:
    case Command::StemsDown:
    case Command::Dotted:
    case Command::AutoRewind:
    case Command::Repeat:
        toggleSwitch(command);
        break;
    case Command::Play:
    case Command::Stop:
    case Command::Rewind:
        // The widget does not play anything itself: Play, Stop and Rewind become a transport
        // signal for the owner to act on.
        emit transportRequested(transportCommandOf(command));
        break;
    case Command::WholeNote:
    case Command::HalfNote:
    case Command::QuarterNote:
    case Command::EighthNote:
        chooseNoteValue(noteValueDivisor(command));
        break;
    default:
        // The main window's own commands: nothing to do on the score alone.
        break;
    }
    refresh();
}

void ScoreEditorWidget::deleteSelection() {
    m_model.deleteSelected();
    refresh();
}

void ScoreEditorWidget::sharpSelection() {
    m_model.sharpSelected();
    refresh();
}

void ScoreEditorWidget::flatSelection() {
    m_model.flatSelected();
    refresh();
}

void ScoreEditorWidget::reverseSelection() {
    m_model.reverseSelected();
    refresh();
}

// Any open slide-in panel is asked to close before the dialog opens. If chordInputBox finds no
// target box, nothing opens. A runner set from outside replaces the built-in dialog.
void ScoreEditorWidget::chordInput(std::optional<char> typedDigit) {
    emit slidePanelCloseRequested();
    std::optional<int> box = chordInputBox(m_model);
    if (!box) {
        return;
    }
    const ExerciseHeader& h = m_model.score().header();
    std::string result =
        m_chordDialog
            ? m_chordDialog(window(), h.validChordCount, h.isMinor, typedDigit)
            : runChordDialog(window(), h.validChordCount, h.isMinor, m_messages, typedDigit);
    // The dialog offers only the catalogue's chords; a result the box cannot take leaves it as it
    // was, and the beep says so.
    if (!result.empty() && !applyChord(m_model, *box, result)) {
        beep();
    }
    refresh();
}

void ScoreEditorWidget::clearSelectionFull() {
    m_model.clearSelection(true);
    refresh();
}

// Acts only while a note is being placed from the keyboard (keyboardNote != 0), and beeps when
// that note cannot be confirmed. selectMode, undo and redo call this first, so a half-placed note
// is settled before the mode or the model changes.
void ScoreEditorWidget::completePendingEntry() {
    if (m_model.editing().keyboardNote != 0 && !confirmKeyboardNote(m_model)) {
        beep();
    }
    refresh();
}

// Must follow every change to m_modes; otherwise the editing engine keeps working with the old
// mode, switch or note value.
void ScoreEditorWidget::mirrorModes() {
    m_modes.mirrorInto(m_model.editing());
}

void ScoreEditorWidget::selectMode(EditMode mode) {
    completePendingEntry();
    if (mode == EditMode::Piano) {
        m_surfaces[0]->unsetCursor();
        m_noteName->hide();
    }
    // The effects depend on the new mode and on whether an exercise is open. They are applied only
    // after mirrorModes, so the engine already sees the new mode when the selection is cleared or
    // playback is reset.
    ModeSwitchEffects effects = m_modes.selectMode(mode, m_model.score().exerciseOpen());
    mirrorModes();
    if (effects.closeSlidePanel) {
        emit slidePanelCloseRequested();
    }
    if (effects.resetPlayback) {
        emit playbackResetRequested();
    }
    if (effects.clearSelection) {
        m_model.clearSelection(true);
    }
    if (effects.resetActiveScore) {
        // Makes surface 0, the exercise, the active score again.
        m_model.score().document().activeScore = 0;
    }
    if (effects.transport != TransportCommand::None) {
        emit transportRequested(effects.transport);
    }
    if (effects.focusScore) {
        focusScore();
    }
    refresh();
}

void ScoreEditorWidget::setSwitch(Command s, bool checked) {
    m_modes.setSwitch(s, checked);
    mirrorModes();
    refresh();
}

void ScoreEditorWidget::toggleSwitch(Command s) {
    m_modes.toggleSwitch(s);
    mirrorModes();
    refresh();
}

void ScoreEditorWidget::chooseNoteValue(int divisor) {
    m_modes.chooseNoteValue(divisor);
    mirrorModes();
    refresh();
}

void ScoreEditorWidget::setNoteValueFromBeatUnit(int beatUnit) {
    m_modes.setNoteValueFromBeatUnit(beatUnit);
    mirrorModes();
    refresh();
}

void ScoreEditorWidget::setPianoAvailable(bool available) {
    m_modes.setPianoAvailable(available);
    refresh();
}

void ScoreEditorWidget::focusScore() {
    // Keys reach the editor through the exercise surface, so that surface is the one that takes
    // the focus.
    m_surfaces[0]->setFocus(Qt::OtherFocusReason);
}

void ScoreEditorWidget::beep() {
    m_messages.beep();
}

void ScoreEditorWidget::handleKeyCommand(const KeyResponse& response) {
    switch (response.command) {
    case KeyCommand::None:
        break;
    case KeyCommand::PlayPause:
        // Play, Stop, Rewind and the dot go through route, so the main window can run them when it
        // has a handler, as it does for its menus.
        route(Command::Play);
        break;
    case KeyCommand::Stop:
        route(Command::Stop);
        break;
    case KeyCommand::ToBeginning:
        route(Command::Rewind);
        break;
    case KeyCommand::ChangeTempo:
        emit tempoStepRequested(response.tempoDelta);
        break;
    case KeyCommand::ChooseNoteValue:
        // Unlike chooseNoteValue, this path does not refresh; keyPressed refreshes after
        // handleKeyCommand returns. An image with no known glyph gives a divisor of 0 and leaves
        // the note value unchanged.
        if (int divisor = divisorOfNoteImage(response.imageKey); divisor != 0) {
            m_modes.chooseNoteValue(divisor);
            mirrorModes();
            emit noteValueChanged(QString::fromStdString(m_modes.noteButton().image),
                                  QString::fromStdString(m_modes.noteValueLetter()));
        }
        break;
    case KeyCommand::ToggleDot:
        route(Command::Dotted);
        break;
    case KeyCommand::OpenChordDialog:
        // The digit key becomes the typed character, for example digit 3 gives '3'. The chord
        // selection then moves one box on, whether or not the dialog set a chord.
        chordInput(static_cast<char>('0' + response.digit));
        moveChordSelection(m_model, 1);
        break;
    }
}

bool ScoreEditorWidget::recordEdit() {
    // checkpoint reports false when the model matches the last recorded step, so no empty step is
    // added.
    const bool recorded = m_history.checkpoint(m_model);
    refresh();
    return recorded;
}

bool ScoreEditorWidget::undo() {
    completePendingEntry();
    // The model is replaced by the stored step, and the refresh then reports the new dirty state
    // and command availability.
    const bool undone = m_history.undo(m_model);
    refresh();
    return undone;
}

bool ScoreEditorWidget::redo() {
    completePendingEntry();
    const bool redone = m_history.redo(m_model);
    refresh();
    return redone;
}

} // namespace velsora
