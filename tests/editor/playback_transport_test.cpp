/*
 * Runs PlaybackTransport against a real ScoreModel and EditModes, recording every note and
 * velocity it sends. The tests cover starting, pausing, refusing, finishing, dragging the play bar
 * and switching score. open() builds the score, switches to piano mode, sets the tempo from the
 * time signature and rewinds, then clears the record, so each test starts at position 0 with
 * nothing sent. The helpers below then drive the play timer and filter the record.
 */
#include "editor/playback_transport.h"

#include <gtest/gtest.h>

#include "tools_fixture.h"

namespace velsora {
namespace {

struct Sent {
    int note;
    int velocity;
    bool operator==(const Sent&) const = default;
};

class PlaybackTransportTest : public ::testing::Test {
protected:
    void open(int bars, int beats, int beatUnit) {
        testing::openScore(model, 0, false, bars, beats, beatUnit, true, "exercise");
        modes.setPianoAvailable(true);
        modes.selectMode(EditMode::Piano, true);
        transport.enterPianoMode();
        transport.setTempoForTimeSignature();
        transport.rewind();
        sent.clear();
    }

    // Runs the play timer until the next slot starts; returns what that tick sent.
    std::vector<Sent> nextSlot() {
        sent.clear();
        int position = transport.clock().position();
        // At most eight ticks make up a slot. The loop also ends once the transport stops the
        // clock, so a test at the end of the score cannot spin.
        for (int i = 0; i < 8 && transport.clockRunning(); ++i) {
            transport.tick();
            // A change of position, or a tick back at 0, marks the start of a new slot. After a
            // rewind to the head, the position alone may not change.
            if (transport.clock().position() != position || transport.clock().tick() == 0) {
                break;
            }
        }
        return sent;
    }

    // Only sends with a positive velocity are strikes; releases use velocity 0.
    std::vector<Sent> strikes() const {
        std::vector<Sent> result;
        for (const Sent& s : sent) {
            if (s.velocity > 0) {
                result.push_back(s);
            }
        }
        return result;
    }

    ScoreModel model;
    EditModes modes;
    std::vector<Sent> sent;
    PlaybackTransport transport{model, modes,
                                [this](int note, int velocity) {
                                    sent.push_back({note, velocity});
                                },
                                true};
};

TEST_F(PlaybackTransportTest, PlaysTheGivenVoiceAloneAsTheTopVoice) {
    open(1, 4, 4);
    int first = testing::addNote(model, 48, 1, true, "L4");
    testing::addNote(model, 43, 2, true, "L4");
    // With tempo 120 in 4/4 the timer runs every 71 ms, as in the tempo tests. The Play button now
    // shows the Pause image.
    TransportOutcome start = transport.playPause();
    ASSERT_FALSE(start.refusal);
    EXPECT_TRUE(start.pressOnAir);
    EXPECT_TRUE(transport.clockRunning());
    EXPECT_EQ(transport.tickInterval(), 71);
    EXPECT_TRUE(modes.isPlaying());
    EXPECT_EQ(modes.button(Command::Play).image, "Pause");
    EXPECT_EQ(sent.size(), 43u);

    nextSlot();
    EXPECT_EQ(transport.clock().position(), 1);
    EXPECT_EQ(strikes(), (std::vector<Sent>{{48, 107}}));
    EXPECT_EQ(model.score().note(first)->foreColor, kColourSounding);
    EXPECT_EQ(transport.counters(), (PositionCounters{1, 1, 0}));
    // Position 1, tick 0 puts the bar at 80 + 50 = 130.
    EXPECT_DOUBLE_EQ(transport.playBar(0).x1, 130);

    nextSlot();
    EXPECT_EQ(strikes(), (std::vector<Sent>{{43, 107}}));
    // Once slot 2 starts, the note of slot 1 is no longer sounding and is painted black again.
    EXPECT_EQ(model.score().note(first)->foreColor, kColourBlack);
}

TEST_F(PlaybackTransportTest, WholeNoteIsStruckAtEachSlotAndReleasedAfter) {
    open(2, 4, 4);
    testing::addNote(model, 48, 1, true, "L1", "w");
    testing::addNote(model, 50, 5, true, "L1", "w");
    ASSERT_FALSE(transport.playPause().refusal);
    for (int slot = 1; slot <= 4; ++slot) {
        nextSlot();
        EXPECT_EQ(strikes(), (std::vector<Sent>{{48, 107}})) << slot;
    }
    nextSlot();
    EXPECT_EQ(sent.back(), (Sent{50, 107}));
    // The four releases precede the strike in voice order, so voice 4's release of 48 is the
    // fourth send, after three empty ones.
    EXPECT_EQ(sent[3], (Sent{48, 0}));
}

TEST_F(PlaybackTransportTest, RefusalsLeavePlaybackStopped) {
    auto messages = [](int number) { return "<" + std::to_string(number) + ">"; };
    open(1, 4, 4);
    TransportOutcome empty = transport.playPause();
    ASSERT_TRUE(empty.refusal);
    // An empty score and an eighth note that is shorter than a slot are both refused. The clock
    // never starts and the modes do not report playing.
    EXPECT_EQ(empty.refusal->text(messages), "<40>");

    testing::addNote(model, 48, 1, true, "L8", "e");
    TransportOutcome eighth = transport.playPause();
    ASSERT_TRUE(eighth.refusal);
    EXPECT_EQ(eighth.refusal->text(messages), "1小節1拍目の8分音符：<41>4");
    EXPECT_FALSE(transport.clockRunning());
    EXPECT_FALSE(modes.isPlaying());
}

TEST_F(PlaybackTransportTest, BarOverrunPaintsTheNoteRed) {
    open(1, 4, 4);
    testing::addNote(model, 48, 1, true, "L4");
    int half = testing::addNote(model, 50, 4, true, "L2", "h");
    TransportOutcome outcome = transport.playPause();
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->kind, PlaybackRefusal::Kind::BarOverrun);
    // The half note at slot 4 runs past bar 1, so it is painted in the fault colour while playback
    // is refused.
    EXPECT_EQ(model.score().note(half)->foreColor, kColourFault);
}

TEST_F(PlaybackTransportTest, SecondPlayPausesWhereItIs) {
    open(1, 4, 4);
    testing::addNote(model, 48, 1, true, "L4");
    transport.playPause();
    nextSlot();
    transport.tick();
    transport.playPause();
    EXPECT_FALSE(transport.clockRunning());
    EXPECT_EQ(modes.playButtonState(), PlayButtonState::Paused);
    EXPECT_EQ(modes.button(Command::Play).toolTip, "Play");
    // Pausing one tick into slot 1 keeps position 1, tick 1 for the next Play.
    EXPECT_EQ(transport.clock().position(), 1);
    EXPECT_EQ(transport.clock().tick(), 1);
}

TEST_F(PlaybackTransportTest, EndOfScoreStopsReturnsOrRepeats) {
    struct Case {
        bool repeat;
        bool autoReturn;
        bool playing;
        int position;
    };
    for (Case c :
         {Case{false, false, false, 2}, Case{false, true, false, 0}, Case{true, false, true, 0}}) {
        // Moving a fresh model into the member clears the previous case's notes, while the
        // transport and modes objects stay the same.
        ScoreModel fresh;
        model = std::move(fresh);
        open(1, 2, 4);
        modes.setSwitch(Command::Repeat, c.repeat);
        modes.setSwitch(Command::AutoRewind, c.autoReturn);
        testing::addNote(model, 48, 1, true, "L4");
        testing::addNote(model, 50, 2, true, "L4");
        transport.playPause();
        // Two slots and a third call that reaches the end. Stop leaves position 2, auto return
        // goes to 0 and stops, and repeat goes to 0 and keeps running into slot 1.
        nextSlot();
        nextSlot();
        nextSlot();
        EXPECT_EQ(transport.clockRunning(), c.playing) << c.repeat << c.autoReturn;
        EXPECT_EQ(transport.clock().position(), c.position) << c.repeat << c.autoReturn;
        if (c.playing) {
            nextSlot();
            EXPECT_EQ(transport.clock().position(), 1);
            EXPECT_EQ(strikes(), (std::vector<Sent>{{48, 107}}));
        }
    }
}

// Stopped at the end by the score itself or by a play bar dropped past the last bar line, Play
// starts from the first slot; a pause inside the score still goes on where it was.
TEST_F(PlaybackTransportTest, PlayAtTheEndStartsAgainFromTheBeginning) {
    open(1, 2, 4);
    testing::addNote(model, 48, 1, true, "L4");
    testing::addNote(model, 50, 2, true, "L4");
    transport.playPause();
    nextSlot();
    nextSlot();
    nextSlot();
    ASSERT_FALSE(transport.clockRunning());
    EXPECT_EQ(transport.clock().position(), 2);
    EXPECT_EQ(transport.clock().tick(), 7);

    // Play after the score stopped at its end restarts from position 0 instead of resuming at 2,
    // tick 7.
    transport.playPause();
    EXPECT_TRUE(transport.clockRunning());
    EXPECT_EQ(transport.clock().position(), 0);
    EXPECT_EQ(transport.clock().tick(), 0);
    EXPECT_DOUBLE_EQ(transport.playBar(0).x1, playBarX(0, 0));
    nextSlot();
    EXPECT_EQ(strikes(), (std::vector<Sent>{{48, 107}}));

    transport.dragPress(false);
    // x 400 lies past the last bar line of a two-slot score. The release keeps the clock running
    // from position 0.
    transport.dragMove(400);
    transport.dragRelease(400, false);
    EXPECT_TRUE(transport.clockRunning());
    EXPECT_EQ(transport.clock().position(), 0);
    nextSlot();
    EXPECT_EQ(strikes(), (std::vector<Sent>{{48, 107}}));
}

TEST_F(PlaybackTransportTest, DraggedPlayBarStartsFromItsPosition) {
    open(2, 4, 4);
    for (int slot = 1; slot <= 8; ++slot) {
        testing::addNote(model, 47 + slot, slot, true, "L4");
    }
    transport.dragPress(false);
    EXPECT_TRUE(transport.isDragging());
    // 255 is 80 + 3 × 50 + 4 × 6.25, so the drag sets position 3 at tick 4, and beat 3 in the
    // counters.
    transport.dragMove(255);
    EXPECT_EQ(transport.clock().position(), 3);
    EXPECT_DOUBLE_EQ(transport.playBar(0).x1, 255);
    EXPECT_EQ(transport.counters().beat, 3);
    TransportOutcome release = transport.dragRelease(255, false);
    EXPECT_TRUE(release.hopHandle);
    EXPECT_FALSE(transport.isDragging());
    EXPECT_TRUE(transport.clockRunning());
    nextSlot();
    // The next slot after position 3 is slot 4, whose note is 47 + 4 = 51.
    EXPECT_EQ(strikes(), (std::vector<Sent>{{51, 107}}));

    transport.dragPress(true);
    transport.dragMove(40);
    // x 40 lies before the first slot, so the bar snaps to 80 at position 0, tick 0, and this
    // release leaves the clock stopped.
    transport.dragRelease(40, true);
    EXPECT_EQ(transport.clock().position(), 0);
    EXPECT_EQ(transport.clock().tick(), 0);
    EXPECT_DOUBLE_EQ(transport.playBar(0).x1, 80);
    EXPECT_FALSE(transport.clockRunning());
}

TEST_F(PlaybackTransportTest, ConductorStrokeBendsBeforeAStrike) {
    open(1, 4, 4);
    testing::addNote(model, 48, 1, true, "L4");
    testing::addNote(model, 50, 2, true, "L4");
    transport.playPause();
    nextSlot();
    for (int i = 0; i < 4; ++i) {
        transport.tick();
    }
    const PlayBarLine& line = transport.playBar(0);
    EXPECT_EQ(transport.clock().tick(), 4);
    // Four ticks into slot 1 the lower end is pulled 20 left and sits 22 below the top. This is
    // the tick 4 bend from conductorStroke, 100 to 80 and 24 to 46.
    EXPECT_DOUBLE_EQ(line.x2, line.x1 - 20);
    EXPECT_DOUBLE_EQ(line.y2, line.y1 + 22);
}

TEST_F(PlaybackTransportTest, SwitchingScoreRewindsTheOtherScore) {
    open(1, 4, 4);
    // Switching to score 1 records it as the document's active score and puts the clock back at
    // position 0.
    TransportOutcome outcome = transport.switchScore(1);
    EXPECT_TRUE(outcome.pressOnAir);
    EXPECT_EQ(transport.activeScore(), 1);
    EXPECT_EQ(model.score().document().activeScore, 1);
    EXPECT_EQ(transport.clock().position(), 0);
}

TEST(PlaybackTransportSilent, RewindWithoutMidiSendsNothing) {
    ScoreModel model;
    EditModes modes;
    int sends = 0;
    PlaybackTransport transport(
        model, modes, [&](int, int) { ++sends; }, false);
    transport.rewind();
    EXPECT_EQ(sends, 0);
    EXPECT_EQ(transport.tempoText(), "BPM= 120");
    transport.changeTempo(1000);
    EXPECT_EQ(transport.tempo(), kMaxTempo);
}

} // namespace
} // namespace velsora
