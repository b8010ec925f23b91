/*
 * Turns a drawn page into a one-bit bitmap file held in memory. exportTwoColourBitmap either
 * encodes every row, or first runs findInkRows to find the band of rows holding pure black and
 * encodes only that band. Both passes report to the same progress object: each sets its caption
 * first, and encoding clears it at the end. Each pixel is judged only as pure white or not, so
 * every other colour lands on palette entry 0.
 */
#include "two_colour_bitmap.h"

#include <algorithm>

namespace velsora {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// 14 file-header bytes, a 40-byte info block and two 4-byte palette entries: 14 + 40 + 8 = 62.
constexpr std::size_t kHeaderBytes = 62;

// Little-endian, low byte first, as put32 does for each of its four bytes.
void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

void putHeader(std::vector<std::uint8_t>& out, const BitmapHeader& h) {
    put16(out, h.fileType);
    put32(out, h.fileSize);
    put32(out, h.reserved);
    put32(out, h.dataOffset);
    put32(out, h.infoSize);
    put32(out, h.columns);
    put32(out, h.rows);
    put16(out, h.planes);
    put16(out, h.bitCount);
    put32(out, h.compression);
    put32(out, h.imageSize);
    // These four zero words fill the info block after imageSize, bringing it to its 40 bytes.
    for (int i = 0; i < 4; ++i) {
        put32(out, 0);
    }
    // Palette: entry 0 black, entry 1 white.
    put32(out, 0x00000000);
    put32(out, 0x00FFFFFF);
}

// Share of the rows done when row y of the range [low, high] has just been converted, counting
// from the bottom.
double doneFraction(int y, int low, int high) {
    if (high <= low) {
        return 1;
    }
    // Example: rows 10 to 20 with y = 15 give 1 - 5/10 = 0.5; the callers walk y downward, so the
    // fraction rises from 0 at high to 1 at low.
    return 1.0 - static_cast<double>(y - low) / static_cast<double>(high - low);
}

} // namespace

int bitmapRowBytes(int width) {
    // Example: width 33 needs (33+31)/32 = 2 words, 8 bytes; a negative width counts as zero.
    return 4 * ((std::max(width, 0) + 31) / 32);
}

std::vector<std::uint8_t> bitmapRow(const PixelSource& pixels, int y) {
    const int width = pixels.width();
    std::vector<std::uint8_t> row(static_cast<std::size_t>(bitmapRowBytes(width)), 0);
    for (int x = 0; x < width; ++x) {
        if (pixels.rgb(x, y) == kWhite) {
            // Pixel x sets bit 7 - x%8 of byte x/8, so pixel 9 sets 0x40 in byte 1.
            row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    return row;
}

Result<InkRows> findInkRows(const PixelSource& pixels, ConversionProgress& progress) {
    progress.setText(kMarginScanText);
    const int height = pixels.height();
    const int width = pixels.width();
    // Top starts at the last row and bottom at 0 so the first black pixel moves both; without any
    // black they stay crossed and the inked flag returns the error instead.
    int top = height - 1;
    int bottom = 0;
    bool inked = false;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            if (pixels.rgb(x, y) == kBlack) {
                bottom = std::max(bottom, y);
                top = std::min(top, y);
                inked = true;
            }
        }
        progress.setFraction(doneFraction(y, 0, height - 1));
    }
    if (!inked) {
        return Error{kNoInkText};
    }
    return InkRows{top, bottom};
}

std::vector<std::uint8_t> encodeTwoColourBitmap(const PixelSource& pixels,
                                                ConversionProgress& progress, const InkRows* rows) {
    progress.setText(kConvertingText);
    const int low = rows ? rows->top : 0;
    const int high = rows ? rows->bottom : pixels.height() - 1;
    const std::size_t rowBytes = static_cast<std::size_t>(bitmapRowBytes(pixels.width()));
    // high below low gives no rows, as with a zero-height surface and no rows given, where high is
    // -1.
    const std::size_t rowCount = high >= low ? static_cast<std::size_t>(high - low + 1) : 0;

    BitmapHeader header;
    header.columns = static_cast<std::uint32_t>(std::max(pixels.width(), 0));
    header.rows = static_cast<std::uint32_t>(rowCount);
    header.imageSize = static_cast<std::uint32_t>(rowBytes * rowCount);
    header.fileSize = header.imageSize + static_cast<std::uint32_t>(kHeaderBytes);

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + rowBytes * rowCount);
    putHeader(out, header);
    // Rows go out from high down to low, the bottom-up order a positive row count in the header
    // stands for.
    for (int y = high; y >= low; --y) {
        const std::vector<std::uint8_t> row = bitmapRow(pixels, y);
        out.insert(out.end(), row.begin(), row.end());
        progress.setFraction(doneFraction(y, low, high));
    }
    progress.setText("");
    return out;
}

Result<std::vector<std::uint8_t>> exportTwoColourBitmap(const PixelSource& pixels, bool trim,
                                                        ConversionProgress& progress) {
    if (!trim) {
        return encodeTwoColourBitmap(pixels, progress);
    }
    Result<InkRows> rows = findInkRows(pixels, progress);
    if (!rows) {
        // Encoding, which would clear the caption, is not reached here, so it is cleared before
        // returning.
        progress.setText("");
        return rows.error();
    }
    return encodeTwoColourBitmap(pixels, progress, &*rows);
}

} // namespace velsora
