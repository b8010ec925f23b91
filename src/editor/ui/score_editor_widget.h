#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointF>
#include <QWidget>

#include "document/exercise_document.h"
#include "editor/chord_members.h"
#include "editor/edit_modes.h"
#include "editor/keyboard_entry.h"
#include "editor/pointer_entry.h"
#include "editor/score_history.h"
#include "editor/score_model.h"
#include "score_scale.h"

class QLabel;
class QScrollBar;

namespace velsora {

class AnimationPacer;
class ChordMemberControls;
class MessagePresenter;
class ScoreToolBar;
class ScoreWidget;

// The score window's content: the score strip with surface 0 (the exercise), surface 1
// (generated answers, hidden until shown) and the chord-member panel behind their left end, the
// horizontal scroll bar, the floating note-name label, and the tool bar with its lamps.
// It paints the score model and forwards pointer and key events to the editing engine; refused
// edits beep. The main window places toolBar() above it and connects the signals.
class ScoreEditorWidget : public QWidget {
    Q_OBJECT
public:
    // Shows the chord symbol dialog over owner and returns its result ("" when cancelled).
    using ChordDialogRunner = std::function<std::string(
        QWidget* owner, int validChordCount, bool isMinor, std::optional<char> typedDigit)>;
    // Runs a command of the tool bar or of a key that belongs to the main window's menus.
    using CommandHandler = std::function<void(Command)>;

    // The widget shows and edits the given document in place; its owner keeps it.
    ScoreEditorWidget(ExerciseDocument& document, MessagePresenter& messages, AnimationPacer& pacer,
                      QWidget* parent = nullptr);
    ~ScoreEditorWidget() override;

    ScoreModel& model() { return m_model; }
    const ScoreModel& model() const { return m_model; }
    EditModes& editModes() { return m_modes; }
    const ChordMemberPanel& chordMemberPanel() const { return m_panel; }

    // The tool bar, owned by this window until the main window takes it into its layout.
    ScoreToolBar* toolBar() const { return m_toolBar; }
    ScoreWidget* surfaceWidget(int surface) const { return m_surfaces.at(surface); }
    QWidget* container(int surface) const { return m_containers.at(surface); }
    QScrollBar* scrollBar() const { return m_scrollBar; }
    QLabel* noteNameLabel() const { return m_noteName; }
    // The one zoom every surface, label and hit test of the score goes through.
    const ScoreScale& scale() const { return m_scale; }
    ChordMemberControls* chordMemberControls() const { return m_controls; }

    // ---- settings and view menu ticks
    void setCatalogue(const ChordCatalogue* catalogue);
    void setKeyNameStyle(int style);
    void setHideChordBoxTip(bool hide) { m_hideChordBoxTip = hide; }
    // The chord-member view is ticked: a selected chord that holds the given note opens the panel.
    void setShowChordMembers(bool show) { m_showChordMembers = show; }
    // The note-name view is ticked: the pitch name follows the pointer in Write mode.
    void setNotePanel(bool show);
    // Shows the score at a zoom factor (1 for the model's own pixels); the model is unchanged.
    void setZoom(double factor);
    // The height the score strip needs at a zoom: the surfaces and the scroll bar.
    int stripHeight(double factor) const;
    // Menu states a tool bar click depends on (Save and Print enabled).
    void setToolClickContext(bool saveEnabled, bool printEnabled);
    // Where the tool bar, the "." key and the note-value drop-down send main-window commands.
    // Without a handler the window runs the score's own commands itself (runCommand).
    void setCommandHandler(CommandHandler handler) { m_commandHandler = std::move(handler); }
    void setChordDialogRunner(ChordDialogRunner runner) { m_chordDialog = std::move(runner); }

    // ---- the document
    // The empty score of the start-up (no exercise open).
    void drawEmptyScore();
    // The document was opened: the score is redrawn for its header and rebuilt from its records.
    void showDocument();
    // The document is a new exercise: the score is redrawn with one empty chord box per slot.
    void showNewExercise();
    // The records of the notes and chord boxes now on the score, as a save writes them.
    std::vector<NoteRecord> collectNoteRecords() const;
    bool isDirty() const { return m_model.score().document().isDirty; }
    // Clean marks the score as saved: undo and redo then tell whether it differs from the file.
    void setDirty(bool dirty);
    // Surface 1 with generated answers, shown over the exercise score.
    void setGeneratedScoreVisible(bool visible);
    // Repaints everything after the model was changed from outside.
    void refresh();

    // ---- commands of the score window (menus and tool bar)
    // The score's own share of a command; commands of the main window do nothing here.
    void runCommand(Command command);
    void deleteSelection();
    void sharpSelection();
    void flatSelection();
    // Reverse: flips the stems of the selected notes.
    void reverseSelection();
    // The chord input command: opens the chord symbol dialog for the selected box.
    void chordInput(std::optional<char> typedDigit = std::nullopt);
    void clearSelectionFull();
    // Takes back or redoes the last change of the score; false when there is none.
    bool undo();
    bool redo();
    // Records a change made to the model from outside as one step; false when nothing changed.
    bool recordEdit();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // Confirms a note being placed from the keyboard as if Enter had been pressed.
    void completePendingEntry();
    // The Edit, Write and Piano commands.
    void selectMode(EditMode mode);
    // A switch's menu tick changed: the tool bar and lamps follow.
    void setSwitch(Command s, bool checked);
    void toggleSwitch(Command s);
    // A note value item (1, 2, 4, 8), and the note value of an opened exercise's beat unit.
    void chooseNoteValue(int divisor);
    void setNoteValueFromBeatUnit(int beatUnit);
    void setPianoAvailable(bool available);
    void focusScore();
    bool chordMemberPanelOpen() const { return m_panel.isOpen(); }
    // Slides the chord-member panel open or closed.
    void setChordMemberPanelOpen(bool open);
    // The panel shows no chord any more (its names, notes and warning go).
    void clearChordNames();

    // Edit menu availability after the last event.
    bool editCommandsEnabled() const { return m_model.view().editCommandsEnabled; }
    bool accidentalCommandsEnabled() const { return m_model.view().accidentalCommandsEnabled; }
    bool chordInputEnabled() const { return m_model.view().chordInputEnabled; }
    const StatusPanels& status() const { return m_model.view().status; }

signals:
    // The status-bar panels (key, placed note, pointer) changed.
    void statusChanged(const velsora::StatusPanels& status);
    // Delete, Reverse, Sharp, Flat, chord input, Undo or Redo changed availability.
    void editCommandsChanged();
    // The answer was changed (it now differs from the file).
    void modified();
    // Play/Pause, Stop or Head asked for by the tool bar, a key or a mode change.
    void transportRequested(velsora::TransportCommand command);
    // Entering Piano mode: playback starts afresh from position 0.
    void playbackResetRequested();
    // The numeric pad's + and - in Piano mode.
    void tempoStepRequested(int delta);
    // F5 to F8 chose a note value: the "Note" image and the glyph.
    void noteValueChanged(const QString& imageKey, const QString& glyph);
    // An open slide-in panel must close before the chord dialog or Piano mode.
    void slidePanelCloseRequested();
    // A click on an empty chord box arms the delayed chord-input tip.
    void chordTipArmed();
    // A double click on a chord box or a key on the score cancels the tip.
    void chordTipCancelled();
    // The score is shown at another zoom: whatever stands on it must be placed again.
    void zoomChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildStrip();
    void connectSurface(ScoreWidget* widget);
    void layoutStrip();
    void placeNoteName(const PointerFeedback& feedback);
    // The width of the view in model pixels.
    double modelWidth() const;
    void afterRedraw();
    void mirrorModes();
    void route(Command command);
    void beep();

    void pointerMoved(int surface, QPointF p, Qt::KeyboardModifiers mods);
    void pointerPressed(int surface, QPointF p, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void pointerReleased(int surface, QPointF p, Qt::MouseButton button,
                         Qt::KeyboardModifiers mods);
    void pointerDoubleClicked(int surface, QPointF p, Qt::MouseButton button);
    void keyPressed(QKeyEvent* event);
    void handleKeyCommand(const KeyResponse& response);
    void showPointerFeedback(const PointerFeedback& feedback);

    // Topmost note, symbol (not "fix") or chord box label of a surface under a point; 0 for none.
    int noteAt(int surface, QPointF p) const;
    int symbolAt(int surface, QPointF p) const;
    int chordBoxAt(int surface, QPointF p) const;
    // What a tool tip says at a point of the exercise score: why a red note is red, or how an
    // empty chord box is filled.
    QString tipAt(QPointF p) const;

    void chordBoxSelected(int box);
    void voiceSelectorClicked(int selector);
    void slidePanel(bool open);

    MessagePresenter& m_messages;
    AnimationPacer& m_pacer;
    ScoreModel m_model;
    ScoreScale m_scale;
    ScoreHistory m_history;
    EditModes m_modes;
    ChordMemberPanel m_panel;
    ScoreToolBar* m_toolBar;
    std::array<ScoreWidget*, kSurfaceCount> m_surfaces{};
    std::array<QWidget*, 2> m_containers{};
    QScrollBar* m_scrollBar;
    QLabel* m_noteName;
    ChordMemberControls* m_controls;
    CommandHandler m_commandHandler;
    ChordDialogRunner m_chordDialog;
    ToolClickContext m_clickContext;
    bool m_hideChordBoxTip = false;
    bool m_showChordMembers = false;
    bool m_panelOpenPending = false;
    bool m_generatedVisible = false;
    bool m_sliding = false;
    // The Left of the score containers in model pixels (moved by the chord-member panel).
    double m_containerLeft = 0;
    // Wheel turns under one notch, kept until they add up to one (fine-grained wheels).
    int m_wheelAngle = 0;
    // What the last refresh reported, so that signals go out on changes only.
    StatusPanels m_lastStatus;
    std::array<bool, 5> m_lastEnabled{};
    bool m_lastDirty = false;
};

} // namespace velsora
