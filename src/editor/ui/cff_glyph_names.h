#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "core/result.h"

namespace velsora {

// Glyph ids of an OpenType font with CFF outlines, keyed by the glyph names the font defines in
// its own string table. The music font's symbols live in the private-use area at code points
// that move between font versions, so they are looked up by their stable names instead. Names
// taken from the CFF standard string set (digits, letters) are not listed; those glyphs are
// reached through their ordinary character codes.
Result<std::map<std::string, std::uint16_t>> readCffGlyphIds(std::span<const std::uint8_t> font);

} // namespace velsora
