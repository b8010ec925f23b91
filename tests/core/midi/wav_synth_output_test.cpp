/*
 * Tests the WAV synthesizer sink by rendering notes at hand-set clock times and reading the file
 * back. The checks cover length and channel layout, sound in the note windows, silence after the
 * release tail, and the timing of each message. They also cover determinism, the shortening of
 * idle gaps, partial files read during writing, and error codes for bad messages and failed opens.
 * The fixture opens the sink with the default sound font and a shared manual clock; each test
 * moves the clock before each message. The file ends the configured tail of seconds after the
 * clock's time at close.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

#include "core/midi/midi_open.h"
#include "core/midi/midi_port.h"
#include "core/midi/synth_error.h"
#include "core/midi/wav_synth_output.h"
#include "support/temp_folder.h"
#include "support/wav_reader.h"

namespace velsora {
namespace {

// A note at velocity 100 measures about 0.045 RMS in its first half second; the threshold keeps
// a wide margin while still telling sound from silence.
constexpr double kAudibleRms = 0.005;
// At most one step of the 16-bit output.
constexpr double kSilentPeak = 1.0 / 32768.0;

class WavSynthOutputTest : public testing::TempFolderTest {
protected:
    std::unique_ptr<WavSynthOutput> open(const std::string& name, double tailSeconds = 1.5) {
        WavSinkOptions options;
        options.path = file(name);
        options.soundFontPath = kDefaultSoundFontPath;
        options.clock = clock;
        options.tailSeconds = tailSeconds;
        auto output = WavSynthOutput::open(options);
        // On failure the error is reported and nullptr is returned, so callers assert non-null
        // before use.
        EXPECT_TRUE(output.ok()) << (output.ok() ? "" : output.error().message);
        return output.ok() ? std::move(output).value() : nullptr;
    }

    // Middle C from 0 to 0.5 s, closed at 0.5 s, so the file ends 2 s after the start.
    std::string renderOneNote(const std::string& name) {
        auto output = open(name);
        if (output == nullptr) {
            return {};
        }
        clock->set(0.0);
        EXPECT_EQ(output->sendShortMessage(shortMessage(60, 100)), 0);
        clock->set(0.5);
        EXPECT_EQ(output->sendShortMessage(shortMessage(60, 0)), 0);
        EXPECT_EQ(output->close(), 0);
        return file(name);
    }

    std::shared_ptr<ManualMidiClock> clock = std::make_shared<ManualMidiClock>();
};

TEST_F(WavSynthOutputTest, NoteSoundsUntilItsReleaseAndSilenceFollows) {
    const testing::WavData wav = testing::readWav(renderOneNote("one.wav"));
    ASSERT_EQ(wav.error, "");
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100);
    // Two seconds at 44100 frames per second: 0.5 s of note plus 1.5 s of tail.
    EXPECT_EQ(wav.frames(), 88200u);

    EXPECT_GT(wav.rms(0.0, 0.5), kAudibleRms);
    // The last tenth of a second before the release still sounds, so the note was held rather than
    // fading early.
    EXPECT_GT(wav.rms(0.4, 0.5), kAudibleRms);
    // Velocity 0 starts the release: the sound decays instead of holding.
    EXPECT_LT(wav.rms(0.8, 0.9), wav.rms(0.4, 0.5) / 10);
    EXPECT_LE(wav.peak(1.5, 2.0), kSilentPeak);
    // The peak stays well below full scale, so the rendering does not clip.
    EXPECT_LT(wav.peak(0.0, 2.0), 0.9);
}

TEST_F(WavSynthOutputTest, SoxSeesTheSameRendering) {
    if (std::system("command -v sox >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "sox is not installed";
    }
    const std::string path = renderOneNote("sox.wav");
    ASSERT_FALSE(path.empty());
    // sox writes its stat report to stderr, hence the redirect; the path is quoted for the shell.
    FILE* pipe = ::popen(("sox '" + path + "' -n stat 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string report;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        report += buffer;
    }
    ASSERT_EQ(::pclose(pipe), 0) << report;

    std::smatch match;
    ASSERT_TRUE(std::regex_search(report, match, std::regex(R"(Length \(seconds\):\s+([0-9.]+))")))
        << report;
    // sox must report the same two-second length.
    EXPECT_DOUBLE_EQ(std::stod(match[1]), 2.0);
    ASSERT_TRUE(std::regex_search(report, match, std::regex(R"(RMS\s+amplitude:\s+([0-9.]+))")))
        << report;
    // sox's RMS covers the whole file, mostly release and silence, so only a quarter of the
    // note-window threshold is required.
    EXPECT_GT(std::stod(match[1]), kAudibleRms / 4);
}

TEST_F(WavSynthOutputTest, EachMessageSoundsAtTheClocksTime) {
    auto output = open("timed.wav", 1.0);
    ASSERT_NE(output, nullptr);
    // A short phrase: C, E, G, each held 0.4 s, starting at 1.0 s.
    const int notes[] = {60, 64, 67};
    for (int i = 0; i < 3; ++i) {
        // Notes start at 1.0, 1.5 and 2.0 s and end 0.4 s later, the last at 2.4 s.
        clock->set(1.0 + 0.5 * i);
        output->sendShortMessage(shortMessage(notes[i], 100));
        clock->advance(0.4);
        output->sendShortMessage(shortMessage(notes[i], 0));
    }
    ASSERT_EQ(output->close(), 0);

    const testing::WavData wav = testing::readWav(file("timed.wav"));
    ASSERT_EQ(wav.error, "");
    // The length is the last message time plus the 1.0 s tail: 2.4 + 1.0.
    EXPECT_DOUBLE_EQ(wav.seconds(), 2.4 + 1.0);
    // Nothing sounds before the first message, so the first second holds exact zeros.
    EXPECT_EQ(wav.peak(0.0, 0.999), 0.0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(wav.rms(1.0 + 0.5 * i, 1.4 + 0.5 * i), kAudibleRms);
    }
}

TEST_F(WavSynthOutputTest, RenderingIsDeterministic) {
    const std::string first = renderOneNote("a.wav");
    const std::string second = renderOneNote("b.wav");
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Guards against two failed renders comparing equal as empty files.
    ASSERT_FALSE(bytes(first).empty());
    EXPECT_EQ(bytes(first), bytes(second));
}

TEST_F(WavSynthOutputTest, LongSilenceIsShortened) {
    auto output = open("gap.wav", 1.0);
    ASSERT_NE(output, nullptr);
    output->sendShortMessage(shortMessage(60, 100));
    clock->set(0.2);
    output->sendShortMessage(shortMessage(60, 0));
    // An hour with the program idle must not turn into an hour of silence in the file.
    clock->set(3600.0);
    output->sendShortMessage(shortMessage(67, 100));
    // The point in the file where the second note lands, in seconds of audio rather than clock
    // time.
    const double secondNoteAt = output->writtenSeconds();
    clock->set(3600.3);
    output->sendShortMessage(shortMessage(67, 0));
    ASSERT_EQ(output->close(), 0);

    const testing::WavData wav = testing::readWav(file("gap.wav"));
    ASSERT_EQ(wav.error, "");
    // The hour-long gap shrinks to under five seconds of audio.
    EXPECT_LT(secondNoteAt, 5.0);
    // After the gap, file time follows the clock again: 0.3 s of note plus the 1.0 s tail.
    EXPECT_DOUBLE_EQ(wav.seconds(), secondNoteAt + 0.3 + 1.0);
    // The half second before the second note is silent, so the first note's release ended within
    // the shortened gap.
    EXPECT_LE(wav.peak(secondNoteAt - 0.5, secondNoteAt), kSilentPeak);
    EXPECT_GT(wav.rms(secondNoteAt, secondNoteAt + 0.3), kAudibleRms);
}

TEST_F(WavSynthOutputTest, CatchUpKeepsTheFileInPaceWithoutMessages) {
    auto output = open("pace.wav");
    ASSERT_NE(output, nullptr);
    output->sendShortMessage(shortMessage(60, 100));
    clock->set(0.75);
    // catchUp renders audio up to the clock's time without any message.
    EXPECT_EQ(output->catchUp(), 0);
    EXPECT_DOUBLE_EQ(output->writtenSeconds(), 0.75);

    // Another program reads what was played so far while the file is still being written.
    const testing::WavData partial = testing::readWav(file("pace.wav"));
    ASSERT_EQ(partial.error, "");
    // The partial file reads as exactly the 0.75 s rendered so far while the sink is still open.
    EXPECT_DOUBLE_EQ(partial.seconds(), 0.75);
    EXPECT_GT(partial.rms(0.0, 0.75), kAudibleRms);
}

TEST_F(WavSynthOutputTest, AllNotesOffSilencesHeldNotes) {
    auto output = open("stop.wav", 1.5);
    ASSERT_NE(output, nullptr);
    MidiPort port(std::move(output));
    for (int note : {48, 55, 64, 72}) {
        EXPECT_EQ(port.noteOn(note, 100), std::nullopt);
    }
    clock->set(0.5);
    // Releasing all four notes at 0.5 s must leave the last half second of the 2 s file silent.
    EXPECT_TRUE(port.allNotesOff().empty());
    EXPECT_EQ(port.close(), std::nullopt);

    const testing::WavData wav = testing::readWav(file("stop.wav"));
    ASSERT_EQ(wav.error, "");
    EXPECT_GT(wav.rms(0.0, 0.5), kAudibleRms);
    EXPECT_LE(wav.peak(1.5, 2.0), kSilentPeak);
}

TEST_F(WavSynthOutputTest, ClosedOutputIgnoresMessages) {
    // A zero tail and no messages give a file with no audio frames.
    auto output = open("closed.wav", 0.0);
    ASSERT_NE(output, nullptr);
    ASSERT_EQ(output->close(), 0);
    // A send after close is ignored and reports success, and a second close also returns 0.
    EXPECT_EQ(output->sendShortMessage(shortMessage(60, 100)), 0);
    EXPECT_EQ(output->close(), 0);
    EXPECT_EQ(testing::readWav(file("closed.wav")).frames(), 0u);
}

TEST_F(WavSynthOutputTest, MalformedMessageIsRejected) {
    auto output = open("bad.wav");
    ASSERT_NE(output, nullptr);
    // Note 200 does not fit a data byte.
    EXPECT_EQ(output->sendShortMessage(shortMessage(200, 0)),
              static_cast<int>(SynthError::invalidMessage));
    // The rejected message does not stop later valid ones.
    EXPECT_EQ(output->sendShortMessage(shortMessage(60, 100)), 0);
}

TEST_F(WavSynthOutputTest, OpenFailuresCarryTheirCause) {
    {
        // The scope ensures the fake font is flushed and closed before the sink tries to read it.
        std::ofstream notAFont(file("fake.sf2"));
        notAFont << "not a sound font";
    }
    struct Case {
        const char* what;
        std::string path;
        std::string soundFont;
        SynthError expected;
    };
    const Case cases[] = {
        {"missing sound font", file("out.wav"), file("missing.sf2"), SynthError::soundFontMissing},
        {"broken sound font", file("out.wav"), file("fake.sf2"), SynthError::soundFontUnreadable},
        {"folder missing", file("no/such/dir/out.wav"), kDefaultSoundFontPath,
         SynthError::wavFileUnwritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavSinkOptions options;
        options.path = c.path;
        options.soundFontPath = c.soundFont;
        auto output = WavSynthOutput::open(options);
        ASSERT_FALSE(output.ok());
        // Each cause maps to its own error code, and the message is not empty.
        EXPECT_EQ(output.error().code, static_cast<int>(c.expected));
        EXPECT_FALSE(output.error().message.empty());
    }
}

} // namespace
} // namespace velsora
