/*
 * Tests the binary settings record. decodeSettings and encodeSettings convert between bytes and
 * Settings, and loadSettings and saveSettings do the same with the file named by settingsFileName.
 * Fields are 16-bit integers stored low byte first, booleans as 0 or -1, cp932 strings with 2-byte
 * length prefixes, and fixed reserved byte blocks. Reserved data must come back byte for byte. A
 * missing file gives defaultSettings, a short read or an overrunning string is reported as
 * damaged, and a save that cannot encode leaves the old file untouched.
 */
#include "core/settings.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "support/temp_folder.h"

namespace velsora {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public testing::TempFolderTest {
protected:
    // This is the settings file inside the temporary folder, under its real name.
    std::string path() const { return file(settingsFileName()); }
};

// A record as an older installation may have written it, with every reserved field in use.
std::vector<std::uint8_t> recordWithReservedData() {
    // The layout gives the default record its 68 bytes: eleven 16-bit fields, eleven strings with
    // 2-byte prefixes, and raw blocks of 8 and 16 bytes. The named booleans sit at offsets 4, 8,
    // 40, 48 and 60.
    ByteWriter w;
    // A length of 3 followed by three raw bytes builds the first string by hand, so its bytes need
    // not be valid cp932.
    w.writeInt16(3);
    w.writeBytes(std::vector<std::uint8_t>{0x81, 0x40, 0xFF}); // not valid cp932 at the end
    w.writeInt16(0x1234);
    // -1 is the stored form of true and 0 of false.
    w.writeInt16(-1); // ShowChordMember
    w.writeString("http://example.org/課題/");
    w.writeInt16(0); // HideChordBoxTip
    w.writeBytes(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8});
    w.writeInt16(2); // KeyNameStyle
    w.writeBytes(std::vector<std::uint8_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0xAA, 0xBB, 0xCC, 0xDD,
                                           0xEE, 0xFF});
    w.writeString("teacher@example.org");
    w.writeInt16(-7);
    w.writeInt16(-1); // NotePanelVisible
    w.writeString("reserved 12");
    w.writeInt16(2); // BrowserStartPage
    w.writeInt16(99);
    w.writeInt16(0); // StatusBarVisible
    // The empty string checks that a zero-length prefix also survives the rewrite.
    for (const char* text : {"r16", "", "r18", "r19"}) {
        w.writeString(text);
    }
    w.writeInt16(2);  // BrowserToolbarState
    w.writeInt16(-1); // ToolbarVisible
    for (const char* text : {"r22", "r23", "歌"}) {
        w.writeString(text);
    }
    return w.bytes();
}

TEST(Settings, DefaultsAndEmptyRecordSize) {
    const Settings defaults = defaultSettings();
    EXPECT_TRUE(defaults.toolbarVisible);
    EXPECT_TRUE(defaults.statusBarVisible);
    EXPECT_EQ(defaults.browserToolbarState, 1);
    EXPECT_EQ(defaults.browserStartPage, 1);
    EXPECT_FALSE(defaults.showChordMember);
    EXPECT_FALSE(defaults.hideChordBoxTip);
    EXPECT_FALSE(defaults.notePanelVisible);
    EXPECT_EQ(defaults.keyNameStyle, 0);

    auto bytes = encodeSettings(defaults);
    ASSERT_TRUE(bytes.ok());
    // With every string empty only the 2-byte prefixes remain, so 68 bytes is the smallest record.
    ASSERT_EQ(bytes->size(), 68u);
    // StatusBarVisible and ToolbarVisible are written as -1, BrowserToolbarState as 1.
    EXPECT_EQ((*bytes)[48], 0xFF);
    EXPECT_EQ((*bytes)[49], 0xFF);
    // The low byte comes first, so the value 1 puts 1 at offset 58.
    EXPECT_EQ((*bytes)[58], 1);
    EXPECT_EQ((*bytes)[60], 0xFF);
    EXPECT_EQ(settingsFileName(), "VLSVLS01.cfg");
}

TEST(Settings, RoundTripKeepsReservedFieldsByteExact) {
    const auto original = recordWithReservedData();
    auto settings = decodeSettings(original);
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    EXPECT_TRUE(settings->showChordMember);
    EXPECT_EQ(settings->latestHomePageAddress, "http://example.org/課題/");
    EXPECT_EQ(settings->keyNameStyle, 2);
    EXPECT_EQ(settings->latestCorrectionMailAddress, "teacher@example.org");
    EXPECT_TRUE(settings->notePanelVisible);
    EXPECT_EQ(settings->browserStartPage, 2);
    EXPECT_FALSE(settings->statusBarVisible);
    EXPECT_EQ(settings->browserToolbarState, 2);
    EXPECT_TRUE(settings->toolbarVisible);

    auto rewritten = encodeSettings(*settings);
    ASSERT_TRUE(rewritten.ok());
    // The rewrite must equal the input exactly, including the reserved integers, the raw blocks
    // and the first string's non-cp932 bytes.
    EXPECT_EQ(*rewritten, original);
}

TEST(Settings, BrowserToolbarStateZeroIsReadAndWrittenAsOne) {
    auto bytes = *encodeSettings(defaultSettings());
    // Offset 58 is the low byte of BrowserToolbarState, so this stores 0.
    bytes[58] = 0;
    auto settings = decodeSettings(bytes);
    ASSERT_TRUE(settings.ok());
    EXPECT_EQ(settings->browserToolbarState, 1);
    // The 0 that was read is kept as 1 and written back as 1.
    EXPECT_EQ((*encodeSettings(*settings))[58], 1);
}

TEST(Settings, AnyNonZeroBooleanIsTrueAndIsWrittenAsMinusOne) {
    auto bytes = *encodeSettings(defaultSettings());
    // Only the low byte changes, so the stored value is 1 rather than the usual -1.
    bytes[4] = 1; // ShowChordMember
    auto settings = decodeSettings(bytes);
    ASSERT_TRUE(settings.ok());
    EXPECT_TRUE(settings->showChordMember);
    const auto written = *encodeSettings(*settings);
    // Both bytes become 0xFF, the form -1 takes.
    EXPECT_EQ(written[4], 0xFF);
    EXPECT_EQ(written[5], 0xFF);
}

TEST(Settings, TruncatedOrOverlongStringsAreErrors) {
    const auto full = recordWithReservedData();
    // Cuts of 0 and 1 bytes end inside the first length prefix, and 30 ends inside the 16-byte
    // reserved block. One byte short of the end falls inside the last string.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{30}, full.size() - 1}) {
        std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<long>(length));
        auto settings = decodeSettings(cut);
        ASSERT_FALSE(settings.ok()) << length;
        // Every truncation must be reported with a message containing "damaged".
        EXPECT_NE(settings.error().message.find("damaged"), std::string::npos);
    }
    auto bytes = *encodeSettings(defaultSettings());
    // Offsets 6 and 7 hold the length prefix of LatestHomePageAddress. Read unsigned, the prefix
    // claims far more bytes than the record has left.
    bytes[6] = 0xFF; // LatestHomePageAddress claims 65535 bytes
    bytes[7] = 0xFF;
    EXPECT_FALSE(decodeSettings(bytes).ok());
}

TEST(Settings, TextWithoutCp932FormIsNotSaved) {
    Settings settings = defaultSettings();
    // This text has no cp932 form, so encoding must fail.
    settings.latestHomePageAddress = "\xF0\x9F\x8E\xB5";
    EXPECT_FALSE(encodeSettings(settings).ok());
}

TEST_F(SettingsFile, MissingFileGivesDefaults) {
    auto settings = loadSettings(path());
    ASSERT_TRUE(settings.ok());
    EXPECT_EQ(*settings, defaultSettings());
}

TEST_F(SettingsFile, SaveAndLoadAgain) {
    Settings settings = defaultSettings();
    settings.keyNameStyle = 2;
    settings.hideChordBoxTip = true;
    // Non-ASCII text that cp932 can hold goes through the file intact.
    settings.latestHomePageAddress = "file:///home/student/課題/index.html";
    ASSERT_TRUE(saveSettings(path(), settings).ok());
    auto loaded = loadSettings(path());
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(*loaded, settings);
}

TEST_F(SettingsFile, DamagedFileIsAnErrorAndFailedSaveKeepsTheOldFile) {
    {
        std::ofstream out(path(), std::ios::binary);
        // A three-byte file breaks off inside the second field.
        out << "VLS";
    }
    auto loaded = loadSettings(path());
    ASSERT_FALSE(loaded.ok());
    // The error message must name the file's path.
    EXPECT_NE(loaded.error().message.find(path()), std::string::npos);

    Settings bad = defaultSettings();
    bad.latestCorrectionMailAddress = "\xF0\x9F\x8E\xB5";
    EXPECT_FALSE(saveSettings(path(), bad).ok());
    // The file still holds its three bytes, so the failed encode wrote nothing.
    EXPECT_EQ(fs::file_size(path()), 3u);
}

} // namespace
} // namespace velsora
