/*
 * Reads the glyph-name table of the music font found through MusicFont::shared().source(). The
 * tests check that readCffGlyphIds finds the named music symbols in the whole file. Truncated or
 * bit-flipped copies must either be refused with an error or be read without a crash.
 */
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/ui/cff_glyph_names.h"
#include "editor/ui/music_font.h"

namespace velsora {
namespace {

// Returns an empty vector when the file cannot be opened, so each test stops at its emptiness
// assertion instead of parsing nothing.
std::vector<std::uint8_t> fontBytes() {
    QFile file(MusicFont::shared().source());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

TEST(CffGlyphNamesTest, FindsTheMusicSymbolsByName) {
    std::vector<std::uint8_t> font = fontBytes();
    ASSERT_FALSE(font.empty());
    auto ids = readCffGlyphIds(font);
    ASSERT_TRUE(ids.ok()) << ids.error().message;
    for (const char* name : {"noteheads.s2", "clefs.G", "clefs.F", "accidentals.sharp",
                             "accidentals.flatflat", "flags.u3", "dots.dot"}) {
        EXPECT_TRUE(ids->contains(name)) << name;
    }
}

TEST(CffGlyphNamesTest, DamagedFontsAreRefusedWithoutReadingPastTheirEnd) {
    std::vector<std::uint8_t> font = fontBytes();
    ASSERT_FALSE(font.empty());
    // Cuts of 0, 11 and 200 bytes must each come back as an error result.
    for (std::size_t length : {std::size_t{0}, std::size_t{11}, std::size_t{200}}) {
        std::vector<std::uint8_t> cut(font.begin(), font.begin() + static_cast<long>(length));
        EXPECT_FALSE(readCffGlyphIds(cut).ok()) << length;
    }
    // Cut anywhere, the font is either refused or read as far as it goes.
    for (std::size_t length = 0; length < font.size(); length += 997) {
        std::vector<std::uint8_t> cut(font.begin(), font.begin() + static_cast<long>(length));
        (void)readCffGlyphIds(cut);
    }
    std::vector<std::uint8_t> scrambled = font;
    // Flips bits in every seventh byte from offset 300 on, leaving the first 300 bytes as they
    // are.
    for (std::size_t i = 300; i < scrambled.size(); i += 7) {
        scrambled[i] = static_cast<std::uint8_t>(scrambled[i] ^ 0xa5);
    }
    // Whatever the outcome, it must come back without a crash.
    (void)readCffGlyphIds(scrambled);
}

} // namespace
} // namespace velsora
