#include <gtest/gtest.h>

#include "editor/note_columns.h"

namespace velsora {
namespace {

// The index may return more notes than lie in the window, never fewer, and always in index
// order, also after a note moved into another column.
TEST(NoteColumns, NearFindsEveryNoteOfTheWindowInIndexOrder) {
    NoteColumns columns;
    columns.add(5, 0, 120);   // in the window from 110
    columns.add(2, 0, 134.9); // at its far end
    columns.add(9, 0, 135);   // just beyond it, same column as 2
    columns.add(7, 1, 120);   // another surface
    columns.add(3, 0, 60);    // far before
    columns.add(4, 0, -10);   // before the score
    EXPECT_EQ(columns.near(0, 110), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(columns.near(1, 110), std::vector<int>{7});
    EXPECT_EQ(columns.near(0, -20), std::vector<int>{4});

    columns.move(3, 0, 60, 118.3);
    EXPECT_EQ(columns.near(0, 110), (std::vector<int>{2, 3, 5, 9}));
    EXPECT_EQ(columns.near(0, 55), std::vector<int>{});
}

} // namespace
} // namespace velsora
