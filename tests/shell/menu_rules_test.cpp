#include <algorithm>

#include <gtest/gtest.h>

#include "shell/menu_rules.h"
#include "shell/menu_tree.h"

namespace velsora {
namespace {

using M = MenuItem;

MenuState startupMenus(bool authoring) {
    MenuState menus = MenuState::created(authoring);
    applyStartupAdjustment(menus);
    return menus;
}

TEST(MenuTree, NamesAndCaptionsOfTheTree) {
    EXPECT_EQ(menuEntry(M::mnuFileSaveAs).caption, "名前を付けて保存(&A)...");
    EXPECT_EQ(menuEntry(M::mnuEditDelete).shortcut, "Del");
    EXPECT_EQ(menuEntry(M::mnuFileBmpTrim).parent, M::mnuFileBmp);
    EXPECT_EQ(menuItemNamed("mnuViewBrowsStart"), M::mnuViewBrowsStart);
    EXPECT_FALSE(menuItemNamed("mnuNothing"));
    for (const MenuEntry& entry : menuTree()) {
        EXPECT_FALSE(entry.caption.empty()) << entry.name;
        if (entry.kind == MenuEntryKind::Separator) {
            EXPECT_EQ(entry.caption, "-") << entry.name;
        }
    }
}

struct StartupCase {
    MenuItem item;
    bool enabled;
    bool visible;
};

// The availability after the frame was created and adjusted, before the score window loads.
TEST(MenuRules, StartupAdjustmentTable) {
    const StartupCase cases[] = {
        {M::mnuFileView, true, false},        {M::mnuFileBar0, true, false},
        {M::mnuFileNew, true, false},         {M::mnuFileOpen, true, true},
        {M::mnuFileSave, false, true},        {M::mnuFileSaveAs, false, true},
        {M::mnuFileExercises, false, false},  {M::mnuFileModify, true, false},
        {M::mnuFileDetails, false, false},    {M::mnuFileRobot, false, false},
        {M::mnuFileBmp, false, false},        {M::mnuFileBar3, true, false},
        {M::mnuFileBar4, true, false},        {M::mnuFilePrint, true, true},
        {M::mnuFilePrintMain, false, true},   {M::mnuFilePrintBrowser, true, true},
        {M::mnuFileCorrect, false, true},     {M::mnuFileExit, true, true},
        {M::mnuEditUndo, false, false},       {M::mnuEditBar1, true, false},
        {M::mnuEditSharp, false, true},       {M::mnuEditFlat, false, true},
        {M::mnuEditDelete, false, true},      {M::mnuEditReverse, false, true},
        {M::mnuSelectDot, true, false},       {M::mnuSelectChoice, true, false},
        {M::mnuSelectBar2, true, false},      {M::mnuSelectPiano, true, true},
        {M::mnuViewChordSelect, false, true}, {M::mnuHelpHint, false, true},
        {M::mnuHelpAbout, true, true},
    };
    const MenuState menus = startupMenus(false);
    for (const StartupCase& c : cases) {
        EXPECT_EQ(menus.enabled(c.item), c.enabled) << menuEntry(c.item).name;
        EXPECT_EQ(menus.visible(c.item), c.visible) << menuEntry(c.item).name;
    }
}

TEST(MenuRules, AuthoringToggleShowsTheGroup) {
    MenuState menus = startupMenus(true);
    EXPECT_TRUE(menus.visible(M::mnuFileView));
    EXPECT_TRUE(menus.visible(M::mnuFileBar0));
    EXPECT_TRUE(isAuthoringView(menus));
    EXPECT_FALSE(menus.visible(M::mnuFileNew));

    toggleAuthoringView(menus);
    EXPECT_TRUE(menus.checked(M::mnuFileView));
    for (MenuItem item : authoringGroup()) {
        EXPECT_TRUE(menus.visible(item)) << menuEntry(item).name;
    }
    toggleAuthoringView(menus);
    for (MenuItem item : authoringGroup()) {
        EXPECT_FALSE(menus.visible(item)) << menuEntry(item).name;
    }
}

TEST(MenuRules, ExerciseOpenedEnablesByMidiAndGivenVoice) {
    for (bool midi : {false, true}) {
        MenuState menus = startupMenus(false);
        menus.setEnabled(M::mnuSelectPiano, false);
        menus.setEnabled(M::mnuFileExercises, true);
        menus.setChecked(M::mnuSelectFreeNote, true);
        applyExerciseOpened(menus, midi, /*isBassExercise=*/false);
        for (MenuItem item :
             {M::mnuFileSave, M::mnuFileSaveAs, M::mnuFileDetails, M::mnuFileRobot, M::mnuFileBmp,
              M::mnuFilePrintMain, M::mnuFileCorrect, M::mnuHelpHint}) {
            EXPECT_TRUE(menus.enabled(item)) << menuEntry(item).name;
        }
        EXPECT_FALSE(menus.enabled(M::mnuFileExercises));
        EXPECT_EQ(menus.enabled(M::mnuSelectPiano), midi);
        EXPECT_FALSE(menus.checked(M::mnuSelectFreeNote));
        EXPECT_TRUE(menus.checked(M::mnuSelectReverse)) << "soprano given: stems down";
    }
    MenuState bass = startupMenus(false);
    bass.setChecked(M::mnuSelectReverse, true);
    applyExerciseOpened(bass, true, /*isBassExercise=*/true);
    EXPECT_FALSE(bass.checked(M::mnuSelectReverse));
}

TEST(MenuRules, ModesAndSwitches) {
    MenuState menus = startupMenus(false);
    selectScoreMode(menus, ScoreMode::Piano);
    EXPECT_EQ(scoreModeOf(menus), ScoreMode::Piano);
    EXPECT_TRUE(menus.visible(M::mnuPlay));
    EXPECT_FALSE(menus.enabled(M::mnuSelectReverse));
    EXPECT_FALSE(menus.enabled(M::mnuSelectFreeNote));
    selectScoreMode(menus, ScoreMode::Write);
    EXPECT_TRUE(menus.checked(M::mnuSelectWrite));
    EXPECT_FALSE(menus.checked(M::mnuSelectPiano));
    EXPECT_FALSE(menus.visible(M::mnuPlay));
    EXPECT_TRUE(menus.enabled(M::mnuSelectReverse));

    toggleSwitch(menus, M::mnuSelectFreeNote);
    EXPECT_TRUE(menuSwitches(menus).freeNote);
    EXPECT_TRUE(menus.visible(M::mnuSelectDot));
    EXPECT_TRUE(menus.visible(M::mnuSelectChoice));
    EXPECT_TRUE(menus.visible(M::mnuSelectBar2));
    toggleSwitch(menus, M::mnuSelectFreeNote);
    EXPECT_FALSE(menus.visible(M::mnuSelectDot));
    EXPECT_EQ(switchActionKey(M::mnuPlayAutoReturn), "RtnHead");
}

TEST(MenuRules, NoteValueTicks) {
    MenuState menus = startupMenus(false);
    tickNoteValue(menus, NoteValueChoice::Eighth);
    EXPECT_TRUE(menus.checked(M::mnuSelectChoiceEighth));
    tickNoteValue(menus, NoteValueChoice::Whole);
    EXPECT_TRUE(menus.checked(M::mnuSelectChoiceWhole));
    EXPECT_FALSE(menus.checked(M::mnuSelectChoiceEighth));
    EXPECT_EQ(divisorOf(NoteValueChoice::Whole), 1);
    EXPECT_EQ(divisorOf(NoteValueChoice::Eighth), 8);
}

TEST(MenuRules, FlippedStemCaptions) {
    const std::pair<const char*, const char*> cases[] = {
        {"q", "Q"}, {"H", "h"}, {"e", "E"}, {"w", "w"}, {"#", "#"}, {"", ""},
    };
    for (const auto& [caption, flipped] : cases) {
        EXPECT_EQ(flippedStemCaption(caption), flipped) << caption;
    }
}

TEST(MenuRules, FullScreenSavesAndRestoresAvailability) {
    MenuState menus = startupMenus(false);
    applyExerciseOpened(menus, true, true);
    menus.setEnabled(M::mnuEditDelete, true);
    const MenuState before = menus;

    const SavedMenuStates saved = enterFullScreenMenus(menus);
    EXPECT_EQ(menus.caption(M::mnuViewVLSBrowserAll), "元に戻す　全画面(&A)");
    for (MenuItem item : fullScreenDisabledItems()) {
        EXPECT_FALSE(menus.enabled(item)) << menuEntry(item).name;
    }
    EXPECT_TRUE(menus.enabled(M::mnuFileExit));
    EXPECT_TRUE(menus.enabled(M::mnuViewVLSBrowserAll));

    leaveFullScreenMenus(menus, saved);
    EXPECT_EQ(menus.caption(M::mnuViewVLSBrowserAll), "全画面(&A)");
    menus.setCaption(M::mnuViewVLSBrowserAll, before.caption(M::mnuViewVLSBrowserAll));
    EXPECT_EQ(menus, before);

    // Every item disabled in full screen is one whose state is saved.
    const auto savedItems = savedMenuItems();
    for (MenuItem item : fullScreenDisabledItems()) {
        EXPECT_NE(std::find(savedItems.begin(), savedItems.end(), item), savedItems.end());
    }
}

} // namespace
} // namespace velsora
