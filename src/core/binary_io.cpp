/*
 * Encodes and decodes little-endian binary records: 16- and 32-bit integers, floats bit-cast from
 * 32-bit words, 16-bit Booleans, and length-prefixed strings stored as cp932 but handed to callers
 * as UTF-8. The reader walks a borrowed byte span with a cursor, and the writer appends to its own
 * vector. Each keeps the message of its first error. Once the reader has failed, every later read
 * returns zero or empty without moving the cursor, so a caller can read a whole record and check
 * ok() once.
 */
#include "binary_io.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "text_encoding.h"

namespace velsora {

ByteReader::ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

// The cursor never passes the span's end, so the subtraction cannot wrap, and comparing against
// the remaining length avoids overflowing position plus count.
bool ByteReader::take(std::size_t count, const char* what) {
    if (!ok()) {
        return false;
    }
    if (count > m_bytes.size() - m_position) {
        m_error = std::string("unexpected end of data while reading ") + what + " at byte " +
                  std::to_string(m_position);
        return false;
    }
    return true;
}

std::int16_t ByteReader::readInt16() {
    if (!take(2, "an integer")) {
        return 0;
    }
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    auto value = static_cast<std::uint16_t>(m_bytes[m_position] | (m_bytes[m_position + 1] << 8));
    m_position += 2;
    return static_cast<std::int16_t>(value);
}

std::int32_t ByteReader::readInt32() {
    if (!take(4, "a long integer")) {
        return 0;
    }
    std::uint32_t value = 0;
    // Built from the last byte down, so the bytes 01 00 00 80 give 0x80000001.
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | m_bytes[m_position + static_cast<std::size_t>(i)];
    }
    m_position += 4;
    return static_cast<std::int32_t>(value);
}

float ByteReader::readSingle() {
    auto bits = static_cast<std::uint32_t>(readInt32());
    // The bits are reinterpreted, not converted numerically.
    return ok() ? std::bit_cast<float>(bits) : 0.0f;
}

std::string ByteReader::readString() {
    // Read as unsigned, so a stored 0xFFFF means 65535 bytes rather than -1. If this read failed,
    // take below fails as well, because the reader is no longer ok.
    auto length = static_cast<std::uint16_t>(readInt16());
    if (!take(length, "a string")) {
        return {};
    }
    std::string_view raw(reinterpret_cast<const char*>(m_bytes.data() + m_position), length);
    m_position += length;
    auto text = cp932ToUtf8(raw);
    if (!text) {
        // The reported byte is where the string's text starts, just after its length.
        m_error = "a string is not valid cp932 text at byte " + std::to_string(m_position - length);
        return {};
    }
    return *text;
}

std::vector<std::uint8_t> ByteReader::readBytes(std::size_t count) {
    if (!take(count, "bytes")) {
        // Still returns count zero bytes, so the caller gets a buffer of the size it asked for.
        return std::vector<std::uint8_t>(count, 0);
    }
    std::vector<std::uint8_t> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position),
                                  m_bytes.begin() +
                                      static_cast<std::ptrdiff_t>(m_position + count));
    m_position += count;
    return out;
}

void ByteWriter::writeInt16(std::int16_t value) {
    auto bits = static_cast<std::uint16_t>(value);
    m_bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    // Low byte first, matching readInt16; the -1 that writeBoolean stores becomes FF FF.
    m_bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
}

void ByteWriter::writeInt32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        m_bytes.push_back(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
    }
}

void ByteWriter::writeSingle(float value) {
    writeInt32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void ByteWriter::writeString(std::string_view utf8) {
    auto encoded = utf8ToCp932(utf8);
    if (!encoded) {
        // Only the first error is kept. A zero length is still written, so the output keeps the
        // record layout.
        if (ok()) {
            m_error = "text cannot be written in cp932: " + std::string(utf8);
        }
        writeInt16(0);
        return;
    }
    // The 16-bit length prefix can hold at most 0xFFFF.
    if (encoded->size() > 0xFFFF) {
        if (ok()) {
            m_error = "text is longer than 65535 bytes";
        }
        writeInt16(0);
        return;
    }
    writeInt16(static_cast<std::int16_t>(static_cast<std::uint16_t>(encoded->size())));
    m_bytes.insert(m_bytes.end(), encoded->begin(), encoded->end());
}

void ByteWriter::writeBytes(std::span<const std::uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

} // namespace velsora
