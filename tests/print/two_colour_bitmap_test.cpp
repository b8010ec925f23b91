/*
 * Checks the two-colour bitmap writer byte for byte. It covers a 62-byte header and palette, and
 * rows packed one bit per pixel, padded to four bytes and written bottom row first. It also covers
 * the trimmed form, which keeps only the rows between the outer black pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/two_colour_bitmap.h"

namespace velsora {
namespace {

// A surface drawn from rows of characters: '.' white, '#' black, 'g' grey, 'b' blue.
class CharPixels : public PixelSource {
public:
    explicit CharPixels(std::vector<std::string> rows) : m_rows(std::move(rows)) {}
    int width() const override { return static_cast<int>(m_rows.front().size()); }
    int height() const override { return static_cast<int>(m_rows.size()); }
    // Any character other than '.', 'g' and 'b' reads as black.
    std::uint32_t rgb(int x, int y) const override {
        switch (m_rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        case '.':
            return 0xFFFFFF;
        case 'g':
            return 0x808080;
        case 'b':
            return 0x0000FF;
        default:
            return 0x000000;
        }
    }

private:
    std::vector<std::string> m_rows;
};

class RecordingProgress : public ConversionProgress {
public:
    void setText(std::string_view text) override { texts.emplace_back(text); }
    void setFraction(double done) override { last = done; }
    std::vector<std::string> texts;
    double last = 0;
};

// Reads a little-endian 32-bit field, the form in which the bitmap header stores its sizes.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(TwoColourBitmapTest, ASmallPageByteForByte) {
    // 10 pixels wide: rows of 4 bytes; the bottom row comes first.
    CharPixels pixels({"#.........", "..........", ".b.g....##"});
    RecordingProgress progress;
    Result<std::vector<std::uint8_t>> file = exportTwoColourBitmap(pixels, false, progress);
    ASSERT_TRUE(file.ok());
    // 74 bytes in all = 62 of header and palette + 3 rows × 4 bytes; palette index 0 is black and
    // 1 is white. The bottom row ".b.g....##" packs to 1010 1111 00: blue and grey both come out
    // black, and the bits past the tenth pixel are 0.
    const std::vector<std::uint8_t> expected{
        'B', 'M', 74, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,              // file header
        40, 0, 0, 0, 10, 0, 0, 0, 3, 0, 0, 0, 1, 0, 1, 0,            // info size,
                                                                     // columns,
                                                                     // rows
        0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // compression, image size
        0, 0, 0, 0,                                                  // the last zero field
        0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0,                             // palette: black, white
        0b1010'1111, 0b0000'0000, 0, 0,                              // bottom row
        0b1111'1111, 0b1100'0000, 0, 0,                              // middle row
        0b0111'1111, 0b1100'0000, 0, 0,                              // top row
    };
    EXPECT_EQ(*file, expected);
    EXPECT_EQ(progress.texts.front(), kConvertingText);
    EXPECT_DOUBLE_EQ(progress.last, 1);
}

TEST(TwoColourBitmapTest, RowsArePaddedToWholeWords) {
    // One bit per pixel, rounded up to whole 4-byte words: 801 pixels need 101 bytes, padded to
    // 104, and even 1 pixel takes 4.
    EXPECT_EQ(bitmapRowBytes(800), 100);
    EXPECT_EQ(bitmapRowBytes(801), 104);
    EXPECT_EQ(bitmapRowBytes(32), 4);
    EXPECT_EQ(bitmapRowBytes(33), 8);
    EXPECT_EQ(bitmapRowBytes(1), 4);
}

TEST(TwoColourBitmapTest, TrimmingKeepsTheRowsBetweenTheOuterBlackPixels) {
    // Only pure black counts when trimming. The grey in rows 0 and 5 and the blue in row 3 set no
    // bounds, the black in rows 2 and 4 does, and all five columns stay.
    CharPixels pixels({"..g..", ".....", "..#..", ".b...", "...#.", "....g", "....."});
    RecordingProgress progress;
    Result<std::vector<std::uint8_t>> file = exportTwoColourBitmap(pixels, true, progress);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(progress.texts.front(), kMarginScanText);
    EXPECT_EQ(le32(*file, 22), 3u);          // rows 2 to 4
    EXPECT_EQ(le32(*file, 18), 5u);          // columns
    EXPECT_EQ(file->size(), 62u + 4 * 3);    // 62 + S x rows
    EXPECT_EQ(le32(*file, 2), file->size()); // file size field
    // Row 4 "...#." packs to 1110 1000 (five bits, then padding); row 2 "..#.." packs to 1101
    // 1000, eight bytes later.
    EXPECT_EQ((*file)[62], 0b1110'1000);     // row 4 first
    EXPECT_EQ((*file)[70], 0b1101'1000);     // row 2 last
}

TEST(TwoColourBitmapTest, APageWithoutBlackCannotBeTrimmed) {
    // Grey is not black, so this page has nothing to trim to and the export fails.
    CharPixels pixels({"..g..", "....."});
    RecordingProgress progress;
    Result<std::vector<std::uint8_t>> file = exportTwoColourBitmap(pixels, true, progress);
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().message, kNoInkText);
}

} // namespace
} // namespace velsora
