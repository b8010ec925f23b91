/*
 * Exercises the choice of MIDI output. A WAV path picks the synthesizer file sink driven by a
 * hand-set clock, chosen volume messages change the rendered loudness, and missing devices or
 * unwritable files turn into warnings instead of outputs. Rendered files are read back and judged
 * by RMS over a time window. Further tests cover voice messages on channel two, matching port
 * names across runs, the environment variable for the WAV path, and the sequencer and sound-card
 * outputs on whatever this machine offers. A test skips where a sequencer device is present but
 * not accessible.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/fixed_texts.h"
#include "core/midi/alsa_midi_output.h"
#include "core/midi/midi_open.h"
#include "core/midi/midi_port.h"
#include "core/midi/midi_voice.h"
#include "core/midi/synth_error.h"
#include "core/midi/synth_midi_output.h"
#include "support/temp_folder.h"
#include "support/wav_reader.h"

namespace velsora {
namespace {

class MidiOpenTest : public testing::TempFolderTest {
protected:
    // Fixed advice lines let tests build the expected open-error text with midiOpenErrorText.
    MidiOpenOptions options() const {
        MidiOpenOptions result;
        result.openErrorAdvice1 = "advice 43";
        result.openErrorAdvice2 = "advice 44";
        return result;
    }
};

TEST_F(MidiOpenTest, WavPathSelectsTheSynthesizerFileSink) {
    MidiOpenOptions wanted = options();
    wanted.wavPath = file("play.wav");
    auto clock = std::make_shared<ManualMidiClock>();
    // The clock decides when each message sounds in the file, so the tests set the time instead of
    // sleeping.
    wanted.wavClock = clock;
    MidiOpenResult opened = openMidiOutput(wanted);
    ASSERT_NE(opened.output, nullptr) << opened.warning;
    EXPECT_EQ(opened.warning, "");

    MidiPort port(std::move(opened.output));
    EXPECT_EQ(port.noteOn(60, 100), std::nullopt);
    // Moving the clock to 0.5 s before the release gives the note half a second of sound to
    // measure.
    clock->set(0.5);
    EXPECT_EQ(port.noteOn(60, 0), std::nullopt);
    EXPECT_EQ(port.close(), std::nullopt);
    const testing::WavData wav = testing::readWav(file("play.wav"));
    ASSERT_EQ(wav.error, "");
    // 0.005 is the same audible threshold that the WAV sink tests use.
    EXPECT_GT(wav.rms(0.0, 0.5), 0.005);
}

TEST_F(MidiOpenTest, ChosenVolumeReachesTheSynthesizer) {
    // Renders one note after the voice messages for the given volume and returns its RMS over the
    // first half second. If the open fails, it records a failure and returns 0.
    auto loudness = [this](const std::string& name, int volume) {
        MidiOpenOptions wanted = options();
        wanted.wavPath = file(name);
        auto clock = std::make_shared<ManualMidiClock>();
        wanted.wavClock = clock;
        MidiOpenResult opened = openMidiOutput(wanted);
        if (opened.output == nullptr) {
            ADD_FAILURE() << opened.warning;
            return 0.0;
        }
        // Program 0 and the chosen volume go out before the note.
        for (MidiShortMessage message : playbackVoiceMessages(0, volume)) {
            EXPECT_EQ(opened.output->sendShortMessage(message), 0);
        }
        opened.output->sendShortMessage(shortMessage(60, 100));
        clock->set(0.5);
        opened.output->sendShortMessage(shortMessage(60, 0));
        opened.output->close();
        return testing::readWav(file(name)).rms(0.0, 0.5);
    };
    const double full = loudness("full.wav", 127);
    const double half = loudness("half.wav", 64);
    EXPECT_GT(full, 0.005);
    // 64 is about half of 127, and the rendered RMS must drop below 60 percent of the full-volume
    // value.
    EXPECT_LT(half, full * 0.6);
    // Volume 0 must render as effectively silent.
    EXPECT_LT(loudness("mute.wav", 0), 0.0001);
}

TEST(MidiVoice, ProgramAndVolumeGoToChannelTwo) {
    const std::vector<MidiShortMessage> messages = playbackVoiceMessages(19, 100);
    // One program change and one volume control message, in that order.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], 0x13C1u);   // program change, organ
    EXPECT_EQ(messages[1], 0x6407B1u); // control 7, volume 100
}

TEST(MidiPortNames, ClientNumbersMayChangeBetweenRuns) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"FLUID Synth (12):Synth input port (12:0) 128:0",
              "FLUID Synth (12):Synth input port (12:0) 129:0", true},
             {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0 14:0",
              true},
             {"USB MIDI:Port 1 20:0", "USB MIDI:Port 2 20:1", false},
             {"", "", false},
             {"Synth", "Synth", true},
         }) {
        // Going by these rows, names that differ only in the trailing client:port number match,
        // any other difference does not, and two empty names do not match.
        EXPECT_EQ(samePortName(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

TEST_F(MidiOpenTest, NothingToPlayOnGivesTheNoDeviceWarning) {
    MidiOpenOptions wanted = options();
    // With sequencer ports off and the sound font missing, there is nothing to play on.
    wanted.useSequencerPorts = false;
    wanted.soundFontPath = file("missing.sf2");
    MidiOpenResult opened = openMidiOutput(wanted);
    EXPECT_EQ(opened.output, nullptr);
    EXPECT_EQ(opened.warning, fixed_texts::kNoMidiDevice);

    // A WAV path does not help without a sound font; the warning stays the no-device text rather
    // than an open error.
    wanted.wavPath = file("out.wav");
    opened = openMidiOutput(wanted);
    EXPECT_EQ(opened.output, nullptr);
    EXPECT_EQ(opened.warning, fixed_texts::kNoMidiDevice);
}

TEST_F(MidiOpenTest, DeviceThatFailsToOpenGivesTheOpenError) {
    MidiOpenOptions wanted = options();
    // The file's folder does not exist, so the expected warning is the open-error text built from
    // the unwritable-file code and the two advice lines.
    wanted.wavPath = file("no/such/folder/out.wav");
    MidiOpenResult opened = openMidiOutput(wanted);
    EXPECT_EQ(opened.output, nullptr);
    EXPECT_EQ(opened.warning, midiOpenErrorText(static_cast<int>(SynthError::wavFileUnwritable),
                                                "advice 43", "advice 44"));
}

TEST_F(MidiOpenTest, DefaultOpenNeverCrashesAndReportsWhenSilent) {
    // Whatever this machine offers (no sequencer, no sound card, or both), the result is either
    // a device or a warning, never both and never neither.
    MidiOpenResult opened = openMidiOutput(options());
    // The output is null exactly when the warning is non-empty.
    EXPECT_NE(opened.output == nullptr, opened.warning.empty());
    if (opened.output != nullptr) {
        // An opened device must close with result 0.
        EXPECT_EQ(opened.output->close(), 0);
    }
}

TEST_F(MidiOpenTest, EnvironmentVariableSelectsTheWavSink) {
    const std::string path = file("env.wav");
    ::setenv(kMidiWavEnvironmentVariable, path.c_str(), 1);
    EXPECT_EQ(midiOpenOptionsFromEnvironment().wavPath, path);
    ::setenv(kMidiWavEnvironmentVariable, "", 1);
    EXPECT_EQ(midiOpenOptionsFromEnvironment().wavPath, "");
    ::unsetenv(kMidiWavEnvironmentVariable);
    MidiOpenOptions base;
    base.wavPath = "kept.wav";
    // With the variable unset, the path in the given base options is kept.
    EXPECT_EQ(midiOpenOptionsFromEnvironment(base).wavPath, "kept.wav");
}

TEST(AlsaMidiOutput, MissingSequencerOrBadPortIsAnErrorNotACrash) {
    auto connected = AlsaMidiOutput::connect();
    // Without the sequencer device node, connecting must fail with a nonzero code.
    if (!std::filesystem::exists("/dev/snd/seq")) {
        ASSERT_FALSE(connected.ok());
        EXPECT_NE(connected.error().code, 0);
        return;
    }
    if (!connected.ok()) {
        GTEST_SKIP() << "sequencer present but not accessible: " << connected.error().message;
    }
    AlsaMidiOutput& output = *connected.value();
    const auto count = static_cast<unsigned>(output.portNames().size());
    // Valid port indices run from 0 to count - 1, so count and any index beyond it must give a
    // nonzero result.
    EXPECT_NE(output.openPort(count), 0);
    EXPECT_NE(output.openPort(count + 1000), 0);
}

TEST(AlsaMidiOutput, ThroughPortIsRecognised) {
    struct Case {
        const char* name;
        bool through;
    };
    const Case cases[] = {
        {"Midi Through:Midi Through Port-0 14:0", true},
        {"FLUID Synth (1234):Synth input port (1234:0) 128:0", false},
        {"USB MIDI Interface:USB MIDI Interface MIDI 1 20:0", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Only the Midi Through port counts; synthesizer ports, hardware ports and an empty name
        // do not.
        EXPECT_EQ(isThroughPort(c.name), c.through) << c.name;
    }
}

TEST(SynthMidiOutput, OpensOnASoundCardOrReportsThatNoneStarted) {
    auto missing = SynthMidiOutput::open("/nonexistent/font.sf2");
    ASSERT_FALSE(missing.ok());
    // A missing font is reported with the sound-font-missing code.
    EXPECT_EQ(missing.error().code, static_cast<int>(SynthError::soundFontMissing));

    auto opened = SynthMidiOutput::open(kDefaultSoundFontPath);
    // The default font either opens or fails only for lack of an audio driver, so the test passes
    // on machines without a sound card.
    if (opened.ok()) {
        EXPECT_EQ(opened.value()->close(), 0);
    } else {
        EXPECT_EQ(opened.error().code, static_cast<int>(SynthError::noAudioDriver))
            << opened.error().message;
    }
}

} // namespace
} // namespace velsora
