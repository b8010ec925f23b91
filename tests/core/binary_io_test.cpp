/*
 * Tests the byte writer and reader: a round trip of numbers and an encoded string, a length prefix
 * that runs past the data, and text the writer cannot encode.
 */
#include "core/binary_io.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(ByteIo, RoundTripsNumbersAndCp932Strings) {
    ByteWriter writer;
    writer.writeInt16(-1);
    writer.writeInt32(6569105);
    writer.writeSingle(110.5f);
    writer.writeString("ハ長調");
    ASSERT_TRUE(writer.ok());
    // cp932 stores each of the three kana/kanji in two bytes.
    EXPECT_EQ(writer.bytes().size(), 2u + 4u + 4u + 2u + 6u);

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.readInt16(), -1);
    EXPECT_EQ(reader.readInt32(), 6569105);
    EXPECT_FLOAT_EQ(reader.readSingle(), 110.5f);
    EXPECT_EQ(reader.readString(), "ハ長調");
    EXPECT_TRUE(reader.ok());
    EXPECT_TRUE(reader.atEnd());
}

TEST(ByteIo, StringLengthPastTheEndFailsWithoutReadingBeyond) {
    const std::uint8_t bytes[] = {0x10, 0x00, 'a', 'b'};
    // The length prefix asks for more bytes than the two that follow.
    ByteReader reader(bytes);
    EXPECT_EQ(reader.readString(), "");
    EXPECT_FALSE(reader.ok());
    // After a failure, later reads give 0 and the reader stays failed.
    EXPECT_EQ(reader.readInt16(), 0);
    EXPECT_FALSE(reader.ok());
}

TEST(ByteIo, TextOutsideCp932FailsTheWriter) {
    ByteWriter writer;
    writer.writeString("\xF0\x9F\x8E\xB5"); // a musical-note emoji has no cp932 form
    EXPECT_FALSE(writer.ok());
}

} // namespace
} // namespace velsora
