#pragma once

#include "core/startup_files.h"
#include "duckling_walk.h"
#include "playback_clock.h"
#include "score_model.h"

namespace velsora {

// One fanfare note per tick of this period.
inline constexpr int kFanfareTimerMilliseconds = 100;
inline constexpr int kFanfareVelocity = 60;

// Notes the fanfare plays once the duckling has gone (or at once on a short score): the count
// runs from 0 up to 4 x bars x beats before the tick that ends it, so one more than that.
constexpr int fanfareNotesAfterDuckling(int barCount, int beatsPerBar) {
    return 4 * barCount * beatsPerBar + 1;
}

// What one tick of the fanfare did.
struct FanfareTick {
    // The congratulation ended at this tick; the correction window empties its detail line and
    // takes the tag "None".
    bool ended = false;
    // The note label drawn and lit at this tick (it hops by 20); 0 when none.
    int note = 0;
};

// The congratulation after a clean correction: a fanfare of the score's own notes, one per tick,
// lit green while the duckling crosses a long score and cyan afterwards, ending after
// 4 x bars x beats + 1 cyan notes or when the end is asked for.
class Congratulation {
public:
    // Records the width of surface 0 to restore it afterwards, widens a surface narrower than
    // its container to the container, starts the fanfare and, for more than five bars, places
    // the duckling one image width beyond the surface's right end.
    void start(ScoreModel& model, double ducklingWidth);

    // One tick of the fanfare. endRequested stands for the correction window's tag
    // "None". random gives a uniform number in [0, 1) for drawing the note.
    FanfareTick tick(ScoreModel& model, bool endRequested, const NoteSender& send,
                     const RandomSource& random);
    // One step of the duckling.
    void ducklingTick() { m_duckling.tick(); }

    // The fanfare runs: other windows wait meanwhile.
    bool running() const { return m_running; }
    // The duckling is still on its way.
    bool ducklingWalking() const { return m_duckling.walking(); }
    const DucklingWalk& duckling() const { return m_duckling; }

    int fanfarePitch() const { return m_fanfarePitch; }
    int fanfareCount() const { return m_fanfareCount; }
    double savedScoreExtent() const { return m_savedScoreExtent; }

private:
    void end(ScoreModel& model);

    DucklingWalk m_duckling;
    bool m_running = false;
    int m_fanfarePitch = 0;
    int m_fanfareCount = 0;
    double m_savedScoreExtent = 0;
};

// Draws a note label of surface 0 as the fanfare does: int(n x random + 1) with n the highest
// label index, drawn again until it names a label of surface 0. 0 when surface 0 has no note.
int drawFanfareNote(const ScoreModel& model, const RandomSource& random);

} // namespace velsora
