#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "document/notice.h"
#include "editor/playback_transport.h"
#include "piano_controls.h"
#include "play_bar_widgets.h"

namespace velsora {

class MessagePresenter;
class MidiPort;
class ScoreScale;
class StepWaiter;

// What playback asks of the score editor's widgets.
struct PlaybackViewHooks {
    // The model changed (note colours, the scroll value): repaint the surfaces and move them.
    std::function<void()> refresh;
    // The keyboard focus goes back to the exercise score.
    std::function<void()> focusScore;
    // The Play button's state changed: the play menu's caption follows it.
    std::function<void()> modesChanged;
};

// Piano mode in the score window: the transport commands (Play/Pause F5, Stop F6, To the
// beginning F7, the tool bar's Play, Stop and Head, the play menu), the play timer
// driving the engine's tick, the position counters, the tempo slider, the play bars with their
// drag and auto-scroll, and the "ON AIR" labels. Refusals are shown as message boxes.
class PlaybackController : public QObject {
    Q_OBJECT
public:
    PlaybackController(ScoreModel& model, EditModes& modes, MidiPort& port,
                       MessagePresenter& presenter, MessageLookup messages, StepWaiter& waiter,
                       PlaybackViewHooks hooks, QObject* parent = nullptr);
    ~PlaybackController() override;

    // Sends a note-on to the MIDI output and shows a failed send; velocity 0 ends the note.
    NoteSender noteSender();

    // Score k's surface (whose coordinates are the surface's pixels) gets the play
    // bar line and its handle; its container gets the "ON AIR" label.
    void attachScore(int score, QWidget* surface, QWidget* container, const ScoreScale& scale);
    // The counters and the tempo frame, made once as a child of parent.
    PianoControls* createPianoControls(QWidget* parent);

    PlaybackTransport& transport() { return m_transport; }
    const PlaybackTransport& transport() const { return m_transport; }
    QTimer& playTimer() { return m_playTimer; }
    QTimer& scrollTimer(int element) { return m_scrollTimers.at(element); }
    QLabel* onAirLabel(int score) const { return m_onAir.at(score); }
    PlayBarLineWidget* playBarLine(int score) const { return m_lines.at(score); }
    PlayBarHandle* playBarHandle(int score) const { return m_handles.at(score); }
    PianoControls* pianoControls() const { return m_controls; }

public slots:
    // The play menu's Play, the "Play" button and F5.
    void playPause();
    // The play menu's Stop, the "Stop" button and F6.
    void stop();
    // The play menu's To the beginning, the "Head" button and F7.
    void toHead();
    // A transport command handed on by the switch action or a mode change.
    void runTransport(TransportCommand command);
    // Numeric-pad + and - with the step the key handler computed.
    void changeTempo(int delta);
    // On opening an exercise, or from the host: the tempo slider's value.
    void setTempo(int bpm);
    void setTempoForTimeSignature();
    // Entering Piano mode: the schedule is built again at the next Play; both "ON AIR" labels
    // show again.
    void enterPianoMode();
    // The edit mode changed: the Piano-only controls follow the mode; both "ON AIR" labels show
    // again.
    void modeChanged();
    // A click on "ON AIR" label k.
    void switchScore(int score);
    // The notes of a score changed (another generated answer): the next Play rebuilds its
    // schedule.
    void scoreChanged() { m_transport.invalidateSchedule(); }

    void playTimerTick();
    void scrollTimerTick(int element);

    // The play bar handle's mouse.
    void handlePressed(bool rightButton);
    void handleDragged(double x);
    void handleReleased(double x, bool rightButton);

    // Brings the widgets in line with the transport.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(const TransportOutcome& outcome);
    void syncTimers();
    // The "ON AIR" label stands at the top right of its score's container.
    void placeOnAirLabel(int score);

    ScoreModel& m_model;
    EditModes& m_modes;
    MidiPort& m_port;
    MessagePresenter& m_presenter;
    MessageLookup m_messages;
    StepWaiter& m_waiter;
    PlaybackViewHooks m_hooks;
    PlaybackTransport m_transport;

    QTimer m_playTimer;
    std::array<QTimer, 2> m_scrollTimers;
    std::array<QPointer<QLabel>, 2> m_onAir{};
    std::array<QPointer<QWidget>, 2> m_containers{};
    std::array<bool, 2> m_onAirHidden{};
    std::array<QPointer<PlayBarLineWidget>, 2> m_lines{};
    std::array<QPointer<PlayBarHandle>, 2> m_handles{};
    // The zoom of the score the play bars and labels stand on.
    const ScoreScale* m_scale = nullptr;
    QPointer<PianoControls> m_controls;
    bool m_showingSendError = false;
    std::optional<PlayButtonState> m_shownPlayState;
};

} // namespace velsora
