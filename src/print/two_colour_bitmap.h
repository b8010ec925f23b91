#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace velsora {

// The drawn page as the bitmap conversion reads it, one pixel at a time.
class PixelSource {
public:
    virtual ~PixelSource() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The pixel's colour as 0xRRGGBB.
    virtual std::uint32_t rgb(int x, int y) const = 0;
};

// Shown while a conversion runs: a caption and the share of the work done (0 to 1).
class ConversionProgress {
public:
    virtual ~ConversionProgress() = default;
    virtual void setText(std::string_view text) = 0;
    virtual void setFraction(double done) = 0;
};

// For conversions that nobody watches.
class SilentProgress : public ConversionProgress {
public:
    void setText(std::string_view) override {}
    void setFraction(double) override {}
};

inline constexpr const char* kMarginScanText = "上下マージン検査中";
inline constexpr const char* kConvertingText = "BMP変換中";
inline constexpr const char* kNoInkText = "黒い点がないため、余白を切り詰められません。";

// The header of a two-colour bitmap file, written field by field as it stands.
struct BitmapHeader {
    std::uint16_t fileType = 19778; // "BM"
    std::uint32_t fileSize = 0;     // pixel bytes + 62
    std::uint32_t reserved = 0;
    std::uint32_t dataOffset = 62;
    std::uint32_t infoSize = 40;
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 1;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
};

// Bytes of one pixel row: the width in bits rounded up to whole 32-bit words.
int bitmapRowBytes(int width);

// One row's bytes: the leftmost pixel in the most significant bit, 1 for pure white only,
// 0 for every other colour and for the padding beyond the width.
std::vector<std::uint8_t> bitmapRow(const PixelSource& pixels, int y);

// The rows from the topmost to the bottommost pure black pixel (grey does not count).
struct InkRows {
    int top = 0;
    int bottom = 0;
    int count() const { return bottom - top + 1; }
};
// Scans the surface from its bottom row upward; an error when no pixel is pure black.
[[nodiscard]] Result<InkRows> findInkRows(const PixelSource& pixels, ConversionProgress& progress);

// The whole file: header, info block, the palette (black, white) and the rows bottom row
// first; rows limits them to the inked rows of the trimmed export.
std::vector<std::uint8_t> encodeTwoColourBitmap(const PixelSource& pixels,
                                                ConversionProgress& progress,
                                                const InkRows* rows = nullptr);

// The export of the normal page, or of the trimmed one (margin scan first).
[[nodiscard]] Result<std::vector<std::uint8_t>>
exportTwoColourBitmap(const PixelSource& pixels, bool trim, ConversionProgress& progress);

} // namespace velsora
