#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "core/startup_files.h"
#include "correction/ui/correction_window.h"
#include "editor/edit_modes.h"

class QWidget;

namespace velsora {

class ChordCatalogue;
class ChordTipDriver;
class CongratulationDriver;
class MessagePanel;
class MessagePresenter;
class MidiPort;
class PianoControls;
class PlaybackController;
class ScoreModel;
class ScoreScale;
class SlidePanels;
class StepWaiter;
class TextCatalogue;
struct Settings;

// Everything the score window's feedback takes from the program and from the score editor.
struct FeedbackContext {
    ScoreModel& model;
    EditModes& modes;
    const TextCatalogue& messages;
    const ChordCatalogue& chords;
    MidiPort& midi;
    Settings& settings;
    MessagePresenter& presenter;
    SlidePanels& panels;
    MessagePanel& messagePanel;
    // The pane area the slide-in panels move over (the message panel's parent).
    QWidget* area = nullptr;
    // Picks the fanfare notes; the program seeds it from the clock at start-up.
    RandomSource random;
    // The model changed (colours, tops, surface widths, the scroll value): repaint the score.
    std::function<void()> refresh;
    // The keyboard focus goes back to score surface 0.
    std::function<void()> focusScore;
    // The Play button's state changed (playing, paused, stopped): the play menu's caption
    // follows it.
    std::function<void()> modesChanged;
    // The main window's Edit command.
    std::function<void()> selectEditMode;
    // Paces the hop and press animations; null waits 10 ms per step.
    StepWaiter* waiter = nullptr;
};

// The score window's correction, playback and feedback behind one set of slots, for the score
// editor to call from its menu commands, tool bar buttons and keys.
class FeedbackController : public QObject {
    Q_OBJECT
public:
    explicit FeedbackController(FeedbackContext context, QObject* parent = nullptr);
    ~FeedbackController() override;

    // Score k's widgets: its surface (coordinates in surface pixels) and the container the
    // surface scrolls in. Surface 0 also carries the duckling.
    void attachScore(int score, QWidget* surface, QWidget* container, const ScoreScale& scale);
    // The Piano-mode counters and tempo frame, made as a child of parent.
    PianoControls* createPianoControls(QWidget* parent);

    // Whether the congratulation's timer is running.
    bool congratulationRunning() const;

    CorrectionWindow& correctionWindow() { return *m_correction; }
    PlaybackController& playback() { return *m_playback; }
    CongratulationDriver& congratulation() { return *m_congratulation; }
    ChordTipDriver& chordTip() { return *m_chordTip; }

public slots:
    // The correct command (F9) and the tool bar's "Check".
    void correct();
    // The play command, "Play", F5.
    void play();
    // The stop command, "Stop", F6.
    void stop();
    // The to-the-head command, "Head", F7.
    void toHead();
    // A transport command of a switch on the bar or of a mode change.
    void runTransport(TransportCommand command);
    // Numeric-pad + and -.
    void changeTempo(int delta);
    void setTempo(int bpm);
    // An exercise was opened: the tempo of its time signature.
    void exerciseOpened();
    // Piano mode chosen: the schedule is built again at the next Play, both "ON AIR" labels show.
    void enterPianoMode();
    // The mode changed: the Piano-only controls follow it.
    void modeChanged();
    // A click on an empty chord box that asked for the tip, and what cancels it.
    void armChordTip();
    void cancelChordTip();
    // Whichever slide-in panel is open slides out.
    void closeSlidePanel();

signals:
    // A correction found no fault in the answer.
    void answeredCleanly();

private:
    FeedbackContext m_context;
    std::unique_ptr<StepWaiter> m_ownWaiter;
    PlaybackController* m_playback = nullptr;
    CongratulationDriver* m_congratulation = nullptr;
    ChordTipDriver* m_chordTip = nullptr;
    // A child of the pane area, not of this object: deleted with the controller.
    QPointer<CorrectionWindow> m_correction;
};

} // namespace velsora
