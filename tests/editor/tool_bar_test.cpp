/*
 * Checks the tool bar's button list and its click guard. The bar builds thirty-one entries in a
 * fixed order, find looks an entry up by command, and passesClick combines a button's own enabled
 * flag with the menu states passed in a ToolClickContext. The free functions that turn a note
 * value into an image key, and an image key into a glyph and back, are checked in both directions.
 */
#include "editor/tool_bar.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(ToolBar, HasTheThirtyOneButtonsInCreationOrder) {
    ToolBar bar;
    ASSERT_EQ(bar.buttons().size(), 31u);
    EXPECT_EQ(bar.buttons()[0].command, Command::Open);
    EXPECT_EQ(bar.buttons()[0].image, "Open");
    // Index 16 is the note-value drop-down: it has no command of its own and is the same object
    // that noteButton returns.
    EXPECT_EQ(bar.buttons()[16].command, std::nullopt);
    EXPECT_EQ(bar.buttons()[16].style, ToolButtonStyle::DropDown);
    EXPECT_EQ(bar.buttons()[16].image, "NoteH");
    EXPECT_EQ(&bar.buttons()[16], &bar.noteButton());
    EXPECT_EQ(bar.buttons()[21].image, "HintA");
    EXPECT_EQ(bar.buttons()[21].toolTip, "ﾋﾝﾄ");
    EXPECT_EQ(bar.buttons()[23].image, "RtnHead");
    EXPECT_EQ(bar.buttons()[30].style, ToolButtonStyle::Separator);
    EXPECT_EQ(bar.find(Command::PianoMode)->style, ToolButtonStyle::ButtonGroup);
    EXPECT_EQ(bar.find(Command::Repeat)->style, ToolButtonStyle::Check);
    // A command with no tool-bar entry gives nullptr from find.
    EXPECT_EQ(bar.find(Command::About), nullptr);
}

TEST(ToolBar, ClicksAreGuardedByTheMenuStates) {
    ToolBar bar;
    // A default context leaves every menu state off, so Open still passes while Save, PrintScore
    // and Correct are refused.
    ToolClickContext closed;
    EXPECT_TRUE(bar.passesClick(Command::Open, closed));
    EXPECT_FALSE(bar.passesClick(Command::Save, closed));
    EXPECT_FALSE(bar.passesClick(Command::PrintScore, closed));
    EXPECT_FALSE(bar.passesClick(Command::Correct, closed));
    EXPECT_FALSE(bar.passesClick(Command::WholeNote, closed)) << "no button of its own";

    ToolClickContext open{true, true, true};
    EXPECT_TRUE(bar.passesClick(Command::Save, open));
    EXPECT_TRUE(bar.passesClick(Command::PrintScore, open));
    EXPECT_TRUE(bar.passesClick(Command::Correct, open));
    EXPECT_TRUE(bar.passesClick(Command::Rewind, open));
    // Clearing a button's enabled flag blocks its click even when the menu states would allow it.
    bar.find(Command::Rewind)->enabled = false;
    EXPECT_FALSE(bar.passesClick(Command::Rewind, open));
    EXPECT_EQ(noteValueMenuItems()[3].command, Command::EighthNote);
    EXPECT_EQ(noteValueMenuItems()[1].caption, "２分音符");
}

TEST(ToolBar, NoteImagesAndGlyphsConvertBothWays) {
    EXPECT_EQ(noteImageKey(1, true), "NoteW");
    EXPECT_EQ(noteImageKey(4, true), "rNoteQ");
    EXPECT_EQ(noteImageKey(8, false), "NoteE");
    // A note value of 3 has no image, so the key comes back empty.
    EXPECT_EQ(noteImageKey(3, false), "");
    // Each glyph survives the round trip; an unknown image key or glyph gives an empty string
    // instead.
    for (const char* glyph : {"w", "h", "H", "q", "Q", "e", "E"}) {
        EXPECT_EQ(glyphOfNoteImage(noteImageOfGlyph(glyph)), glyph);
    }
    EXPECT_EQ(glyphOfNoteImage("Play"), "");
    EXPECT_EQ(noteImageOfGlyph("W"), "");
}

} // namespace
} // namespace velsora
