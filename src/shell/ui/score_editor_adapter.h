#pragma once

#include <memory>
#include <vector>

#include "score_editor.h"

namespace velsora {

class FeedbackController;
class PianoControls;
class ScoreEditorWidget;

// The score editor of the score window: the engraved score widget with its tool bar, and the
// correction, playback and feedback attached to it. The shell's calls are handed to the widget
// and the feedback; the widget's tool bar clicks and menu-bound keys come back as the main
// window's menu commands, and its state (dirty flag, edit menu availability, status panels, the
// play caption) flows into the program state.
class ScoreEditorAdapter : public ScoreEditor {
public:
    explicit ScoreEditorAdapter(ScoreEditorContext& context);
    ~ScoreEditorAdapter() override;

    ScoreEditorWidget& widget() const { return *m_widget; }
    FeedbackController& feedback() const { return *m_feedback; }

    QWidget* scoreWidget() override;
    QWidget* toolBar() override;
    QWidget* pianoControls() override;

    void drawEmptyScore() override;
    void showDocument(const ExerciseDocument& document) override;
    std::vector<NoteRecord> collectNoteRecords() override;
    void documentSaved(const ExerciseDocument& document) override;
    void clearSelectionFull() override;
    void completePendingEntry() override;

    void setEditMode(ScoreMode mode) override;
    void modeChange(ScoreMode mode) override;
    void barAction(std::string_view key, const MenuSwitches& switches, ScoreMode mode) override;
    void enterPianoMode() override;
    void setPianoButtonEnabled(bool enabled) override;
    void chooseNoteValue(int divisor, const MenuSwitches& switches) override;
    void setNoteValueFromBeatUnit(int beatUnit) override;
    void setTempo(int bpm) override;
    void clearChordNames() override;
    bool chordMemberPanelOpen() const override;
    void closeChordMemberPanel() override;
    void focusScore() override;
    bool congratulationRunning() const override;
    void stopPlayback() override;
    void rewind() override;
    bool runCommand(MenuItem item) override;
    void menusChanged() override;

private:
    void connectWidget();
    void editCommandsChanged();
    void noteValueChosenByKey();

    ScoreEditorContext& m_context;
    ScoreEditorWidget* m_widget;
    std::unique_ptr<FeedbackController> m_feedback;
    PianoControls* m_pianoControls = nullptr;
    // The key name style the score shows; -1 before the settings were first applied.
    int m_keyNameStyle = -1;
};

std::unique_ptr<ScoreEditor> makeScoreEditor(ScoreEditorContext& context);

} // namespace velsora
