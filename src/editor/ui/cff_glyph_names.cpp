/*
 * Maps the glyph names an OpenType font defines in its CFF table to glyph ids. findCffTable finds
 * the CFF table in the table directory. readCffGlyphIds then reads the header and the Name, Top
 * DICT and String INDEXes in file order, and takes the charset and CharStrings offsets from the
 * first Top DICT through readDictOperators. It reads the SIDs with readCharset and looks each
 * custom SID up in the String INDEX. Reads go through Bytes's bounds-checked accessors, so any
 * out-of-range offset ends in a font error.
 */
#include "cff_glyph_names.h"

#include <optional>
#include <vector>

namespace velsora {

namespace {

// Strings 0..390 of a CFF font are the predefined standard strings; a font's own names follow.
constexpr int kStandardStringCount = 391;
constexpr int kOpCharset = 15;
constexpr int kOpCharStrings = 17;
constexpr int kOpRos = 0x0c1e; // escaped operator 30: a CID-keyed font

Error fontError(const std::string& what) {
    return Error{"music font: " + what};
}

// Big-endian reads with bounds checks over a byte span.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> data) : m_data(data) {}

    std::size_t size() const { return m_data.size(); }
    // Reads width bytes (1 to 4) at offset as one big-endian number: bytes 01 02 with width 2 give
    // 258. The size check subtracts instead of adding offset + width, so a huge offset cannot wrap
    // around.
    std::optional<std::uint32_t> read(std::size_t offset, std::size_t width) const {
        if (width == 0 || width > 4 || offset > m_data.size() || m_data.size() - offset < width) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value = (value << 8) | m_data[offset + i];
        }
        return value;
    }
    // An out-of-range slice comes back empty, so callers that need the full length compare its
    // size with what they asked for.
    std::span<const std::uint8_t> slice(std::size_t offset, std::size_t length) const {
        if (offset > m_data.size() || m_data.size() - offset < length) {
            return {};
        }
        return m_data.subspan(offset, length);
    }

private:
    std::span<const std::uint8_t> m_data;
};

// A CFF INDEX: its elements and the offset just past it.
struct CffIndex {
    std::vector<std::span<const std::uint8_t>> items;
    std::size_t end = 0;
};

// An INDEX is a 2-byte count, a 1-byte offset size, count + 1 offsets and the data. Offsets count
// from 1 at the byte before the data, hence the - 1. With count 2 and offSize 1 at offset 0, the
// offsets sit at bytes 3..5, dataStart is 5, and offset 1 points to byte 6, the first data byte.
std::optional<CffIndex> readIndex(const Bytes& cff, std::size_t offset) {
    auto count = cff.read(offset, 2);
    if (!count) {
        return std::nullopt;
    }
    CffIndex index;
    if (*count == 0) {
        index.end = offset + 2;
        return index;
    }
    auto offSize = cff.read(offset + 2, 1);
    if (!offSize || *offSize < 1 || *offSize > 4) {
        return std::nullopt;
    }
    std::size_t offsets = offset + 3;
    std::size_t dataStart = offsets + (*count + 1) * *offSize - 1;
    std::optional<std::uint32_t> previous = cff.read(offsets, *offSize);
    for (std::uint32_t i = 1; i <= *count; ++i) {
        auto next = cff.read(offsets + i * *offSize, *offSize);
        // Offsets must not decrease and the first must be at least 1; any break or truncated
        // element fails the whole INDEX.
        if (!previous || !next || *next < *previous || *previous == 0) {
            return std::nullopt;
        }
        auto item = cff.slice(dataStart + *previous, *next - *previous);
        if (item.size() != *next - *previous) {
            return std::nullopt;
        }
        index.items.push_back(item);
        previous = next;
    }
    // The last offset marks the end of the data, which is where the next INDEX in the table
    // starts.
    index.end = dataStart + *previous;
    return index;
}

// The last integer operand of the given operators in a DICT; reals are skipped.
std::optional<std::map<int, long>> readDictOperators(std::span<const std::uint8_t> dict) {
    // Operands pile up until an operator byte. The operator then takes the last of them, or 0 if
    // there are none, and the rest are dropped, so a repeated operator keeps its later value.
    std::map<int, long> result;
    std::optional<long> operand;
    std::size_t i = 0;
    auto byteAt = [&](std::size_t at) -> std::optional<int> {
        if (at >= dict.size()) {
            return std::nullopt;
        }
        return dict[at];
    };
    while (i < dict.size()) {
        int b0 = dict[i];
        if (b0 <= 21) {
            int op = b0;
            // Byte 12 escapes a two-byte operator, stored as 0x0c00 | second byte so it cannot
            // clash with the one-byte operators.
            if (b0 == 12) {
                auto b1 = byteAt(i + 1);
                if (!b1) {
                    return std::nullopt;
                }
                op = 0x0c00 | *b1;
                ++i;
            }
            result[op] = operand.value_or(0);
            operand.reset();
            ++i;
        } else if (b0 == 28 || b0 == 29) {
            // Byte 28 carries a 16-bit and byte 29 a 32-bit operand; the signed casts restore
            // negative values.
            std::size_t width = b0 == 28 ? 2 : 4;
            if (dict.size() - i - 1 < width) {
                return std::nullopt;
            }
            std::uint32_t raw = 0;
            for (std::size_t k = 0; k < width; ++k) {
                raw = (raw << 8) | dict[i + 1 + k];
            }
            operand = width == 2 ? static_cast<std::int16_t>(raw) : static_cast<std::int32_t>(raw);
            i += 1 + width;
        } else if (b0 == 30) {
            // A real is packed in nibbles and ends with the nibble 0xf; it is skipped through the
            // byte holding that end nibble and counts as the operand 0.
            ++i;
            while (i < dict.size() && (dict[i] & 0x0f) != 0x0f && (dict[i] >> 4) != 0x0f) {
                ++i;
            }
            ++i;
            operand = 0;
        } else if (b0 >= 32 && b0 <= 246) {
            operand = b0 - 139;
            ++i;
        } else if (b0 >= 247 && b0 <= 254) {
            auto b1 = byteAt(i + 1);
            if (!b1) {
                return std::nullopt;
            }
            // Bytes 247, 0 give 108 and 251, 0 give -108; bytes 250, 255 give 3 * 256 + 255 + 108
            // = 1131.
            operand = b0 <= 250 ? (b0 - 247) * 256 + *b1 + 108 : -(b0 - 251) * 256 - *b1 - 108;
            i += 2;
        } else {
            // Bytes 22-27, 31 and 255 fail the whole DICT.
            return std::nullopt;
        }
    }
    return result;
}

// SIDs of glyphs 1..glyphCount-1 from a charset in format 0, 1 or 2.
std::optional<std::vector<std::uint32_t>> readCharset(const Bytes& cff, std::size_t offset,
                                                      std::size_t glyphCount) {
    // Glyph 0 has no charset entry, so glyphCount - 1 SIDs are read. Format 0 lists one 2-byte SID
    // per glyph; formats 1 and 2 list ranges, so first 400 with left 2 gives 400, 401, 402.
    auto format = cff.read(offset, 1);
    if (!format) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> sids;
    std::size_t at = offset + 1;
    while (sids.size() + 1 < glyphCount) {
        if (*format == 0) {
            auto sid = cff.read(at, 2);
            if (!sid) {
                return std::nullopt;
            }
            sids.push_back(*sid);
            at += 2;
            continue;
        }
        if (*format != 1 && *format != 2) {
            return std::nullopt;
        }
        std::size_t leftWidth = *format == 1 ? 1 : 2;
        auto first = cff.read(at, 2);
        auto left = cff.read(at + 2, leftWidth);
        if (!first || !left) {
            return std::nullopt;
        }
        // A range that runs past the glyph count is cut short.
        for (std::uint32_t k = 0; k <= *left && sids.size() + 1 < glyphCount; ++k) {
            sids.push_back(*first + k);
        }
        at += 2 + leftWidth;
    }
    return sids;
}

// The table count sits at byte 4, and 16-byte records start at byte 12: tag, checksum, offset,
// length. The first record tagged CFF wins; a damaged record or no such table gives nullopt.
std::optional<std::span<const std::uint8_t>> findCffTable(const Bytes& font) {
    auto tableCount = font.read(4, 2);
    if (!tableCount) {
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < *tableCount; ++i) {
        std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
        auto tag = font.read(record, 4);
        auto offset = font.read(record + 8, 4);
        auto length = font.read(record + 12, 4);
        if (!tag || !offset || !length) {
            return std::nullopt;
        }
        if (*tag == 0x43464620) { // "CFF "
            auto table = font.slice(*offset, *length);
            if (table.size() != *length) {
                return std::nullopt;
            }
            return table;
        }
    }
    return std::nullopt;
}

} // namespace

Result<std::map<std::string, std::uint16_t>> readCffGlyphIds(std::span<const std::uint8_t> font) {
    auto table = findCffTable(Bytes(font));
    if (!table) {
        return fontError("no CFF outline table");
    }
    Bytes cff(*table);
    auto headerSize = cff.read(2, 1);
    if (!headerSize) {
        return fontError("truncated CFF header");
    }
    // Each INDEX starts where the one before ends, so the chain stops at the first that fails to
    // parse.
    auto names = readIndex(cff, *headerSize);
    auto topDicts = names ? readIndex(cff, names->end) : std::nullopt;
    auto strings = topDicts ? readIndex(cff, topDicts->end) : std::nullopt;
    if (!strings || topDicts->items.empty()) {
        return fontError("damaged CFF index");
    }
    auto top = readDictOperators(topDicts->items.front());
    if (!top || !top->contains(kOpCharStrings)) {
        return fontError("damaged CFF top dictionary");
    }
    if (top->contains(kOpRos)) {
        return fontError("CID-keyed fonts carry no glyph names");
    }
    std::map<std::string, std::uint16_t> ids;
    long charsetOffset = top->contains(kOpCharset) ? top->at(kOpCharset) : 0;
    if (charsetOffset <= 2) {
        return ids; // one of the predefined charsets: standard names only
    }
    auto charStrings = readIndex(cff, static_cast<std::size_t>(top->at(kOpCharStrings)));
    if (!charStrings) {
        return fontError("damaged CFF glyph index");
    }
    auto sids =
        readCharset(cff, static_cast<std::size_t>(charsetOffset), charStrings->items.size());
    if (!sids) {
        return fontError("damaged CFF charset");
    }
    // Charset entry gid - 1 belongs to glyph gid, since glyph 0 has none; ids past 0xffff would
    // not fit the uint16 values and are left out.
    for (std::size_t gid = 1; gid <= sids->size() && gid <= 0xffff; ++gid) {
        std::uint32_t sid = (*sids)[gid - 1];
        // SIDs below 391 name standard strings; SID 391 is element 0 of the String INDEX.
        if (sid < kStandardStringCount) {
            continue;
        }
        std::size_t stringIndex = sid - kStandardStringCount;
        if (stringIndex >= strings->items.size()) {
            return fontError("glyph name outside the string table");
        }
        const auto& name = strings->items[stringIndex];
        // emplace keeps the first glyph of a name that appears twice.
        ids.emplace(std::string(name.begin(), name.end()), static_cast<std::uint16_t>(gid));
    }
    return ids;
}

} // namespace velsora
