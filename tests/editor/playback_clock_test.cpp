/*
 * Drives a PlaybackClock tick by tick over a hand-built two-slot schedule and records every note
 * and velocity it sends. Eight advances take the clock from one slot to the next, and the tick
 * wraps to 0 at each new slot. At a new slot the clock first sends releases for all four voices,
 * including voices with note 0. It then sends strikes only for voices with a pitch: velocity 92
 * for voice 1, 87 for voices 2 and 3, and 107 for voice 4. Each outcome also lists the colour
 * changes for the notes that start or stop sounding.
 */
#include "editor/playback_clock.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

struct Sent {
    int note;
    int velocity;
    bool operator==(const Sent&) const = default;
};

class PlaybackClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One bar of 2/4: a whole bass-voice pair over two slots, then a single top note.
        schedule = ScoreSchedule(2);
        schedule.on[1] = {0, 48, 55, 60, 64};
        schedule.notes[1] = {0, 11, 12, 13, 14};
        schedule.on[2] = {0, 48, 0, 0, 67};
        schedule.notes[2] = {0, 0, 0, 0, 15};
        schedule.off[2] = {0, 0, 55, 60, 64};
        schedule.off[3] = {0, 48, 0, 0, 67};
        send = [this](int note, int velocity) { sent.push_back({note, velocity}); };
    }

    // Advances until an outcome reports a new slot and returns that outcome. The repeat and return
    // flags are passed on only for these calls.
    TickOutcome runToNextSlot(bool repeat = false, bool autoReturn = false) {
        TickOutcome outcome;
        do {
            outcome = clock.advance(schedule, send, repeat, autoReturn);
        } while (!outcome.newSlot);
        return outcome;
    }

    ScoreSchedule schedule;
    PlaybackClock clock;
    std::vector<Sent> sent;
    NoteSender send;
};

TEST_F(PlaybackClockTest, FirstSlotStartsAfterAFullSlotOfTicks) {
    for (int i = 1; i < 8; ++i) {
        EXPECT_FALSE(clock.advance(schedule, send, false, false).newSlot);
        EXPECT_EQ(clock.tick(), i);
    }
    TickOutcome outcome = clock.advance(schedule, send, false, false);
    EXPECT_TRUE(outcome.newSlot);
    EXPECT_EQ(clock.position(), 1);
    EXPECT_EQ(clock.tick(), 0);
    // The four {0, 0} pairs are the releases from slot 1's empty off row. They are sent before the
    // four strikes of slot 1.
    EXPECT_EQ(sent, (std::vector<Sent>{
                        {0, 0}, {0, 0}, {0, 0}, {0, 0}, {48, 92}, {55, 87}, {60, 87}, {64, 107}}));
    EXPECT_EQ(outcome.colours.size(), 4u);
    EXPECT_EQ(outcome.colours[0], (NoteColourChange{11, 0x00FF00}));
}

TEST_F(PlaybackClockTest, ReleasesComeBeforeStrikesAndColoursMove) {
    runToNextSlot();
    sent.clear();
    TickOutcome outcome = runToNextSlot();
    // Slot 2 releases voices 2 to 4 and strikes 48 again together with the new top note 67. Voices
    // 2 and 3 have no new pitch, so nothing is struck for them.
    EXPECT_EQ(sent, (std::vector<Sent>{{0, 0}, {55, 0}, {60, 0}, {64, 0}, {48, 92}, {67, 107}}));
    ASSERT_EQ(outcome.colours.size(), 5u);
    // All four colours of slot 1 are reset before the one new note of slot 2, index 15, is marked.
    // That makes five changes in all.
    EXPECT_EQ(outcome.colours[0], (NoteColourChange{11, 0}));
    EXPECT_EQ(outcome.colours.back(), (NoteColourChange{15, 0x00FF00}));
}

TEST_F(PlaybackClockTest, EndOfScoreFollowsRepeatAndReturn) {
    struct Case {
        bool repeat;
        bool autoReturn;
        EndOfScore end;
    };
    // Only repeat decides between the two HeadThenPlay cases. Without repeat, autoReturn chooses
    // between Head and Stop.
    for (Case c : {Case{false, false, EndOfScore::Stop}, Case{false, true, EndOfScore::Head},
                   Case{true, false, EndOfScore::HeadThenPlay},
                   Case{true, true, EndOfScore::HeadThenPlay}}) {
        clock.rewind();
        runToNextSlot();
        runToNextSlot();
        sent.clear();
        TickOutcome outcome = runToNextSlot(c.repeat, c.autoReturn);
        EXPECT_EQ(outcome.end, c.end);
        // In every case the clock stops at position 2, tick 7, and releases the notes from off[3].
        // What follows is left to the caller through outcome.end.
        EXPECT_EQ(clock.position(), 2);
        EXPECT_EQ(clock.tick(), 7);
        EXPECT_EQ(sent, (std::vector<Sent>{{48, 0}, {0, 0}, {0, 0}, {67, 0}}));
    }
}

} // namespace
} // namespace velsora
