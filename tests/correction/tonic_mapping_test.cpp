#include "correction/tonic_mapping.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(TonicMapping, RelativeClassesUseTruncatingRemainders) {
    EXPECT_EQ(relativePitchClass(57, 0, true), 0);   // A in A minor
    EXPECT_EQ(relativePitchClass(67, 1, false), 0);  // G in G major
    EXPECT_EQ(relativePitchClass(62, -1, false), 9); // D in F major is the sixth degree
    EXPECT_EQ(realPitchClass(0, 0, true), 9);
    EXPECT_EQ(realPitchClass(0, -2, false), -2); // B flat, below C as written
}

} // namespace
} // namespace velsora
