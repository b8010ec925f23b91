/*
 * Checks the tempo helpers: the opening tempo for a time signature, the play timer interval, and
 * the "BPM= n" label, which reads back as the same number. The interval is a seventh of a slot's
 * milliseconds: at 120 in unit 4 a slot lasts 500 ms, and 500 / 7 ≈ 71.4 gives 71.
 */
#include "editor/playback_tempo.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(PlaybackTempo, OpeningTempoOfTheTimeSignature) {
    EXPECT_EQ(clampedTempoOfTimeSignature(4, 4), 120);
    EXPECT_EQ(clampedTempoOfTimeSignature(3, 4), 105);
    EXPECT_EQ(clampedTempoOfTimeSignature(2, 4), 90);
    EXPECT_EQ(clampedTempoOfTimeSignature(2, 2), 180);
    EXPECT_EQ(clampedTempoOfTimeSignature(6, 8), 75);
    EXPECT_EQ(clampedTempoOfTimeSignature(1, 8), 37);
}

TEST(PlaybackTempo, TimerIntervalIsASeventhOfASlot) {
    EXPECT_EQ(playTimerInterval(120, 4), 71);
    EXPECT_EQ(playTimerInterval(60, 8), 71);
    EXPECT_EQ(playTimerInterval(180, 2), 95);
}

TEST(PlaybackTempo, LabelReadsBack) {
    EXPECT_EQ(tempoLabel(120), "BPM= 120");
    EXPECT_EQ(tempoOfLabel("BPM= 120"), 120);
}

} // namespace
} // namespace velsora
