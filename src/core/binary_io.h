#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace velsora {

// Reads the little-endian binary records of the settings and exercise files. Every read checks
// the remaining length; after the first failure the reader stays failed and reports why.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes);

    std::int16_t readInt16();
    std::int32_t readInt32();
    float readSingle();
    // A stored Boolean: any non-zero 16-bit value is true.
    bool readBoolean() { return readInt16() != 0; }
    // A 16-bit unsigned byte count followed by that many cp932 bytes, returned as UTF-8.
    std::string readString();
    std::vector<std::uint8_t> readBytes(std::size_t count);

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    std::size_t position() const { return m_position; }
    std::size_t size() const { return m_bytes.size(); }
    bool atEnd() const { return m_position >= m_bytes.size(); }

private:
    bool take(std::size_t count, const char* what);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::string m_error;
};

// Writes the same layout. A string that cannot be encoded in cp932 or is longer than 65535 bytes
// marks the writer as failed.
class ByteWriter {
public:
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeSingle(float value);
    // A stored Boolean is -1 for true and 0 for false.
    void writeBoolean(bool value) { writeInt16(value ? -1 : 0); }
    void writeString(std::string_view utf8);
    void writeBytes(std::span<const std::uint8_t> bytes);

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::string m_error;
};

} // namespace velsora
