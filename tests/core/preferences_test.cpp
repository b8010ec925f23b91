/*
 * Tests the text form of Preferences. encodePreferences and decodePreferences must round-trip
 * every MIDI output choice. Decoding drops any line it cannot use and keeps that field's default.
 * Encoding fails on values holding a line break. The file tests use a temporary folder:
 * savePreferences must create missing folders, and loadPreferences must give defaults for an
 * absent file but fail on a folder or an oversized file. A refused save must leave the earlier
 * file intact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/preferences.h"
#include "support/temp_folder.h"

namespace velsora {
namespace {

using testing::TempFolderTest;

// Every value differs from the defaults and includes non-ASCII text and a space in the path, so a
// round trip that loses any field shows up.
Preferences chosen() {
    Preferences p;
    p.scoreZoomPercent = 150;
    p.midiOutput = MidiOutputChoice::AlsaPort;
    p.alsaPort = "FLUID Synth (1234):Synth input port (1234:0) 128:0";
    p.wavPath = "/home/student/録音 1.wav";
    p.instrument = 19;
    p.volume = 64;
    return p;
}

TEST(Preferences, EncodedTextReadsBackTheSame) {
    for (MidiOutputChoice choice : {MidiOutputChoice::Automatic, MidiOutputChoice::Synthesizer,
                                    MidiOutputChoice::AlsaPort, MidiOutputChoice::WavFile}) {
        Preferences p = chosen();
        p.midiOutput = choice;
        // This is true for one choice only, so both values of the zoom-fit flag go through the
        // round trip.
        p.scoreZoomFit = choice == MidiOutputChoice::Synthesizer;
        auto text = encodePreferences(p);
        ASSERT_TRUE(text.ok());
        EXPECT_EQ(decodePreferences(*text), p);
    }
}

TEST(Preferences, BadLinesKeepTheDefaults) {
    const Preferences defaults;
    // Each text is decoded alone. Out-of-range or unparseable values, unknown keys, unknown output
    // names, a line without "=" and a line starting with "#" must each leave every field at its
    // default.
    for (const char* text : {
             "",
             "zoom=110", // not one of the offered steps
             "zoom=abc",
             "zoom-fit=1",
             "instrument=128",
             "instrument=-1",
             "volume=200",
             "volume=12x",
             "midi-output=speaker",
             "no equals sign",
             "# zoom=150",
             "colour=blue",
         }) {
        EXPECT_EQ(decodePreferences(text), defaults) << text;
    }
}

TEST(Preferences, LinesMayCarrySpacesAndWindowsLineEnds) {
    // Spaces and tabs around key and value and a trailing carriage return are stripped, and the
    // unknown key is passed over without spoiling the lines around it.
    const Preferences p = decodePreferences("zoom = 75\r\nvolume=\t90 \r\nunknown=1\n");
    EXPECT_EQ(p.scoreZoomPercent, 75);
    EXPECT_EQ(p.volume, 90);
}

TEST(Preferences, PathWithALineBreakIsRefused) {
    Preferences p;
    // Written as is, the break would cut the path short and leave "zoom=200" as a line of its own.
    p.wavPath = "/tmp/a\nzoom=200";
    EXPECT_FALSE(encodePreferences(p).ok());
}

class PreferencesFileTest : public TempFolderTest {};

TEST_F(PreferencesFileTest, SavedFileLoadsBackAndCreatesItsFolder) {
    const std::string path = file("config/velsora/preferences.conf");
    ASSERT_TRUE(savePreferences(path, chosen()).ok());
    auto loaded = loadPreferences(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(*loaded, chosen());
}

TEST_F(PreferencesFileTest, MissingFileGivesTheDefaults) {
    auto loaded = loadPreferences(file("absent.conf"));
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(*loaded, Preferences{});
}

TEST_F(PreferencesFileTest, FolderOrHugeFileIsRefused) {
    std::filesystem::create_directory(file("folder.conf"));
    EXPECT_FALSE(loadPreferences(file("folder.conf")).ok());

    // The file is 100 KiB of '#' characters, and such lines alone decode to the defaults, so the
    // failure has to come from the size.
    std::ofstream(file("huge.conf")) << std::string(100 * 1024, '#');
    EXPECT_FALSE(loadPreferences(file("huge.conf")).ok());
}

TEST_F(PreferencesFileTest, RefusedSaveKeepsThePreviousFile) {
    const std::string path = file("preferences.conf");
    ASSERT_TRUE(savePreferences(path, chosen()).ok());
    Preferences bad = chosen();
    bad.alsaPort = "a\nb";
    // The failed save must neither replace nor truncate the file saved just before it.
    EXPECT_FALSE(savePreferences(path, bad).ok());
    EXPECT_EQ(*loadPreferences(path), chosen());
}

} // namespace
} // namespace velsora
