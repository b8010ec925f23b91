#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "edit_modes.h"
#include "play_bar.h"
#include "playback_clock.h"
#include "playback_schedule.h"
#include "playback_tempo.h"
#include "score_model.h"

namespace velsora {

// What the window does after a transport call besides mirroring the state: show a refusal,
// play the press animation on the active score's "ON AIR" label, or let the play bar's handle
// hop (height 20).
struct TransportOutcome {
    std::optional<PlaybackRefusal> refusal;
    bool pressOnAir = false;
    bool hopHandle = false;
};

// The notes of surfaces 0, 1 and 2 as playback reads them, with their sounding pitches.
std::vector<PlaybackNote> playbackNotes(const ScoreModel& model);

// Piano mode's transport: Play/Pause, Stop, Rewind, the play timer, the position counters, the
// play bars with their drag and the tempo. The window runs a timer at tickInterval() while
// clockRunning(), calls tick() on it, and mirrors the rest.
class PlaybackTransport {
public:
    PlaybackTransport(ScoreModel& model, EditModes& modes, NoteSender send, bool midiAvailable);

    // ---- state the window mirrors
    const PlaybackClock& clock() const { return m_clock; }
    bool clockRunning() const { return m_clockRunning; }
    int tickInterval() const { return m_tickInterval; }
    bool scheduleReady() const { return m_scheduleReady; }
    const PlaybackSchedule& schedule() const { return m_schedule; }
    PositionCounters counters() const { return m_counters; }
    const PlayBarLine& playBar(int score) const { return m_playBars.at(score); }
    bool isDragging() const { return m_dragging; }
    DragScroll dragScroll() const { return m_dragScroll; }
    int dragScrollTimerInterval() const { return m_dragScrollInterval; }
    int activeScore() const;
    int tempo() const { return m_tempo; }
    std::string tempoText() const { return tempoLabel(m_tempo); }

    // ---- tempo
    void setTempo(int bpm);
    // On opening an exercise: the tempo of its time signature.
    void setTempoForTimeSignature();
    // Numeric-pad + and - (the key handler gives the step), kept in the slider's range.
    void changeTempo(int delta) { setTempo(m_tempo + delta); }

    // ---- mode and schedule
    // Entering Piano mode: the schedule is built again at the next Play; position 0.
    void enterPianoMode();
    // Another generated answer is shown.
    void invalidateSchedule() { m_scheduleReady = false; }

    // ---- transport commands
    // A command handed on by the switch action or by a mode change.
    TransportOutcome run(TransportCommand command);
    // Play/Pause (F5, the "Play" button, the play menu item).
    TransportOutcome playPause();
    // The stop procedure: timer off, every note of the score range released, selection cleared.
    void stopProcedure();
    // Stop: the stop procedure, the button back to "Play", and a rewind while auto-rewind is on.
    void stop();
    // Rewind: position and tick 0, counters and play bar updated, scroll value 0.
    void rewind();

    // One tick of the play timer.
    TransportOutcome tick();
    // Counters, and the play bar and scroll position unless the bar is being dragged.
    void indicatorUpdate();

    // A click on "ON AIR" label k: score k becomes the active score, rewound.
    TransportOutcome switchScore(int score);

    // ---- play bar drag
    TransportOutcome dragPress(bool rightButton);
    void dragMove(double x);
    TransportOutcome dragRelease(double x, bool rightButton);
    // One tick of the running scroll timer while dragging.
    void dragScrollTick();

private:
    int slotCount() const { return m_model.score().slotCount(); }
    PlayBarLine& activeBar() { return m_playBars.at(activeScore()); }

    ScoreModel& m_model;
    EditModes& m_modes;
    NoteSender m_send;
    bool m_midiAvailable;

    PlaybackSchedule m_schedule;
    bool m_scheduleReady = false;
    PlaybackClock m_clock;
    bool m_clockRunning = false;
    int m_tickInterval = 0;
    int m_tempo = 120;
    PositionCounters m_counters{1, 0, 0};
    std::array<PlayBarLine, 2> m_playBars{uprightPlayBar(80), uprightPlayBar(80)};
    double m_previousX = 80;
    bool m_dragging = false;
    DragScroll m_dragScroll = DragScroll::None;
    int m_dragScrollInterval = 0;
};

} // namespace velsora
