/*
 * Checks how many slots a note value fills in a beat unit. The cases show 0 for a value shorter
 * than one slot and -1 for a value that does not fill whole slots: dotted quarter 3 in unit 4 is
 * 1.5 slots. It also checks that a kind letter and a value parse from a tag and format back into
 * one.
 */
#include "editor/note_value.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

struct LengthCase {
    double value;
    int beatUnit;
    int slots;
};

TEST(NoteValue, LengthInSlotsForEveryMetre) {
    const LengthCase cases[] = {
        {4, 4, 1},  {2, 4, 2},  {1.5, 4, 3}, {1, 4, 4},    {0.75, 4, 6}, {8, 4, 0},
        {3, 4, -1}, {8, 8, 1},  {3, 8, 3},   {6, 8, -1},   {2, 2, 1},    {1, 2, 2},
        {4, 2, 0},  {1.5, 2, -1}, {4, 8, 2}, {0.75, 1, -1}, {1, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(noteLengthInSlots(c.value, c.beatUnit), c.slots)
            << "value " << c.value << " in beat unit " << c.beatUnit;
    }
}

TEST(NoteValue, TagsParseAndFormat) {
    auto tag = parseNoteTag("U1.5");
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->kind, 'U');
    EXPECT_DOUBLE_EQ(tag->value, 1.5);
    EXPECT_EQ(formatNoteTag({'L', 0.75}), "L0.75");
    EXPECT_EQ(formatNoteTag({'L', 4}), "L4");
    EXPECT_FALSE(parseNoteTag("fix"));
    EXPECT_FALSE(parseNoteTag("U"));
}

} // namespace
} // namespace velsora
