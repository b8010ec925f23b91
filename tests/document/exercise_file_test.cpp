/*
 * Tests the binary exercise file codec and its file writer. encodeExerciseFile lays out a
 * length-prefixed tag and a format version, then the exercise header, then the note records, as
 * little-endian 16-bit integers and length-prefixed strings. decodeExerciseFile must read back
 * exactly what was written and refuse anything else with both an error code and a message. The
 * tests cover the byte layout, exact round trips, the tag and version checks, and bounds on header
 * values and record counts. They also cover damaged, truncated and random input, and that
 * writeExerciseFile replaces a file whole or leaves it alone.
 */
#include "document/exercise_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>

#include "core/binary_io.h"
#include "document/file_error_numbers.h"
#include "document/load_report.h"
#include "exercise_fixture.h"

namespace velsora {
namespace {

using testing::sampleExercise;
using testing::TempFolder;

// 2 length bytes, the 9-byte tag and a 2-byte format version.
constexpr std::size_t kFileHeaderSize = 13;
// Size of the exercise header when every string in it is empty, each string taking only its 2
// length bytes.
constexpr std::size_t kEmptyHeaderSize = 40;
// Size of one default note record whose strings are all empty.
constexpr std::size_t kEmptyRecordSize = 64;

// The minimal valid header the layout tests start from: all strings empty.
ExerciseFileContent emptyStrings() {
    // One bar of 4/4 passes the decoder's header checks, which zero counts would fail.
    ExerciseFileContent content;
    content.header.barCount = 1;
    content.header.beatsPerBar = 4;
    content.header.beatUnit = 4;
    return content;
}

std::vector<std::uint8_t> encode(const ExerciseFileContent& content) {
    auto bytes = encodeExerciseFile(content);
    EXPECT_TRUE(bytes.ok());
    // A failed encode is already a test failure here. The empty vector it returns is refused by
    // the decoder as a foreign file, so no test passes by accident.
    return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
}

std::int16_t int16At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // Reads a little-endian 16-bit value. The cast makes 0xFFFF come out as -1.
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Writes a little-endian 16-bit value, low byte first.
void putInt16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

TEST(ExerciseFile, LayoutWithEmptyStrings) {
    auto content = emptyStrings();
    content.header.barCount = 3;
    content.header.validChordCount = 12;
    content.header.halfCadence = 5;
    content.header.saveCount = 7;
    content.header.requiredChordCount = 2;
    content.header.isBassExercise = true;
    content.header.isMinor = true;
    content.header.keySignature = -3;
    content.header.beatsPerBar = 3;
    content.header.beatUnit = 8;
    content.noteRecords.push_back(NoteRecord{});
    auto bytes = encode(content);

    ASSERT_EQ(bytes.size(), kFileHeaderSize + kEmptyHeaderSize + kEmptyRecordSize);
    // The tag is a 2-byte length of 9 followed by its characters, and the format version 1 follows
    // at offset 11.
    const std::uint8_t tag[] = {0x09, 0x00, 'D', 'u', 'z', 'e', 'z', 'a', 'd', 'a', 'd'};
    EXPECT_TRUE(std::equal(std::begin(tag), std::end(tag), bytes.begin()));
    EXPECT_EQ(int16At(bytes, 11), 1); // FormatVersion

    // Exercise header offsets with empty strings, each string taking its two length bytes.
    const std::size_t h = kFileHeaderSize;
    EXPECT_EQ(int16At(bytes, h + 0), 3);   // BarCount
    EXPECT_EQ(int16At(bytes, h + 2), 12);  // ValidChordCount
    EXPECT_EQ(int16At(bytes, h + 10), 5);  // HalfCadence
    EXPECT_EQ(int16At(bytes, h + 12), 7);  // SaveCount
    EXPECT_EQ(int16At(bytes, h + 14), 2);  // RequiredChordCount
    // True is stored as -1 and false as 0.
    EXPECT_EQ(int16At(bytes, h + 16), -1); // IsBassExercise
    EXPECT_EQ(int16At(bytes, h + 18), 0);  // IsPractice
    EXPECT_EQ(int16At(bytes, h + 20), -1); // IsMinor
    EXPECT_EQ(int16At(bytes, h + 22), -3); // KeySignature
    EXPECT_EQ(int16At(bytes, h + 36), 3);  // BeatsPerBar
    EXPECT_EQ(int16At(bytes, h + 38), 8);  // BeatUnit

    // A default record is visible: the Boolean sits 4 bytes before the end (then Width).
    const std::size_t r = h + kEmptyHeaderSize;
    // A default NoteRecord has that Boolean set, so it reads as -1.
    EXPECT_EQ(int16At(bytes, r + kEmptyRecordSize - 6), -1);
}

TEST(ExerciseFile, RoundTripIsExact) {
    const auto content = sampleExercise();
    auto bytes = encode(content);
    auto decoded = decodeExerciseFile(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(*decoded, content);
    // Re-encoding the decoded content gives the same bytes, so neither direction alters anything.
    EXPECT_EQ(encode(*decoded), bytes);
}

TEST(ExerciseFile, HeaderOnlyFileHasNoRecords) {
    auto content = sampleExercise();
    content.noteRecords.clear();
    auto decoded = decodeExerciseFile(encode(content));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    // A file that ends right after the exercise header decodes to no records and the same header.
    EXPECT_TRUE(decoded->noteRecords.empty());
    EXPECT_EQ(decoded->header, content.header);
}

TEST(ExerciseFile, TagAndVersionAreCheckedBeforeTheExerciseHeader) {
    auto valid = encode(sampleExercise());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int code;
    };
    // Builds a file with another tag but the valid bytes from offset 11 on, so only the tag
    // differs.
    auto withTag = [&](std::string_view tag) {
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(tag.size()), 0};
        bytes.insert(bytes.end(), tag.begin(), tag.end());
        bytes.insert(bytes.end(), valid.begin() + 11, valid.end());
        return bytes;
    };
    // Keeps the first keep bytes of the valid file and overwrites the version at offset 11. keep =
    // 13 cuts the file right after the version.
    auto withVersion = [&](std::int16_t version, std::size_t keep) {
        std::vector<std::uint8_t> bytes(valid.begin(), valid.begin() + keep);
        putInt16(bytes, 11, version);
        return bytes;
    };
    // The tag must match exactly, case included, and input too short to hold it is a foreign file.
    // The right tag with no version after it reads past the end. A version of 0 or less is the old
    // format, judged before the header is read.
    const Case cases[] = {
        {"other tag", withTag("harmonics"), kReportNotExerciseFile},
        {"lower case", withTag("duzezadad"), kReportNotExerciseFile},
        {"longer tag", withTag("Duzezadad!"), kReportNotExerciseFile},
        {"empty file", {}, kReportNotExerciseFile},
        {"one byte", {0x09}, kReportNotExerciseFile},
        {"tag only", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 11),
         kErrorInputPastEnd},
        {"version 0", withVersion(0, valid.size()), kReportOldFormat},
        {"version -1", withVersion(-1, valid.size()), kReportOldFormat},
        // An old file is reported as such even when its header would not be readable.
        {"version 0, no header", withVersion(0, 13), kReportOldFormat},
    };
    for (const auto& c : cases) {
        auto decoded = decodeExerciseFile(c.bytes);
        ASSERT_FALSE(decoded.ok()) << c.name;
        EXPECT_EQ(decoded.error().code, c.code) << c.name << ": " << decoded.error().message;
        // Each refusal carries a message for the user as well as a code.
        EXPECT_FALSE(decoded.error().message.empty()) << c.name;
    }
}

TEST(ExerciseFile, AbsurdHeaderValuesAreRejected) {
    struct Case {
        std::int16_t barCount, beatsPerBar, beatUnit, keySignature;
        bool accepted;
    };
    // Bars times beats per bar must stay within the slot limit: 16×20 and 320×1 give 320 slots and
    // pass, while 17×20 gives 340 and fails. Counts must be positive, and beat units 1 and 4 pass
    // while 0, 3, 16 and -4 fail. The key signature must lie from -7 to 7.
    const Case cases[] = {
        {2, 4, 4, 0, true},        {16, 20, 4, 7, true}, {320, 1, 1, -7, true},
        {17, 20, 4, 0, false},     {0, 4, 4, 0, false},  {-2, 4, 4, 0, false},
        {2, 0, 4, 0, false},       {2, -4, 4, 0, false}, {32767, 32767, 4, 0, false},
        {-32768, -1, 4, 0, false}, {2, 4, 3, 0, false},  {2, 4, 0, 0, false},
        {2, 4, 16, 0, false},      {2, 4, -4, 0, false}, {2, 4, 4, 8, false},
        {2, 4, 4, -8, false},
    };
    for (const auto& c : cases) {
        auto content = sampleExercise();
        content.header.barCount = c.barCount;
        content.header.beatsPerBar = c.beatsPerBar;
        content.header.beatUnit = c.beatUnit;
        content.header.keySignature = c.keySignature;
        // The encoder writes these values without complaint, so each refusal comes from the
        // decoder.
        auto decoded = decodeExerciseFile(encode(content));
        const std::string what = std::to_string(c.barCount) + " bars of " +
                                 std::to_string(c.beatsPerBar) + "/" + std::to_string(c.beatUnit) +
                                 ", key " + std::to_string(c.keySignature);
        EXPECT_EQ(decoded.ok(), c.accepted) << what;
        if (!decoded.ok()) {
            EXPECT_EQ(decoded.error().code, kErrorInvalidFileFormat) << what;
        }
    }
}

// The format has no record count, so the header's slots bound it: more records than a score of
// that size can hold, or than one slot can hold, are refused before they reach the score.
TEST(ExerciseFile, MoreRecordsThanTheSlotsCanHoldAreRefused) {
    auto content = sampleExercise();
    content.header.barCount = 1;
    content.header.beatsPerBar = 2;
    // One bar of 2 beats gives 2 slots, so the cap is twice the per-slot limit.
    const std::size_t cap = maxNoteRecords(content.header);
    ASSERT_EQ(cap, 2u * kMaxRecordsPerSlot);
    // Chord boxes, so that every count is a file that ends as a whole one does.
    NoteRecord record = content.noteRecords.back();
    ASSERT_EQ(record.labelType, LabelType::ChordBox);
    const auto fill = [&](std::size_t count) {
        content.noteRecords.clear();
        for (std::size_t i = 0; i < count; ++i) {
            // Alternating between slots 1 and 2 spreads the records evenly, so only the total can
            // exceed a limit.
            record.absTime = static_cast<std::int16_t>(1 + i % 2);
            content.noteRecords.push_back(record);
        }
    };
    fill(cap);
    auto atCap = decodeExerciseFile(encode(content));
    ASSERT_TRUE(atCap.ok()) << atCap.error().message;
    EXPECT_EQ(atCap->noteRecords.size(), cap);

    fill(cap + 1);
    auto beyond = decodeExerciseFile(encode(content));
    ASSERT_FALSE(beyond.ok());
    EXPECT_EQ(beyond.error().code, kErrorInvalidFileFormat);
    // The message states the cap that was exceeded.
    EXPECT_NE(beyond.error().message.find(std::to_string(cap)), std::string::npos)
        << beyond.error().message;

    // As many records as the score holds, but all in one slot.
    fill(kMaxRecordsPerSlot + 1);
    for (NoteRecord& each : content.noteRecords) {
        each.absTime = 2;
    }
    auto crowded = decodeExerciseFile(encode(content));
    ASSERT_FALSE(crowded.ok());
    EXPECT_EQ(crowded.error().code, kErrorInvalidFileFormat);
    EXPECT_NE(crowded.error().message.find("拍 2 "), std::string::npos) << crowded.error().message;
}

TEST(ExerciseFile, DamagedDataIsAnErrorAndNothingPartial) {
    const auto valid = encode(sampleExercise());
    // The header encoded with no records gives the offset where records begin in the full file.
    auto header = encodeExerciseFile(ExerciseFileContent{{}, sampleExercise().header, {}});
    ASSERT_TRUE(header.ok());
    const std::size_t recordsStart = header->size();

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int code;
    };
    std::vector<Case> cases;
    {
        // AdviceText's length claims more bytes than the file has.
        auto bytes = valid;
        putInt16(bytes, kFileHeaderSize + 4, 30000);
        cases.push_back({"string past the end", bytes, kErrorInputPastEnd});
    }
    {
        auto bytes = valid;
        // Two extra bytes start a record that then runs out.
        bytes.push_back(0x01);
        bytes.push_back(0x00);
        cases.push_back({"partial record at the end", bytes, kErrorInputPastEnd});
    }
    {
        // LabelType of the first record: 16 bytes of fixed fields, Caption "h", the two spare
        // integers and strings, FontName "zidez2", FontSize, ForeColor, Height, iCaption, Index.
        auto bytes = valid;
        // Sum of the field sizes listed above, giving the offset of the first record's LabelType.
        const std::size_t labelType = recordsStart + 16 + 3 + 4 + 4 + 8 + 2 + 4 + 4 + 2 + 2;
        // Confirms the offset before changing it, so a layout change fails here instead of quietly
        // damaging another field.
        ASSERT_EQ(int16At(bytes, labelType), 0);
        // 3 is a label type value the decoder does not accept.
        putInt16(bytes, labelType, 3);
        cases.push_back({"unknown label type", bytes, kErrorInvalidFileFormat});
    }
    {
        auto content = sampleExercise();
        // The NaN position encodes without complaint, so only the decoder can refuse it.
        content.noteRecords[1].left = std::numeric_limits<float>::quiet_NaN();
        cases.push_back({"position not a number", encode(content), kErrorInvalidFileFormat});
    }
    {
        // 0x81 0x20 is no cp932 character.
        auto content = sampleExercise();
        content.header.exerciseId = "xx";
        auto bytes = encode(content);
        // std::end of the literal minus one leaves out its terminating null, so only the two
        // characters are searched.
        auto pos = std::search(bytes.begin(), bytes.end(), std::begin("xx"), std::end("xx") - 1);
        ASSERT_NE(pos, bytes.end());
        // Replacing the id's two bytes in place keeps every length the same, so only the text
        // decoding can fail.
        pos[0] = 0x81;
        pos[1] = 0x20;
        cases.push_back({"text not cp932", bytes, kErrorInvalidFileFormat});
    }
    for (const auto& c : cases) {
        auto decoded = decodeExerciseFile(c.bytes);
        ASSERT_FALSE(decoded.ok()) << c.name;
        EXPECT_EQ(decoded.error().code, c.code) << c.name << ": " << decoded.error().message;
    }
}

TEST(ExerciseFile, EveryTruncationIsRejectedButTheHeaderAlone) {
    const auto content = sampleExercise();
    const auto valid = encode(content);
    // Byte lengths at which a prefix of the file holds whole records: the header alone, then one
    // more record at each step.
    std::vector<std::size_t> recordEnds;
    {
        ExerciseFileContent prefix{content.fileHeader, content.header, {}};
        recordEnds.push_back(encode(prefix).size());
        for (const auto& record : content.noteRecords) {
            prefix.noteRecords.push_back(record);
            recordEnds.push_back(encode(prefix).size());
        }
    }
    // Every length shorter than the whole file is tried, since the round trip test already covers
    // the full length.
    for (std::size_t length = 0; length < valid.size(); ++length) {
        std::span<const std::uint8_t> cut(valid.data(), length);
        auto decoded = decodeExerciseFile(cut);
        auto end = std::find(recordEnds.begin(), recordEnds.end(), length);
        if (end == recordEnds.end()) {
            ASSERT_FALSE(decoded.ok()) << "length " << length;
            const int code = decoded.error().code;
            // A cut inside the file header gives a foreign file, and a cut further on reads past
            // the end.
            EXPECT_TRUE(code == kReportNotExerciseFile || code == kErrorInputPastEnd)
                << "length " << length << ": " << decoded.error().message;
        } else if (end == recordEnds.begin()) {
            // A header without records is what a new, untouched exercise looks like.
            ASSERT_TRUE(decoded.ok()) << "length " << length;
            EXPECT_TRUE(decoded->noteRecords.empty());
        } else {
            // The sample's only chord box is its last record: a cut between records loses it.
            ASSERT_FALSE(decoded.ok()) << "length " << length;
            EXPECT_EQ(decoded.error().code, kErrorInputPastEnd) << decoded.error().message;
        }
    }
}

TEST(ExerciseFile, ACutBetweenRecordsShowsInTheMissingChordBoxes) {
    // Builds a record with the given label type, slot, tag and link, the link defaulting to "0".
    auto item = [](LabelType type, std::int16_t slot, const char* tag, const char* link = "0") {
        NoteRecord record;
        record.labelType = type;
        record.absTime = slot;
        record.tag = tag;
        record.linkItem = link;
        return record;
    };
    const NoteRecord given1 = item(LabelType::Note, 1, "L4");
    const NoteRecord given3 = item(LabelType::Note, 3, "L4");
    const NoteRecord box1 = item(LabelType::ChordBox, 1, "");
    const NoteRecord box3 = item(LabelType::ChordBox, 3, "");
    // A file must hold at least one chord box with link "0" or "1" and no "fix" tag. Without one,
    // it is treated as cut short and refused with the past-end code.
    const struct {
        const char* name;
        std::vector<NoteRecord> records;
        bool sound;
    } cases[] = {
        {"chord boxes only (a new exercise)", {box1, box3}, true},
        {"notes with their boxes", {given1, given3, box1, box3}, true},
        {"a box on the generated-answer surface",
         {given1, item(LabelType::ChordBox, 1, "", "1")},
         true},
        {"notes without any box", {given1, given3}, false},
        // A save drops these boxes, so they cannot vouch for the file.
        {"only a box of no surface", {given1, item(LabelType::ChordBox, 1, "", "*")}, false},
        {"only a box of the chord-member panel",
         {given1, item(LabelType::ChordBox, 1, "", "2")},
         false},
        {"only a fixed box", {given1, item(LabelType::ChordBox, 1, "fix")}, false},
    };
    for (const auto& c : cases) {
        ExerciseFileContent content = emptyStrings();
        content.noteRecords = c.records;
        auto decoded = decodeExerciseFile(encode(content));
        EXPECT_EQ(decoded.ok(), c.sound) << c.name;
        if (!decoded.ok()) {
            EXPECT_EQ(decoded.error().code, kErrorInputPastEnd) << c.name;
        }
    }
}

TEST(ExerciseFile, RandomBytesNeverCrash) {
    // A fixed seed makes every run try the same 3000 inputs.
    std::mt19937 random(20240611);
    const auto valid = encode(sampleExercise());
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> bytes;
        if (round % 2 == 0) {
            // Flip a few bytes of a valid file, so the damage gets past the tag check.
            bytes = valid;
            std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
            // 1 to 5 bytes are changed, the count cycling with the round number.
            for (int flips = 1 + round % 5; flips > 0; --flips) {
                bytes[at(random)] = static_cast<std::uint8_t>(byte(random));
            }
        } else {
            // Odd rounds keep the 13-byte file header, so tag and version pass, and follow it with
            // 0 to 199 random bytes.
            bytes.assign(valid.begin(), valid.begin() + 13);
            bytes.resize(13 + static_cast<std::size_t>(round % 200));
            for (std::size_t i = 13; i < bytes.size(); ++i) {
                bytes[i] = static_cast<std::uint8_t>(byte(random));
            }
        }
        auto decoded = decodeExerciseFile(bytes);
        // Whatever decodes must still keep the slot limit and finite positions, and whatever fails
        // must give a message.
        if (decoded.ok()) {
            const auto& h = decoded->header;
            EXPECT_LE(h.barCount * h.beatsPerBar, kMaxSlotCount);
            for (const auto& r : decoded->noteRecords) {
                EXPECT_TRUE(std::isfinite(r.left) && std::isfinite(r.width));
            }
        } else {
            EXPECT_FALSE(decoded.error().message.empty());
        }
    }
}

TEST(ExerciseFile, RewritingWithFewerItemsLeavesNoTrace) {
    TempFolder folder;
    const auto path = folder.file("answer.hm");
    auto content = sampleExercise();
    // Four copies of the last record make the first file longer than the second.
    for (int i = 0; i < 4; ++i) {
        content.noteRecords.push_back(content.noteRecords.back());
    }
    ASSERT_TRUE(writeExerciseFile(path, content).ok());
    content.noteRecords.resize(3);
    ASSERT_TRUE(writeExerciseFile(path, content).ok());

    auto read = readExerciseFile(path);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, content);
    // The file size equals the new encoding, so no bytes of the longer file remain at its end.
    EXPECT_EQ(std::filesystem::file_size(path), encode(content).size());
    // Only the file itself is left in the folder: no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ExerciseFile, FailedWriteKeepsThePreviousFile) {
    TempFolder folder;
    auto content = sampleExercise();
    content.header.exerciseText = "\xF0\x9F\x8E\xB5"; // no cp932 form
    const auto path = folder.file("answer.hm");
    ASSERT_TRUE(writeExerciseFile(path, sampleExercise()).ok());
    // The encoding fails on the text, and the file written before must still read back unchanged.
    EXPECT_FALSE(writeExerciseFile(path, content).ok());
    auto read = readExerciseFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, sampleExercise());

    // A path whose folder does not exist cannot be written.
    auto missingFolder = writeExerciseFile(folder.file("no-such-folder/answer.hm"), content);
    EXPECT_FALSE(missingFolder.ok());
}

} // namespace
} // namespace velsora
