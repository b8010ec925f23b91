// The score editor widget's commands: the edit menu, modes, switches and note values.

#include <QLabel>

#include "chord_dialog_window.h"
#include "core/ui/message_presenter.h"
#include "editor/chord_boxes.h"
#include "score_editor_widget.h"
#include "score_widget.h"

namespace velsora {

namespace {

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

void ScoreEditorWidget::route(ToolCommand command) {
    if (m_commandHandler) {
        m_commandHandler(command);
    } else {
        runCommand(command);
    }
}

void ScoreEditorWidget::runCommand(ToolCommand command) {
    switch (command) {
    case ToolCommand::EditDelete:
        deleteSelection();
        break;
    case ToolCommand::EditSharp:
        sharpSelection();
        break;
    case ToolCommand::EditFlat:
        flatSelection();
        break;
    case ToolCommand::SelectEdit:
        selectMode(EditMode::Edit);
        break;
    case ToolCommand::SelectWrite:
        selectMode(EditMode::Write);
        break;
    case ToolCommand::SelectPiano:
        selectMode(EditMode::Piano);
        break;
    case ToolCommand::SelectFreeNote:
        toggleSwitch(ToolSwitch::FreeNote);
        break;
    case ToolCommand::SelectReverse:
        toggleSwitch(ToolSwitch::Reverse);
        break;
    case ToolCommand::SelectDot:
        toggleSwitch(ToolSwitch::Dot);
        break;
    case ToolCommand::PlayAutoReturn:
        toggleSwitch(ToolSwitch::AutoReturn);
        break;
    case ToolCommand::PlayRepeat:
        toggleSwitch(ToolSwitch::Repeat);
        break;
    case ToolCommand::Play:
    case ToolCommand::Stop:
    case ToolCommand::Head:
        barAction(command == ToolCommand::Play   ? "Play"
                  : command == ToolCommand::Stop ? "Stop"
                                                 : "Head");
        break;
    case ToolCommand::ChoiceWhole:
        chooseNoteValue(1);
        break;
    case ToolCommand::ChoiceHalf:
        chooseNoteValue(2);
        break;
    case ToolCommand::ChoiceQuarter:
        chooseNoteValue(4);
        break;
    case ToolCommand::ChoiceEighth:
        chooseNoteValue(8);
        break;
    case ToolCommand::FileOpen:
    case ToolCommand::FileSave:
    case ToolCommand::FilePrint:
    case ToolCommand::FileCorrect:
    case ToolCommand::HelpHint:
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

void ScoreEditorWidget::chordInput(std::optional<char> typedDigit) {
    emit slidePanelCloseRequested();
    std::optional<int> box = chordInputBox(m_model);
    if (!box) {
        return;
    }
    const ExerciseHeader& h = m_model.header();
    std::string result =
        m_chordDialog
            ? m_chordDialog(window(), h.validChordCount, h.isMinor, typedDigit)
            : runChordDialog(window(), h.validChordCount, h.isMinor, m_messages, typedDigit);
    if (!result.empty()) {
        applyChord(m_model, *box, result);
    }
    refresh();
}

void ScoreEditorWidget::clearSelectionFull() {
    m_model.clearSelection(true);
    refresh();
}

void ScoreEditorWidget::completePendingEntry() {
    if (m_model.state().keyboardNote != 0 && !confirmKeyboardNote(m_model)) {
        beep();
    }
    refresh();
}

void ScoreEditorWidget::mirrorModes() {
    m_modes.mirrorInto(m_model.state());
}

void ScoreEditorWidget::selectMode(EditMode mode) {
    completePendingEntry();
    if (mode == EditMode::Piano) {
        m_surfaces[0]->unsetCursor();
        m_noteName->hide();
    }
    ModeSwitchEffects effects = m_modes.selectMode(mode, m_model.exerciseOpen());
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
        m_model.document().activeScore = 0;
    }
    if (effects.transport != TransportCommand::None) {
        emit transportRequested(effects.transport);
    }
    if (effects.focusScore) {
        focusScore();
    }
    refresh();
}

void ScoreEditorWidget::setSwitch(ToolSwitch s, bool checked) {
    m_modes.setSwitch(s, checked);
    mirrorModes();
    refresh();
}

void ScoreEditorWidget::toggleSwitch(ToolSwitch s) {
    m_modes.toggleSwitch(s);
    mirrorModes();
    refresh();
}

void ScoreEditorWidget::barAction(const std::string& key) {
    TransportCommand transport = m_modes.barAction(key);
    mirrorModes();
    if (transport != TransportCommand::None) {
        emit transportRequested(transport);
    }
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
        route(ToolCommand::Play);
        break;
    case KeyCommand::Stop:
        route(ToolCommand::Stop);
        break;
    case KeyCommand::ToBeginning:
        route(ToolCommand::Head);
        break;
    case KeyCommand::ChangeTempo:
        emit tempoStepRequested(response.tempoDelta);
        break;
    case KeyCommand::ChooseNoteValue:
        if (int divisor = divisorOfNoteImage(response.imageKey); divisor != 0) {
            m_modes.chooseNoteValue(divisor);
            mirrorModes();
            emit noteValueChanged(QString::fromStdString(m_modes.button("Note").image),
                                  QString::fromStdString(m_modes.noteValueLetter()));
        }
        break;
    case KeyCommand::ToggleDot:
        route(ToolCommand::SelectDot);
        break;
    case KeyCommand::OpenChordDialog:
        chordInput(static_cast<char>('0' + response.digit));
        moveChordSelection(m_model, 1);
        break;
    }
}

} // namespace velsora
