#include "editor/tool_bar.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

TEST(ToolBar, HasTheThirtyOneButtonsInCreationOrder) {
    ToolBar bar;
    ASSERT_EQ(bar.buttons().size(), 31u);
    EXPECT_EQ(bar.buttons()[0].key, "Open");
    EXPECT_EQ(bar.buttons()[16].key, "Note");
    EXPECT_EQ(bar.buttons()[16].style, ToolButtonStyle::DropDown);
    EXPECT_EQ(bar.buttons()[16].image, "NoteH");
    EXPECT_EQ(bar.buttons()[21].image, "HintA");
    EXPECT_EQ(bar.buttons()[21].toolTip, "ﾋﾝﾄ");
    EXPECT_EQ(bar.buttons()[30].key, "Separator11");
    EXPECT_EQ(bar.find("Piano")->style, ToolButtonStyle::ButtonGroup);
    EXPECT_EQ(bar.find("Repeat")->style, ToolButtonStyle::Check);
    EXPECT_EQ(bar.find("Nothing"), nullptr);
}

TEST(ToolBar, ClicksAreGuardedByTheMenuStates) {
    ToolBar bar;
    ToolClickContext closed;
    EXPECT_EQ(bar.commandFor("Open", closed), ToolCommand::FileOpen);
    EXPECT_EQ(bar.commandFor("Save", closed), std::nullopt);
    EXPECT_EQ(bar.commandFor("Print", closed), std::nullopt);
    EXPECT_EQ(bar.commandFor("Check", closed), std::nullopt);
    EXPECT_EQ(bar.commandFor("Separator4", closed), std::nullopt);
    EXPECT_EQ(bar.commandFor("Note", closed), std::nullopt);

    ToolClickContext open{true, true, true};
    EXPECT_EQ(bar.commandFor("Save", open), ToolCommand::FileSave);
    EXPECT_EQ(bar.commandFor("Print", open), ToolCommand::FilePrint);
    EXPECT_EQ(bar.commandFor("Check", open), ToolCommand::FileCorrect);
    EXPECT_EQ(bar.commandFor("Head", open), ToolCommand::Head);
    EXPECT_EQ(noteValueMenuCommand("Eighth"), ToolCommand::ChoiceEighth);
    EXPECT_EQ(noteValueMenuItems()[1].caption, "２分音符");
}

TEST(ToolBar, NoteImagesAndGlyphsConvertBothWays) {
    EXPECT_EQ(noteImageKey(1, true), "NoteW");
    EXPECT_EQ(noteImageKey(4, true), "rNoteQ");
    EXPECT_EQ(noteImageKey(8, false), "NoteE");
    EXPECT_EQ(noteImageKey(3, false), "");
    for (const char* glyph : {"w", "h", "H", "q", "Q", "e", "E"}) {
        EXPECT_EQ(glyphOfNoteImage(noteImageOfGlyph(glyph)), glyph);
    }
    EXPECT_EQ(glyphOfNoteImage("Play"), "");
    EXPECT_EQ(noteImageOfGlyph("W"), "");
}

} // namespace
} // namespace velsora
