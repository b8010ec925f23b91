#pragma once

#include <QTimer>

namespace velsora {

struct AppState;
class MainFrame;
class MessagePresenter;
class ScoreEditorWidget;

// The zoom commands of the View menu, the keys and the wheel. The user's choice lives in the
// options (AppState::preferences) and is written to the options file; the zoom shown lives in
// the score view. The score window grows with the zoom and the browser pane gives it the room.
class ScoreZoomCommands {
public:
    ScoreZoomCommands(AppState& state, MainFrame& frame, ScoreEditorWidget& score,
                      MessagePresenter& messages);
    // Writes a choice still waiting for its save.
    ~ScoreZoomCommands();

    // Hands the commands to the frame and follows the frame's size.
    void install();
    // Shows the score at the zoom the options choose; after start-up, the options dialog and
    // every change of the frame's size.
    void apply();

    void zoomIn();
    void zoomOut();
    void actualSize();
    void toggleFit();

    // Writes the options file now rather than after the pause that gathers wheel turns.
    void saveNow();

private:
    // A step was chosen: fitting ends and the step is kept.
    void chooseStep(double factor);
    void choiceChanged();

    AppState& m_state;
    MainFrame& m_frame;
    ScoreEditorWidget& m_score;
    MessagePresenter& m_messages;
    // How much taller than at 100 % the score window was made.
    int m_growthTwips = 0;
    QTimer m_saveTimer;
};

} // namespace velsora
