#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup_files.h"
#include "shell/menu_item.h"
#include "shell/menu_rules.h"

class QWidget;

namespace velsora {

struct AppState;
struct ExerciseDocument;
struct NoteRecord;
class FrameCommands;
class MessagePanel;
class MessagePresenter;
class ScoreStatusBar;
class SlidePanels;

// What the score window hands to its score editor: the program state (document, settings,
// catalogues, MIDI port, menu ticks), the status bar, the panels and the frame's commands.
struct ScoreEditorContext {
    AppState& state;
    MessagePresenter& messages;
    SlidePanels& panels;
    MessagePanel& messagePanel;
    ScoreStatusBar& statusBar;
    FrameCommands& commands;
    // The score window; the editor's widgets are its children.
    QWidget* scoreWindow;
    // Chance for the congratulation's fanfare.
    RandomSource random;
};

// The score editor plugged into the score window (frmMain): it draws the score surfaces, owns the
// live notes and chord boxes and the tool bar, and does the score window's own commands. The
// shell calls it at the points the score window's procedures are named; everything has a
// harmless default so that an editor can be built up command by command.
class ScoreEditor {
public:
    virtual ~ScoreEditor() = default;

    // The score strip (picVLS) placed between the tool bar and the status bar.
    virtual QWidget* scoreWidget() = 0;
    // The tool bar (tbToolBar), parentless until the score window lays it out.
    virtual QWidget* toolBar() = 0;
    // The Piano-mode counters and tempo frame, a child of the score window that the window
    // places; null when the editor has none.
    virtual QWidget* pianoControls() { return nullptr; }

    // Score window start-up, once the catalogues are loaded: lay out and draw the empty score.
    virtual void drawEmptyScore() {}
    // A document was opened or created: redraw the score for its header and rebuild its notes
    // and chord boxes from the note records.
    virtual void showDocument(const ExerciseDocument& document) = 0;
    // AddcolnClass: the note records of the live items, in document order.
    virtual std::vector<NoteRecord> collectNoteRecords() = 0;
    // The document was written: its header, path and clean state as saved.
    virtual void documentSaved(const ExerciseDocument& /*document*/) {}
    // The full clear of the selection: notes and chord boxes.
    virtual void clearSelectionFull() {}
    // Completes a keyboard note entry as if Enter had been pressed; nothing when none is pending.
    virtual void completePendingEntry() {}

    // The editing mode: EditMode and the pressed mode button.
    virtual void setEditMode(ScoreMode) {}
    // ModeChange: shows the controls of the mode.
    virtual void modeChange(ScoreMode) {}
    // BarAction: brings tool bar and lamps in line with the switches after key changed
    // ("Choice", "Reverse", "Dot", "RtnHead", "Repeat", "Edit", "Write", "Piano").
    virtual void barAction(std::string_view /*key*/, const MenuSwitches& /*switches*/,
                           ScoreMode /*mode*/) {}
    // The Piano command of the score window: enters play mode.
    virtual void enterPianoMode() {}
    virtual void setPianoButtonEnabled(bool) {}
    // A note value item of the menu was chosen (divisor 1, 2, 4 or 8): the "Note" button's
    // image and NoteValueLetter, stem down while the stem-down switch is ticked.
    virtual void chooseNoteValue(int /*divisor*/, const MenuSwitches& /*switches*/) {}
    // An exercise was opened: the note value of its beat unit, stem up.
    virtual void setNoteValueFromBeatUnit(int /*beatUnit*/) {}
    virtual void setTempo(int) {}
    virtual void clearChordNames() {}
    virtual bool chordMemberPanelOpen() const { return false; }
    virtual void closeChordMemberPanel() {}
    // Gives the keyboard focus to the answer score (picScore(0)).
    virtual void focusScore() {}
    virtual bool congratulationRunning() const { return false; }
    // Stop: playback stops, every sounding note is released and the Play button shows "Play".
    virtual void stopPlayback() {}
    // Rewind: the play position returns to the start and the score scrolls to its left end.
    virtual void rewind() {}
    // The score window's commands reached from the menu (semitone up and down, delete, stem
    // flip, chord input, play, correct, automatic answers, export, printing and the like).
    // Returns false for a command this editor does not have; the shell then does nothing. The
    // stem flip (mnuEditReverse) turns the captions of the selected notes and of a note being
    // placed by flippedStemCaption (shell/menu_rules.h).
    virtual bool runCommand(MenuItem) { return false; }
    // The menu state or the settings changed: the ticks and availabilities the editor reads.
    virtual void menusChanged() {}
};

// The main frame as the score window and its editor use it: they run menu commands (the tool bar
// forwards most of its buttons to them), repaint the menu bar after changing the ticks and
// availability in AppState::menus, and set the frame's caption.
class FrameCommands {
public:
    virtual ~FrameCommands() = default;
    // Runs the command of a menu item, whether or not the item is available: callers that act
    // for the user (tool bar buttons) check the item's availability first.
    virtual void runCommand(MenuItem item) = 0;
    // The menu state changed: repaint the menu bar.
    virtual void menusChanged() = 0;
    virtual std::string frameCaption() const = 0;
    virtual void setFrameCaption(const std::string& caption) = 0;
};

} // namespace velsora
