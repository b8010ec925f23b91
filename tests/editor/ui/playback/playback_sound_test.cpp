/*
 * Plays a four-chord answer through the built-in synthesizer into a WAV file and checks what was
 * rendered. The manual clock is advanced by one timer interval before each call to playTimerTick,
 * so the rendered audio time follows the ticks exactly. The test then counts the ticks until
 * playback stops, closes the port so the file can be read, and measures loudness: it should be
 * silent before the first chord and audible in each chord's window.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "answer_fixture.h"
#include "core/midi/midi_clock.h"
#include "core/midi/midi_open.h"
#include "editor/ui/playback/playback_controller.h"
#include "feedback_test_support.h"
#include "support/temp_folder.h"
#include "support/wav_reader.h"

namespace velsora {
namespace {

// Well above the noise floor of silence, well below a sounding chord.
constexpr double kAudibleRms = 0.005;

// The built-in synthesizer renders a played answer into a WAV file whose time follows the play
// timer's ticks.
TEST(PlaybackSound, TheBuiltInSynthesizerRendersThePlayedAnswer) {
    const testing::TempFolder folder;
    const std::string path = folder.file("played.wav");
    auto clock = std::make_shared<ManualMidiClock>();
    MidiOpenOptions options;
    options.wavPath = path;
    options.wavClock = clock;
    // The WAV path and the manual clock make the synthesizer write its sound to a file whose time
    // moves only when the test advances the clock.
    MidiOpenResult opened = openMidiOutput(options);
    if (!opened.output) {
        GTEST_SKIP() << "no synthesizer: " << opened.warning;
    }
    MidiPort port(std::move(opened.output));

    ScoreModel model;
    testing::writeAnswer(model,
                         {{"0001", {48, 55, 64, 72}},
                          {"0003", {53, 57, 65, 72}},
                          {"0004", {55, 59, 62, 67}},
                          {"0001", {48, 60, 64, 67}}},
                         1, 4);
    EditModes modes;
    testing::RecordingPresenter presenter;
    testing::InstantSteps steps;
    PlaybackController controller(
        model, modes, port, presenter,
        [](int number) { return testing::catalogues().messages.text(number); }, steps, {});
    modes.selectMode(EditMode::Piano, true);
    controller.enterPianoMode();
    controller.toHead();
    controller.playPause();
    ASSERT_TRUE(controller.playTimer().isActive());
    // The interval is in milliseconds. The clock moves by exactly this many seconds per tick, so
    // each tick renders one interval of audio.
    const double tickSeconds = controller.playTimer().interval() / 1000.0;
    int ticks = 0;
    // The cap of 1000 ends the loop even if playback never stops; the expected count is 40.
    while (controller.playTimer().isActive() && ticks < 1000) {
        // Advancing before the tick makes notes sent during the tick land at the time they belong
        // to.
        clock->advance(tickSeconds);
        controller.playTimerTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 40);
    EXPECT_FALSE(port.close().has_value());
    EXPECT_TRUE(presenter.shown.empty());

    const testing::WavData wav = testing::readWav(path);
    ASSERT_EQ(wav.error, "");
    // The first chord strikes at the eighth tick; the last is released at the fortieth.
    const double first = 8 * tickSeconds;
    const double end = 40 * tickSeconds;
    EXPECT_LT(wav.rms(0.0, first - 0.05), kAudibleRms);
    for (int chord = 0; chord < 4; ++chord) {
        // Each chord gets its own 8-tick window. Chord 2 starts at (8 + 2·8)·tickSeconds = 24
        // ticks and is measured from 0.05 s after that until tick 32.
        const double from = first + chord * 8 * tickSeconds;
        EXPECT_GT(wav.rms(from + 0.05, from + 8 * tickSeconds), kAudibleRms) << chord;
    }
    EXPECT_GE(wav.seconds(), end);
    std::filesystem::remove(path);
}

} // namespace
} // namespace velsora
