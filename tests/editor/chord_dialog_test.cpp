/*
 * Tests the chord dialog and its tree. buildChordTree offers more chord families as the exercise
 * allows more valid chords, and fewer in minor. ChordDialog turns typed or clicked symbols into a
 * result string holding the major and minor chord numbers. It leaves the result empty when the
 * symbol is missing, unknown or not allowed. The two helpers only search the flat node list that
 * the tree is built as.
 */
#include "editor/chord_dialog.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velsora {
namespace {

// Counts only chord leaves; group nodes are also in the list but are skipped.
int chordNodeCount(const std::vector<ChordTreeNode>& nodes) {
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(),
                                          [](const ChordTreeNode& n) { return n.isChord(); }));
}

// Returns null when no node has the key; the tests dereference it only for keys the tree contains.
const ChordTreeNode* findNode(const std::vector<ChordTreeNode>& nodes, std::string_view key) {
    auto it = std::find_if(nodes.begin(), nodes.end(),
                           [&](const ChordTreeNode& n) { return n.key == key; });
    return it == nodes.end() ? nullptr : &*it;
}

TEST(ChordTree, OffersTheFamiliesAboveEachThreshold) {
    struct Case {
        int validChordCount;
        bool isMinor;
        int chords;
    };
    // Each case pairs a valid chord count with the number of chord leaves it must yield. Counts
    // below six, zero included, give five chords. The total stays flat between thresholds: 6 and 9
    // both give 9, and 27 through 40 give 40. From 41 up it stops at 56. A minor key gives fewer
    // for the same count: 26 instead of 40 at 27, and 42 instead of 56 at 89.
    const Case cases[] = {
        {5, false, 5},   {6, false, 9},   {9, false, 9},   {10, false, 12}, {12, false, 12},
        {13, false, 16}, {16, false, 16}, {17, false, 18}, {19, false, 22}, {23, false, 26},
        {26, false, 26}, {27, false, 40}, {27, true, 26},  {40, false, 40}, {41, false, 56},
        {89, false, 56}, {89, true, 42},  {0, false, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chordNodeCount(buildChordTree(c.validChordCount, c.isMinor)), c.chords)
            << c.validChordCount << (c.isMinor ? " minor" : " major");
    }
}

TEST(ChordTree, EveryChordNodeHangsUnderAnEarlierGroup) {
    std::vector<ChordTreeNode> nodes = buildChordTree(89, false);
    ASSERT_EQ(nodes.front().key, "t0000");
    EXPECT_EQ(nodes.front().text, "和音設定");
    // Every parent must come earlier in the list and be a group node, whose key starts with t;
    // chord leaves start with c. Group t0006 hangs directly under the root.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        auto parent = std::find_if(nodes.begin(), nodes.begin() + i, [&](const ChordTreeNode& n) {
            return n.key == nodes[i].parentKey;
        });
        ASSERT_NE(parent, nodes.begin() + i) << nodes[i].key;
        EXPECT_EQ(parent->key.front(), 't') << nodes[i].key;
    }
    EXPECT_EQ(findNode(nodes, "c0048")->text, "D7so");
    EXPECT_EQ(findNode(nodes, "c0048")->parentKey, "t0044");
    EXPECT_EQ(findNode(nodes, "c0032")->parentKey, "t0005");
    EXPECT_EQ(findNode(nodes, "t0006")->parentKey, "t0000");
    EXPECT_EQ(findNode(nodes, "c0018")->parentKey, "t0013");
}

TEST(ChordDialog, DigitsBecomeNumerals) {
    EXPECT_EQ(digitToNumeral('1'), "I");
    EXPECT_EQ(digitToNumeral('4'), "IV");
    // Only 1 and 4 are checked as becoming numerals here; 3 and 7 pass through unchanged.
    // normaliseChordSymbol converts just the leading digit, after an optional dollar sign, so the
    // 7 in 57f stays a digit.
    EXPECT_EQ(digitToNumeral('3'), "3");
    EXPECT_EQ(digitToNumeral('7'), "7");
    EXPECT_EQ(normaliseChordSymbol("57f"), "V7f");
    EXPECT_EQ(normaliseChordSymbol("$27t"), "$II7t");
}

TEST(ChordDialog, DigitTypedOnTheScorePresetsTheTextBox) {
    ChordDialog dialog(5, false);
    // A digit typed on the score only presets the text; no result exists until ok succeeds.
    dialog.activate('2');
    EXPECT_EQ(dialog.inputText(), "II");
    EXPECT_TRUE(dialog.result().empty());
}

TEST(ChordDialog, AcceptsTypedShorthandOnlyWhenTheFamilyIsAllowed) {
    // Thirteen valid chords admit V7 and twelve do not, matching the jump from 12 to 16 chords at
    // that threshold. On success ok normalises the text to V7 and fills the result. On refusal it
    // writes the exact message and leaves the result empty.
    ChordDialog allowed(13, false);
    allowed.setInputText("57");
    ASSERT_TRUE(allowed.ok());
    EXPECT_EQ(allowed.inputText(), "V7");
    // The result is 1A, then the major number 0013, then the minor number 1013.
    EXPECT_EQ(allowed.result(), "1A00131013");

    ChordDialog refused(12, false);
    refused.setInputText("57");
    std::string message;
    EXPECT_FALSE(refused.ok(&message));
    EXPECT_EQ(message, "和音記号 V7 は登録されていません。\r"
                       "現在の課題に使用できる和音かどうか確かめてみてください。");
    EXPECT_TRUE(refused.result().empty());
}

TEST(ChordDialog, MinorKeyOffersOnlyTheBorrowedDoppeldominant) {
    ChordDialog dialog(89, true);
    // In minor, $II is refused while $D9f is accepted, even with 89 valid chords.
    dialog.setInputText("$II");
    EXPECT_FALSE(dialog.ok());
    dialog.setInputText("$D9f");
    ASSERT_TRUE(dialog.ok());
    EXPECT_EQ(dialog.result(), "1A00541054");
}

TEST(ChordDialog, EmptyTextKeepsTheDialogOpen) {
    ChordDialog dialog(89, false);
    std::string message;
    EXPECT_FALSE(dialog.ok(&message));
    EXPECT_EQ(message, "和音記号が選択されていません｡");
    EXPECT_TRUE(dialog.result().empty());
}

TEST(ChordDialog, TreeClicksFillTheTextBoxAndTimeTheDoubleClick) {
    ChordDialog dialog(89, false);
    // The second argument is the click time. A second click 0.25 later counts as a double click,
    // and one 0.5 later does not. Clicking the root keeps the text and cannot be double-clicked.
    // Clicking group t0019 fills V9 but still gives no double click.
    dialog.clickNode("c0016", 10.0);
    EXPECT_EQ(dialog.inputText(), "V7t");
    EXPECT_TRUE(dialog.isDoubleClickAccepted(10.25));
    EXPECT_FALSE(dialog.isDoubleClickAccepted(10.5));

    dialog.clickNode("t0000", 11.0);
    EXPECT_EQ(dialog.inputText(), "V7t");
    EXPECT_FALSE(dialog.isDoubleClickAccepted(11.1));

    dialog.clickNode("t0019", 12.0);
    EXPECT_EQ(dialog.inputText(), "V9");
    EXPECT_FALSE(dialog.isDoubleClickAccepted(12.1));
}

TEST(ChordDialog, CancelClearsTheResult) {
    ChordDialog dialog(89, false);
    dialog.setInputText("1");
    ASSERT_TRUE(dialog.ok());
    EXPECT_EQ(dialog.result(), "1A00011001");
    // Cancel wipes a result that ok had already produced.
    dialog.cancel();
    EXPECT_TRUE(dialog.result().empty());
}

} // namespace
} // namespace velsora
