/*
 * Tests PlaybackController against a recording MIDI port, stepping its play timer by hand. The
 * fixture builds a controller over a ScoreModel and EditModes, attaches score surface 0 and
 * creates the piano controls. enterPiano selects piano mode, copies it into the model, tells the
 * controller and rewinds to the start. runTicks stamps each MIDI message with its tick count, so
 * expected output can be written as (note, velocity, tick) triples. In these answers each slot
 * lasts eight ticks.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <QTest>

#include "answer_fixture.h"
#include "editor/playback_tempo.h"
#include "editor/ui/playback/piano_controls.h"
#include "editor/ui/playback/play_bar_widgets.h"
#include "editor/ui/playback/playback_controller.h"
#include "editor/ui/score_scale.h"
#include "feedback_test_support.h"

namespace velsora {
namespace {

using testing::catalogues;
using Sent = testing::RecordingPort::Sent;

// One bar of 4/4: a half-note chord, then two quarter-note chords.
void writeShortAnswer(ScoreModel& model) {
    // writeAnswer writes the half-note chord in slot 1 of a one-bar 4/4 answer. The loop then
    // places quarter-note chords in slots 3 and 4 directly, tagging the bass L4 and the other
    // voices U4, without chord boxes.
    testing::writeAnswer(model, {{"0001", {48, 55, 64, 72}}}, 1, 4, "2");
    for (const auto& [slot, pitches] : std::vector<std::pair<int, std::array<int, 4>>>{
             {3, {53, 57, 65, 72}}, {4, {55, 59, 62, 67}}}) {
        for (std::size_t v = 0; v < 4; ++v) {
            PlaceNoteRequest req;
            req.pitch = pitches[v];
            req.slot = slot;
            // Voices are given bass to soprano, so the first two go on the bass staff.
            req.onBassStaff = v < 2;
            req.tag = v == 0 ? "L4" : "U4";
            model.placeNote(req);
        }
    }
}

class PlaybackControllerTest : public ::testing::Test {
protected:
    void SetUp() override { makeController(midi.port); }

    // Takes the port as a parameter so a test can rebuild the controller over a MidiPort without
    // an output. The hooks only count view refreshes and focus requests, and message numbers are
    // looked up in the installed message catalogue.
    void makeController(MidiPort& port) {
        controller = std::make_unique<PlaybackController>(
            model, modes, port, presenter,
            [](int number) { return catalogues().messages.text(number); }, steps,
            PlaybackViewHooks{[this] { ++refreshes; }, [this] { ++focusRequests; }, {}});
        container.resize(400, 260);
        surface = new QWidget(&container);
        surface->resize(800, 250);
        controller->attachScore(0, surface, &container, scale);
        controls = controller->createPianoControls(&container);
    }

    void enterPiano() {
        modes.selectMode(EditMode::Piano, true);
        modes.mirrorInto(model.editing());
        controller->enterPianoMode();
        controller->modeChanged();
        controller->toHead();
    }

    // Drives the play timer by hand; every message is stamped with its tick number.
    void runTicks(int count) {
        // Stops early once the play timer goes inactive, so runTicks(100) ends with playback
        // rather than ticking a stopped controller.
        for (int i = 0; i < count && controller->playTimer().isActive(); ++i) {
            // The stamp is set before each tick, so everything sent during tick n carries n.
            // m_tick keeps rising across calls, so stamps from a restart never repeat earlier
            // ones.
            midi.output->setStamp(++m_tick);
            controller->playTimerTick();
        }
    }

    // Keeps only the messages stamped strictly after the given tick, which isolates what a restart
    // sends.
    std::vector<Sent> sentAfter(std::int64_t stamp) const {
        std::vector<Sent> result;
        for (const Sent& sent : midi.sent()) {
            if (sent.stamp > stamp) {
                result.push_back(sent);
            }
        }
        return result;
    }

    testing::RecordingPresenter presenter;
    testing::InstantSteps steps;
    testing::RecordingPort midi;
    ScoreModel model;
    EditModes modes;
    ScoreScale scale;
    QWidget container;
    QWidget* surface = nullptr;
    PianoControls* controls = nullptr;
    std::unique_ptr<PlaybackController> controller;
    int refreshes = 0;
    int focusRequests = 0;
    std::int64_t m_tick = 0;
};

// The expected silence is a velocity-0 note-on for every note from 41 to 83, all with one stamp.
std::vector<Sent> silenceAll(std::int64_t stamp) {
    std::vector<Sent> sent;
    for (int note = 41; note <= 83; ++note) {
        sent.push_back({note, 0, stamp});
    }
    return sent;
}

void append(std::vector<Sent>& to, const std::vector<Sent>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// One slot's expected output lists the releases first: every entry is sent as velocity 0, zeros
// included, so a zero becomes note 0. Then come the strikes, skipping zeros and using per-voice
// velocities of 92 for bass, 87 for tenor, 87 for alto and 107 for soprano.
std::vector<Sent> slot(std::int64_t stamp, std::array<int, 4> releases,
                       std::array<int, 4> strikes) {
    std::vector<Sent> sent;
    for (int pitch : releases) {
        sent.push_back({pitch, 0, stamp});
    }
    const std::array<int, 4> velocities = {92, 87, 87, 107};
    for (std::size_t v = 0; v < 4; ++v) {
        if (strikes[v] != 0) {
            sent.push_back({strikes[v], velocities[v], stamp});
        }
    }
    return sent;
}

TEST_F(PlaybackControllerTest, ShortAnswerSendsItsNotesAtTheRightTicks) {
    writeShortAnswer(model);
    enterPiano();
    midi.output->clear();

    controller->playPause();
    ASSERT_TRUE(presenter.shown.empty()) << presenter.shown.front().text;
    ASSERT_TRUE(controller->playTimer().isActive());
    EXPECT_EQ(controller->playTimer().interval(), 71);
    EXPECT_EQ(modes.playButtonState(), PlayButtonState::Playing);

    // The first chord is struck on tick 8, so after eight ticks its four notes are lit.
    runTicks(8);
    // The half-note chord sounds and is lit; the next slot strikes it again and unlights it.
    for (int note = 1; note <= 4; ++note) {
        EXPECT_EQ(model.score().note(note)->foreColor, kColourSounding) << note;
    }
    runTicks(100);
    EXPECT_FALSE(controller->playTimer().isActive());
    EXPECT_EQ(modes.playButtonState(), PlayButtonState::Stopped);

    // The silence at stamp 0 is sent by playPause before any tick sets a stamp. Tick 16 strikes
    // the held half-note chord again, and ticks 24 and 32 each release the previous chord before
    // striking the next. Tick 40 releases the last chord and silences every note.
    std::vector<Sent> expected = silenceAll(0);
    append(expected, slot(8, {0, 0, 0, 0}, {48, 55, 64, 72}));
    append(expected, slot(16, {0, 0, 0, 0}, {48, 55, 64, 72}));
    append(expected, slot(24, {48, 55, 64, 72}, {53, 57, 65, 72}));
    append(expected, slot(32, {53, 57, 65, 72}, {55, 59, 62, 67}));
    append(expected, slot(40, {55, 59, 62, 67}, {0, 0, 0, 0}));
    append(expected, silenceAll(40));
    EXPECT_EQ(midi.sent(), expected);
    // Once playback has ended, every note is drawn black again.
    for (int note : model.score().notes().indices()) {
        EXPECT_EQ(model.score().note(note)->foreColor, kColourBlack) << note;
    }
}

TEST_F(PlaybackControllerTest, CountersAndPlayBarFollowTheTicks) {
    writeShortAnswer(model);
    enterPiano();
    controller->playPause();
    // 19 ticks: two full slots of eight, then three ticks into the third.
    runTicks(8 * 2 + 3);
    EXPECT_EQ(controls->indicator(0)->text(), "1");
    EXPECT_EQ(controls->indicator(1)->text(), "2");
    EXPECT_EQ(controls->indicator(2)->text(), "3");
    const PlayBarLine& line = controller->transport().playBar(0);
    // The bar's top end sits where playBarX puts position 2 at tick 3.
    EXPECT_DOUBLE_EQ(line.x1, playBarX(2, 3));
    EXPECT_EQ(controller->playBarLine(0)->line(), line);
    // The handle is centred on the line: its left edge plus half its size equals the line's x.
    EXPECT_EQ(controller->playBarHandle(0)->x() + PlayBarHandle::kSize / 2,
              static_cast<int>(line.x1));
    // Tick 3 of a slot followed by a strike bends the line like a baton.
    EXPECT_DOUBLE_EQ(line.x2, line.x1 - 10);
}

TEST_F(PlaybackControllerTest, PlayAgainPausesWhereItIsAndGoesOn) {
    writeShortAnswer(model);
    enterPiano();
    controller->playPause();
    runTicks(20);
    controller->playPause();
    EXPECT_FALSE(controller->playTimer().isActive());
    EXPECT_EQ(modes.playButtonState(), PlayButtonState::Paused);
    // Twenty ticks reach position 2; pausing keeps that position, and playing again resumes there
    // rather than rewinding.
    EXPECT_EQ(controller->transport().clock().position(), 2);
    controller->playPause();
    EXPECT_TRUE(controller->playTimer().isActive());
    EXPECT_EQ(controller->transport().clock().position(), 2);
}

TEST_F(PlaybackControllerTest, PlayAfterTheEndStartsAgainWithoutAutoReturn) {
    writeShortAnswer(model);
    enterPiano();
    controller->playPause();
    runTicks(100);
    ASSERT_FALSE(controller->playTimer().isActive());
    // Playing again after the end resets the third indicator to 0 and the bar to playBarX(0, 0).
    // The first chord then strikes eight ticks after the restart, with four note-0 releases ahead
    // of it.
    EXPECT_EQ(controls->indicator(1)->text(), "4");
    EXPECT_EQ(controls->indicator(2)->text(), "7");

    controller->playPause();
    EXPECT_TRUE(controller->playTimer().isActive());
    EXPECT_EQ(modes.playButtonState(), PlayButtonState::Playing);
    EXPECT_EQ(controls->indicator(2)->text(), "0");
    EXPECT_DOUBLE_EQ(controller->transport().playBar(0).x1, playBarX(0, 0));
    const std::int64_t restarted = m_tick;
    runTicks(8);
    EXPECT_EQ(sentAfter(restarted), slot(restarted + 8, {0, 0, 0, 0}, {48, 55, 64, 72}));
}

TEST_F(PlaybackControllerTest, RepeatStartsAgainAfterTheLastSlot) {
    writeShortAnswer(model);
    enterPiano();
    modes.setSwitch(Command::Repeat, true);
    controller->playPause();
    // With Repeat on, the end at tick 40 wraps to position 0 while the timer keeps running, and
    // eight more ticks reach position 1.
    runTicks(40);
    EXPECT_TRUE(controller->playTimer().isActive());
    EXPECT_EQ(controller->transport().clock().position(), 0);
    runTicks(8);
    EXPECT_EQ(controller->transport().clock().position(), 1);
}

TEST_F(PlaybackControllerTest, AutoReturnGoesBackToTheStart) {
    writeShortAnswer(model);
    enterPiano();
    // With AutoRewind on, the timer stops at the end and the clock and the third indicator go back
    // to 0.
    modes.setSwitch(Command::AutoRewind, true);
    controller->playPause();
    runTicks(100);
    EXPECT_FALSE(controller->playTimer().isActive());
    EXPECT_EQ(controller->transport().clock().position(), 0);
    EXPECT_EQ(controls->indicator(2)->text(), "0");
}

TEST_F(PlaybackControllerTest, RefusalsNameTheNoteAndNothingPlays) {
    struct Case {
        const char* value;
        int message;
        const char* note;
    };
    // Each case rewrites a one-chord answer with a note value the player refuses. playPause then
    // shows one Information message, made of the note's place prefix, the catalogue text of the
    // given number and "4", and the timer does not start.
    for (const Case& c :
         {Case{"8", 41, "1小節1拍目の8分音符："}, Case{"3", 42, "1小節1拍目の付点4分音符："}}) {
        presenter.shown.clear();
        testing::writeAnswer(model, {{"0001", {48, 55, 64, 72}}}, 1, 4, c.value);
        enterPiano();
        controller->playPause();
        ASSERT_EQ(presenter.shown.size(), 1u) << c.value;
        EXPECT_EQ(presenter.shown[0].text, c.note + catalogues().messages.text(c.message) + "4");
        EXPECT_EQ(presenter.shown[0].icon, MessageIcon::Information);
        EXPECT_FALSE(controller->playTimer().isActive());
    }
}

TEST_F(PlaybackControllerTest, BarOverrunPaintsTheNoteBeforeTheMessage) {
    testing::writeAnswer(model, {{"0001", {48, 55, 64, 72}}}, 1, 4);
    // A half note in slot 4, the last beat of a 4/4 bar, runs over the bar line. It is painted in
    // kColourFault, and message 53 is shown with its place.
    const int overrun = testing::writeHalfNote(model, 76, 4);
    enterPiano();
    controller->playPause();
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].text, "1小節4拍目の2分音符：" + catalogues().messages.text(53));
    EXPECT_EQ(model.score().note(overrun)->foreColor, kColourFault);
    EXPECT_FALSE(controller->playTimer().isActive());
}

TEST_F(PlaybackControllerTest, TempoSliderLabelAndKeysAgree) {
    writeShortAnswer(model);
    // For 4/4 the default tempo is 120, shown on both the slider and the label.
    controller->setTempoForTimeSignature();
    EXPECT_EQ(controls->tempoSlider()->value(), 120);
    EXPECT_EQ(controls->tempoLabel()->text(), "BPM= 120");

    controls->tempoSlider()->setValue(90);
    EXPECT_EQ(controller->transport().tempo(), 90);
    EXPECT_EQ(controls->tempoLabel()->text(), "BPM= 90");
    // changeTempo adds to the slider value (90 + 10 = 100), and a huge step clamps at kMaxTempo.
    controller->changeTempo(10);
    EXPECT_EQ(controls->tempoSlider()->value(), 100);
    controller->changeTempo(10000);
    EXPECT_EQ(controls->tempoSlider()->value(), kMaxTempo);
    controller->setTempo(100);

    // Releasing the slider asks for focus through the view hook, counted once.
    emit controls->tempoSlider()->sliderReleased();
    EXPECT_EQ(focusRequests, 1);

    enterPiano();
    controller->playPause();
    // After the tempo is set back to 100, the play timer's interval follows playTimerInterval(100,
    // 4).
    EXPECT_EQ(controller->playTimer().interval(), playTimerInterval(100, 4));
}

TEST_F(PlaybackControllerTest, PianoControlsShowOnlyInPianoMode) {
    writeShortAnswer(model);
    // Outside piano mode, sync leaves the piano controls and the on-air label hidden.
    controller->sync();
    EXPECT_FALSE(controls->isVisibleTo(&container));
    EXPECT_FALSE(controller->onAirLabel(0)->isVisibleTo(&container));
    enterPiano();
    EXPECT_TRUE(controls->isVisibleTo(&container));
    EXPECT_TRUE(controller->onAirLabel(0)->isVisibleTo(&container));
    EXPECT_TRUE(controller->playBarLine(0)->isVisibleTo(surface));
    EXPECT_TRUE(controller->playBarHandle(0)->isVisibleTo(surface));

    // Leaving piano mode and calling modeChanged hides the controls and the play-bar handle again.
    modes.selectMode(EditMode::Edit, true);
    controller->modeChanged();
    EXPECT_FALSE(controls->isVisibleTo(&container));
    EXPECT_FALSE(controller->playBarHandle(0)->isVisibleTo(surface));
}

TEST_F(PlaybackControllerTest, ClickingOnAirSwitchesTheScoreWithAPress) {
    writeShortAnswer(model);
    QWidget otherContainer;
    auto* otherSurface = new QWidget(&otherContainer);
    // A second score, index 1, is attached on its own container and surface.
    controller->attachScore(1, otherSurface, &otherContainer, scale);
    enterPiano();
    QLabel* onAir = controller->onAirLabel(1);
    const QRect geometry = onAir->geometry();

    // Clicking score 1's on-air label makes it the active score. InstantSteps counts 16 animation
    // waits, and the label ends at its original geometry, while score 0's label and play bar are
    // hidden.
    QTest::mouseClick(onAir, Qt::LeftButton);
    EXPECT_EQ(controller->transport().activeScore(), 1);
    EXPECT_EQ(steps.steps, 16);
    EXPECT_EQ(onAir->geometry(), geometry);
    EXPECT_FALSE(controller->onAirLabel(0)->isVisibleTo(&container));
    EXPECT_FALSE(controller->playBarLine(0)->isVisibleTo(surface));
    EXPECT_TRUE(controller->playBarLine(1)->isVisibleTo(otherSurface));
}

TEST_F(PlaybackControllerTest, DraggingThePlayBarMovesThePositionAndScrolls) {
    std::vector<testing::AnswerChord> chords = testing::cleanFourBars();
    testing::writeAnswer(model, chords, 4, 4);
    // A 300-pixel view is too narrow for four bars, which makes the scroll bar appear; the drag
    // test needs it.
    model.layoutView(300, false);
    ASSERT_TRUE(model.view().scroll.visible);
    enterPiano();
    PlayBarHandle* handle = controller->playBarHandle(0);

    // Pressing on the handle starts a drag.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_TRUE(controller->transport().isDragging());
    // Beyond the visible part on the right: the right scroll timer runs.
    QTest::mouseMove(handle, QPoint(7 + 400, 7));
    // A move event with the left button held is also sent straight to the handle, carrying the
    // drag beyond the visible right edge.
    QMouseEvent move(QEvent::MouseMove, QPointF(7 + 400, 7), QPointF(7 + 400, 7), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(handle, &move);
    const double x = controller->transport().playBar(0).x1;
    // The position is the one dragPosition gives for the bar's x over 16 slots.
    EXPECT_EQ(controller->transport().clock().position(), dragPosition(x, 16).position);
    // Only the right-hand scroll timer runs, and its interval comes from dragScrollInterval of the
    // scroll bar's large change.
    EXPECT_TRUE(controller->scrollTimer(1).isActive());
    EXPECT_FALSE(controller->scrollTimer(0).isActive());
    EXPECT_EQ(controller->scrollTimer(1).interval(),
              dragScrollInterval(model.view().scroll.largeChange));
    const int value = model.view().scroll.value;
    // Each tick of the scroll timer moves the scroll value by one.
    controller->scrollTimerTick(1);
    EXPECT_EQ(model.view().scroll.value, value + 1);

    // Releasing with the left button plays from there, and the handle hops.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(7, 7), QPointF(7, 7), Qt::LeftButton,
                        Qt::NoButton, {});
    const int stepsBefore = steps.steps;
    // Releasing ends the drag, stops the scroll timer and starts playing, and the handle's hop
    // takes at least five animation waits.
    QCoreApplication::sendEvent(handle, &release);
    EXPECT_FALSE(controller->transport().isDragging());
    EXPECT_FALSE(controller->scrollTimer(1).isActive());
    EXPECT_TRUE(controller->playTimer().isActive());
    EXPECT_GE(steps.steps - stepsBefore, 5);
}

TEST_F(PlaybackControllerTest, WithoutMidiNothingIsSentAndNoErrorShows) {
    // A default MidiPort has no output, so playback runs to its end without sending anything or
    // showing an error.
    MidiPort none;
    makeController(none);
    writeShortAnswer(model);
    enterPiano();
    controller->playPause();
    runTicks(100);
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(PlaybackControllerTest, FailedSendsAreReported) {
    writeShortAnswer(model);
    enterPiano();
    // With the output's send result set to 7, stop() reports a message that includes that result.
    midi.output->setSendResult(7);
    presenter.shown.clear();
    controller->stop();
    ASSERT_FALSE(presenter.shown.empty());
    EXPECT_EQ(presenter.shown[0].text, "midiShortMsg()Error result=7");
}

} // namespace
} // namespace velsora
