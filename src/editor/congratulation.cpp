/*
 * Plays the congratulation fanfare on the answer surface (surface 0). start widens the surface and
 * sets the duckling off. Each tick silences the previous fanfare note, then draws a random note of
 * surface 0, sounds it and colours it. end restores the saved width. Notes are coloured green
 * while the duckling walks and cyan afterwards, and only the cyan ticks count towards the end.
 */
#include "congratulation.h"

#include <algorithm>

namespace velsora {

namespace {

constexpr int kAnswerSurface = 0;

bool isFanfareCandidate(const ScoreItem* note) {
    return note != nullptr && note->surface == kAnswerSurface;
}

} // namespace

int drawFanfareNote(const ScoreModel& model, const RandomSource& random) {
    const LabelArray& notes = model.score().notes();
    // This check comes first because the draw loop below returns only once it hits a surface-0
    // note; with no such note, or no random source, 0 is returned.
    const bool any = std::ranges::any_of(
        notes.indices(), [&](int index) { return isFanfareCandidate(notes.find(index)); });
    if (!any || !random) {
        return 0;
    }
    const int n = notes.upperBound();
    while (true) {
        const double r = std::clamp(random(), 0.0, 1.0);
        // Example with n = 40: r = 0.5 gives 21, r = 0.99 gives 40, and r = 1 gives 41, which is
        // capped at 40.
        const int index = std::min(static_cast<int>(n * r + 1), n);
        if (isFanfareCandidate(notes.find(index))) {
            return index;
        }
    }
}

void Congratulation::start(ScoreModel& model, double ducklingWidth) {
    ScoreSurface& surface = model.score().surface(kAnswerSurface);
    // A second start keeps the width recorded by the first, which the end must restore.
    if (!m_running) {
        m_savedScoreExtent = surface.width;
        m_fanfarePitch = 0;
    }
    surface.width = std::max(surface.width, model.view().width);
    m_fanfareCount = 0;
    m_running = true;
    if (ducklingWalksFor(model.score().header().barCount)) {
        m_duckling.start(surface.width, ducklingWidth);
    } else {
        m_duckling.stop();
    }
}

FanfareTick Congratulation::tick(ScoreModel& model, bool endRequested, const NoteSender& send,
                                 const RandomSource& random) {
    FanfareTick result;
    if (!m_running) {
        return result;
    }
    if (send) {
        // Note-off (velocity 0) for the pitch that was lit at the previous tick.
        send(m_fanfarePitch, 0);
    }
    model.clearSelection(false);

    const ExerciseHeader& header = model.score().header();
    // Example: 4 bars of 3 beats end once the count passes 48, that is after 49 cyan notes.
    if (endRequested || m_fanfareCount > 4 * header.barCount * header.beatsPerBar) {
        end(model);
        result.ended = true;
        return result;
    }
    // A score without notes has nothing to play: the congratulation ends instead.
    const int note = drawFanfareNote(model, random);
    if (note == 0) {
        end(model);
        result.ended = true;
        return result;
    }
    m_fanfarePitch = model.score().soundingPitch(note);
    if (send) {
        send(m_fanfarePitch, kFanfareVelocity);
    }
    Colour colour = kColourSounding;
    if (!m_duckling.walking()) {
        ++m_fanfareCount;
        colour = kColourCyan;
    }
    model.score().note(note)->foreColor = colour;
    result.note = note;
    return result;
}

void Congratulation::end(ScoreModel& model) {
    m_running = false;
    m_duckling.stop();
    model.score().surface(kAnswerSurface).width = m_savedScoreExtent;
    m_savedScoreExtent = 0;
    m_fanfareCount = 0;
}

} // namespace velsora
