/*
 * Drives Piano mode playback. playPause runs the pre-play checks on the notes gathered by
 * playbackNotes, builds the schedule only while it is not ready, then starts the clock. The
 * window's timer calls tick, which advances the clock through the active score's table, recolours
 * notes and reacts to the end of the score. indicatorUpdate keeps the counters, the active play
 * bar and the scroll value in step with the clock, except while the bar is dragged; dragMove then
 * sets the clock from the pointer. Each outcome tells the window which refusal, press animation or
 * handle hop to show.
 */
#include "playback_transport.h"

#include <algorithm>

namespace velsora {

std::vector<PlaybackNote> playbackNotes(const ScoreModel& model) {
    std::vector<PlaybackNote> notes;
    for (int index : model.score().notes().indices()) {
        const ScoreItem* note = model.score().note(index);
        notes.push_back(
            {index, note->surface, note->centreX(), note->tag, model.score().soundingPitch(index)});
    }
    return notes;
}

PlaybackTransport::PlaybackTransport(ScoreModel& model, EditModes& modes, NoteSender send,
                                     bool midiAvailable)
    : m_model(model), m_modes(modes), m_send(std::move(send)), m_midiAvailable(midiAvailable) {}

int PlaybackTransport::activeScore() const {
    // Clamped because the result indexes the two-element schedule and play bar arrays.
    return std::clamp(m_model.score().document().activeScore, 0, 1);
}

void PlaybackTransport::setTempo(int bpm) {
    m_tempo = std::clamp(bpm, kMinTempo, kMaxTempo);
}

void PlaybackTransport::setTempoForTimeSignature() {
    const ExerciseHeader& header = m_model.score().header();
    setTempo(clampedTempoOfTimeSignature(header.beatsPerBar, header.beatUnit));
}

void PlaybackTransport::enterPianoMode() {
    m_scheduleReady = false;
    // Only the position returns to 0; the current tick is passed back unchanged.
    m_clock.setPosition(0, m_clock.tick());
}

TransportOutcome PlaybackTransport::run(TransportCommand command) {
    switch (command) {
    case TransportCommand::Play:
        return playPause();
    case TransportCommand::Stop:
        stop();
        break;
    case TransportCommand::Head:
        rewind();
        break;
    case TransportCommand::None:
        break;
    }
    return {};
}

// Sends a zero-velocity message for each pitch 41 through 83 (43 pitches) so no voice is left
// sounding; without a sender it only stops the clock and clears the selection.
void PlaybackTransport::stopProcedure() {
    m_clockRunning = false;
    for (int note = 41; note <= 83; ++note) {
        if (m_send) {
            m_send(note, 0);
        }
    }
    m_model.clearSelection(true);
}

void PlaybackTransport::stop() {
    stopProcedure();
    m_modes.setPlayButtonState(PlayButtonState::Stopped);
    if (m_modes.switchPressed(Command::AutoRewind)) {
        rewind();
    }
}

void PlaybackTransport::rewind() {
    // Without MIDI the clock's running flag is left as it is; only position, counters, play bar
    // and scroll change.
    if (m_midiAvailable) {
        stopProcedure();
    }
    m_modes.setPlayButtonState(PlayButtonState::Paused);
    m_clock.rewind();
    indicatorUpdate();
    m_model.setScrollValue(0);
}

TransportOutcome PlaybackTransport::playPause() {
    TransportOutcome outcome;
    // Runs first on every call, so pressing while playing acts as Pause: the clock is already off
    // and only the button state changes.
    stopProcedure();
    if (m_modes.isPlaying()) {
        m_modes.setPlayButtonState(PlayButtonState::Paused);
        return outcome;
    }

    const ExerciseHeader& header = m_model.score().header();
    const PlaybackMetre metre{header.barCount, header.beatsPerBar, header.beatUnit};
    std::vector<PlaybackNote> notes = playbackNotes(m_model);
    // The checks run on every Play, even with a ready schedule; a refusal colours the overrun
    // notes red and the clock stays off.
    if (std::optional<PlaybackRefusal> refusal = checkBeforePlaying(notes, metre)) {
        for (int index : refusal->overrunNotes) {
            if (ScoreItem* note = m_model.score().note(index)) {
                note->foreColor = kColourFault;
            }
        }
        outcome.refusal = std::move(refusal);
        return outcome;
    }
    // The schedule is cached until enterPianoMode or invalidateSchedule clears the flag; a failed
    // build leaves it not ready.
    if (!m_scheduleReady) {
        ScheduleBuild build = buildSchedule(notes, metre);
        if (!build.ok()) {
            outcome.refusal = std::move(build.refusal);
            return outcome;
        }
        m_schedule = std::move(build.schedule);
        m_scheduleReady = true;
    }
    // From the end the first tick would stop again without a sound: Play starts over instead.
    if (m_clock.atEnd(m_schedule.scores[activeScore()].slotCount())) {
        rewind();
    }

    m_modes.setPlayButtonState(PlayButtonState::Playing);
    // The interval is read back through the label text; tempoLabel and tempoOfLabel round-trip, so
    // 120 gives "BPM= 120" and then 120 again.
    m_tickInterval = playTimerInterval(tempoOfLabel(tempoText()), header.beatUnit);
    outcome.pressOnAir = true;
    m_clockRunning = true;
    return outcome;
}

TransportOutcome PlaybackTransport::tick() {
    TransportOutcome outcome;
    // The table is taken before advancing; the end cases below leave through stop, rewind or a
    // fresh playPause.
    const ScoreSchedule& table = m_schedule.scores[activeScore()];
    TickOutcome tick = m_clock.advance(table, m_send, m_modes.switchPressed(Command::Repeat),
                                       m_modes.switchPressed(Command::AutoRewind));
    for (const NoteColourChange& change : tick.colours) {
        if (ScoreItem* note = m_model.score().note(change.note)) {
            note->foreColor = change.colour;
        }
    }
    switch (tick.end) {
    case EndOfScore::None:
        break;
    case EndOfScore::Stop:
        stop();
        return outcome;
    case EndOfScore::Head:
        rewind();
        return outcome;
    case EndOfScore::HeadThenPlay:
        rewind();
        // Repeat: rewind to the head, then playPause reruns the checks and restarts the clock from
        // position 0.
        return playPause();
    }

    indicatorUpdate();
    const int position = m_clock.position();
    // The guard keeps slot position + 1 within slots 1..n: with 8 slots, position 7 looks at slot
    // 8 and position 8 strikes no conductor stroke.
    if (position < table.slotCount() && table.strikesAt(position + 1)) {
        activeBar() = conductorStroke(activeBar(), m_clock.tick());
    }
    return outcome;
}

void PlaybackTransport::indicatorUpdate() {
    const int position = m_clock.position();
    const int tick = m_clock.tick();
    m_counters = positionCounters(position, tick, m_model.score().header().beatsPerBar);
    // While dragging, the bar's current x becomes the previous x, so scroll following after the
    // drag compares from where the bar was left.
    if (m_dragging) {
        m_previousX = activeBar().x1;
        return;
    }
    const double x = playBarX(position, tick);
    activeBar() = movePlayBar(activeBar(), x);
    const ScrollBarState& scroll = m_model.view().scroll;
    // Follow scrolling is considered only at tick 0, once per slot, and only while the scroll bar
    // is visible.
    if (scroll.visible && tick == 0) {
        const ScoreSurface& surface = m_model.score().surface(activeScore());
        ScrollFollowInput input{
            x,           m_previousX, position, surface.left, surface.width, m_model.view().width,
            scroll.value};
        if (std::optional<int> value = followingScrollValue(input)) {
            m_model.setScrollValue(*value);
        }
    }
    m_previousX = x;
}

TransportOutcome PlaybackTransport::switchScore(int score) {
    TransportOutcome outcome;
    outcome.pressOnAir = true;
    // The clamped score is written into the document, so activeScore and the other score-indexed
    // lookups agree.
    m_model.score().document().activeScore = std::clamp(score, 0, 1);
    rewind();
    return outcome;
}

TransportOutcome PlaybackTransport::dragPress(bool rightButton) {
    TransportOutcome outcome;
    // A right-button press asks for the handle hop; playback is stopped before the bar follows the
    // pointer.
    outcome.hopHandle = rightButton;
    stop();
    m_dragging = true;
    return outcome;
}

void PlaybackTransport::dragMove(double x) {
    if (!m_dragging) {
        return;
    }
    activeBar() = movePlayBar(activeBar(), x);
    // The clock position follows the bar while dragging, so indicatorUpdate shows the counters of
    // the dragged spot.
    DragPosition position = dragPosition(x, slotCount());
    m_clock.setPosition(position.position, position.tick);
    m_dragScroll =
        dragScrollDirection(x, m_model.score().surface(activeScore()).left, m_model.view().width);
    // An interval of 0 tells the window to keep its drag scroll timer off.
    m_dragScrollInterval = m_dragScroll == DragScroll::None
                               ? 0
                               : dragScrollInterval(m_model.view().scroll.largeChange);
    indicatorUpdate();
}

TransportOutcome PlaybackTransport::dragRelease(double x, bool rightButton) {
    TransportOutcome outcome;
    // The bar snaps and the clock moves only when releaseSnap yields a snap; otherwise the
    // position set by the last dragMove stands.
    if (std::optional<DragSnap> snap = releaseSnap(x, slotCount())) {
        activeBar() = movePlayBar(activeBar(), snap->x);
        m_clock.setPosition(snap->position.position, snap->position.tick);
    }
    m_dragScroll = DragScroll::None;
    m_dragScrollInterval = 0;
    m_dragging = false;
    // A right-button release leaves playback stopped; a left-button release resumes playing from
    // the dropped position and hops the handle.
    if (rightButton) {
        stop();
        return outcome;
    }
    outcome = playPause();
    outcome.hopHandle = true;
    return outcome;
}

void PlaybackTransport::dragScrollTick() {
    // Steps the scroll value only while dragMove has set a direction.
    if (m_dragScroll != DragScroll::None) {
        m_model.setScrollValue(dragScrollStep(m_model.view().scroll.value, m_dragScroll));
    }
}

} // namespace velsora
