/*
 * Tests writeMidiFile by parsing its bytes with the separate reader from midi_reader.h. A score's
 * schedule gives, for each slot, four pitches struck and four released, with 0 meaning none. The
 * release list has one more slot than the strike list, so the last slot only ends notes.
 */
#include <gtest/gtest.h>

#include "midi_reader.h"
#include "print/midi_file_writer.h"

namespace velsora {
namespace {

TEST(MidiFileWriterTest, OneTrackPerVoiceWithPlaybackVelocitiesAndTempo) {
    MidiScore score;
    score.tempo = 105;
    score.beatsPerBar = 3;
    score.beatUnit = 4;
    // Two full chords, then the soprano holds while the others rest.
    score.schedule.strikes = {{48, 55, 64, 72}, {43, 55, 62, 71}, {0, 0, 0, 71}};
    score.schedule.releases = {{0, 0, 0, 0}, {48, 0, 64, 72}, {43, 55, 62, 0}, {0, 0, 0, 71}};
    const auto midi = testing::readMidi(writeMidiFile(score));
    ASSERT_TRUE(midi.has_value());
    EXPECT_EQ(midi->format, 1);
    // Tracks 1 to 4 carry the voices, as the later checks show, which makes five tracks in all.
    EXPECT_EQ(midi->trackCount, 5);
    EXPECT_EQ(midi->division, kMidiTicksPerQuarter);
    // Tempo 105 gives 60000000 / 105 = 571428 microseconds per quarter after integer division.
    EXPECT_EQ(midi->microsPerQuarter, 60000000u / 105);
    // Nine non-zero strikes: four, then four, then one.
    ASSERT_EQ(midi->noteOns.size(), 9u);
    // Track 1 is the soprano, struck at every slot it covers, track 4 the bass.
    int sopranoStrikes = 0;
    for (const auto& on : midi->noteOns) {
        if (on.track == 1) {
            ++sopranoStrikes;
            EXPECT_EQ(on.velocity, 107);
        }
        if (on.track == 4) {
            EXPECT_EQ(on.velocity, 92);
        }
        if (on.track == 2 || on.track == 3) {
            EXPECT_EQ(on.velocity, 87);
        }
        EXPECT_EQ(on.tick % kMidiTicksPerQuarter, 0u);
    }
    // The soprano is struck at 72, 71 and 71, because a pitch in the strike list is struck again
    // even when it repeats.
    EXPECT_EQ(sopranoStrikes, 3);
    for (int track = 1; track <= 4; ++track) {
        EXPECT_EQ(midi->programs[static_cast<std::size_t>(track)], 0) << track;
    }
    // Every note that starts also ends.
    int offs = 0;
    for (int count : midi->noteOffs) {
        offs += count;
    }
    // Nine note-offs match the nine strikes, counted over all tracks.
    EXPECT_EQ(offs, 9);
}

TEST(MidiFileWriterTest, SlotsLastOneBeatUnit) {
    MidiScore score;
    score.beatUnit = 8;
    score.beatsPerBar = 6;
    score.schedule.strikes = {{0, 0, 0, 60}, {0, 0, 0, 62}};
    score.schedule.releases = {{0, 0, 0, 0}, {0, 0, 0, 60}, {0, 0, 0, 62}};
    const auto midi = testing::readMidi(writeMidiFile(score));
    ASSERT_TRUE(midi.has_value());
    ASSERT_EQ(midi->noteOns.size(), 2u);
    // With beat unit 8 a slot is an eighth, so the second slot starts half a quarter in.
    EXPECT_EQ(midi->noteOns[1].tick, static_cast<std::uint32_t>(kMidiTicksPerQuarter / 2));
}

} // namespace
} // namespace velsora
