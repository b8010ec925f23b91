#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup_files.h"
#include "editor/command.h"
#include "shell/menu_rules.h"

class QWidget;

namespace velsora {

struct AppState;
struct NoteRecord;
class AnswerBrowserPanel;
class FeedbackController;
class FileChooser;
class GeneratorPanel;
class FrameCommands;
class MessagePanel;
class MessagePresenter;
class PianoControls;
class ScoreEditorWidget;
class ScoreStatusBar;
class SlidePanels;

// What the score window hands to its score editor: the program state (the open document, which
// the score edits in place, settings, catalogues, MIDI port, menu ticks), the status bar, the
// panels and the frame's commands.
struct ScoreEditorContext {
    AppState& state;
    MessagePresenter& messages;
    FileChooser& files;
    SlidePanels& panels;
    MessagePanel& messagePanel;
    ScoreStatusBar& statusBar;
    FrameCommands& commands;
    // The score window; the editor's widgets are its children.
    QWidget* scoreWindow;
    // Chance for the congratulation's fanfare.
    RandomSource random;
};

// The score editor of the score window: the engraved score widget with its tool bar, and the
// correction, playback and feedback attached to it. The shell's calls are handed to the widget
// and the feedback; the widget's tool bar clicks and menu-bound keys come back as the main
// window's commands, and its state (dirty flag, edit menu availability, status panels, the play
// caption) flows into the program state.
class ScoreEditor {
public:
    explicit ScoreEditor(ScoreEditorContext& context);
    ~ScoreEditor();

    ScoreEditorWidget& widget() const { return *m_widget; }
    FeedbackController& feedback() const { return *m_feedback; }

    // The score strip placed between the tool bar and the status bar.
    QWidget* scoreWidget() const;
    // The tool bar, parentless until the score window lays it out.
    QWidget* toolBar() const;
    // The Piano-mode counters and tempo frame, a child of the score window that the window
    // places.
    QWidget* pianoControls() const;

    // Score window start-up, once the catalogues are loaded: lay out and draw the empty score.
    void drawEmptyScore();
    // The open document was replaced or changed from outside: redraw the score for its header
    // and rebuild its notes and chord boxes from the note records.
    void showDocument();
    // The note records of the live items, in document order.
    std::vector<NoteRecord> collectNoteRecords();
    // The document was written and is clean again.
    void documentSaved();
    // The full clear of the selection: notes and chord boxes.
    void clearSelectionFull();
    // Completes a keyboard note entry as if Enter had been pressed; nothing when none is pending.
    void completePendingEntry();

    // The Edit and Write modes (Piano goes through enterPianoMode).
    void setEditMode(ScoreMode mode);
    // The mode changed: the feedback shows the controls of the mode.
    void modeChanged();
    // A switch command's tick changed in the menu state: tool bar button and lamp follow it.
    void followSwitch(Command command);
    // The Piano command of the score window: enters play mode.
    void enterPianoMode();
    void setPianoButtonEnabled(bool enabled);
    // A note value command was chosen (divisor 1, 2, 4 or 8): the "Note" button's image and the
    // glyph of new notes, stem down while the stem-down switch is ticked.
    void chooseNoteValue(int divisor);
    // An exercise was opened: the note value of its beat unit, stem up.
    void setNoteValueFromBeatUnit(int beatUnit);
    void setTempo(int bpm);
    void clearChordNames();
    bool chordMemberPanelOpen() const;
    void closeChordMemberPanel();
    // Gives the keyboard focus to the answer score.
    void focusScore();
    bool congratulationRunning() const;
    // Stop: playback stops, every sounding note is released and the Play button shows "Play".
    void stopPlayback();
    // Rewind: the play position returns to the start and the score scrolls to its left end.
    void rewind();
    // The score window's share of the menu commands (semitone up and down, delete, stem flip,
    // chord input, play, correct, the generator and the answer browser). Returns false for a
    // command the score does not do; the shell then does nothing.
    bool runCommand(Command command);
    // The menu state or the settings changed: the ticks and availabilities the editor reads.
    void menusChanged();

private:
    void connectWidget();
    void editCommandsChanged();
    void noteValueChosenByKey();

    void buildAnswerWindows();

    ScoreEditorContext& m_context;
    ScoreEditorWidget* m_widget;
    std::unique_ptr<FeedbackController> m_feedback;
    // The generator panel lives in the correction window, the answer browser over surface 1.
    GeneratorPanel* m_generatorPanel = nullptr;
    AnswerBrowserPanel* m_answerBrowser = nullptr;
    PianoControls* m_pianoControls = nullptr;
    // The key name style the score shows; -1 before the settings were first applied.
    int m_keyNameStyle = -1;
};

// The main frame as the score window and its editor use it: they run commands (the tool bar
// forwards most of its buttons to them), repaint the menu bar after changing the ticks and
// availability in AppState::menus, and set the frame's caption.
class FrameCommands {
public:
    virtual ~FrameCommands() = default;
    // Runs a command, whether or not its menu entry is available: callers that act for the user
    // (tool bar buttons) check the availability first.
    virtual void runCommand(Command command) = 0;
    // The menu state changed: repaint the menu bar.
    virtual void menusChanged() = 0;
    virtual std::string frameCaption() const = 0;
    virtual void setFrameCaption(const std::string& caption) = 0;
};

} // namespace velsora
