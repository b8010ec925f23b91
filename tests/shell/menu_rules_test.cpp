/*
 * Tests the menu rules on a plain MenuState, with no window involved. Each test builds the state
 * as it stands after start-up, applies one rule function, and reads back the enabled, visible,
 * checked and caption values of single slots. The rules covered are opening an exercise, choosing
 * a score mode, the switches, the note value ticks, and entering and leaving full screen. A
 * MenuSlot takes either a Command (C) or a MenuPart (P), so the tables mix items, submenus and
 * separators freely. The tree test checks that the static menu tree fills the slots with no
 * duplicates.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "shell/menu_rules.h"
#include "shell/menu_tree.h"

namespace velsora {
namespace {

using C = Command;
using P = MenuPart;

// Creation and then the start-up adjustment, always in that order, so every test starts from the
// state the StartupAdjustmentTable below pins down.
MenuState startupMenus(bool authoring) {
    MenuState menus = MenuState::created(authoring);
    applyStartupAdjustment(menus);
    return menus;
}

TEST(MenuTree, NamesAndCaptionsOfTheTree) {
    EXPECT_EQ(menuEntry(C::SaveAs).caption, "名前を付けて保存(&A)...");
    EXPECT_EQ(menuEntry(C::Delete).shortcut, "Del");
    EXPECT_EQ(menuEntry(C::ExportTrimmedImage).parent, P::ExportSubmenu);
    EXPECT_EQ(menuEntry(C::IntroPageAtStart).parent, P::BrowserSubmenu);
    // insert reports false when a slot index repeats. With no repeats, a final size equal to
    // kMenuSlotCount means the tree covers that many distinct slots.
    std::set<std::size_t> placed;
    for (const MenuEntry& entry : menuTree()) {
        EXPECT_TRUE(placed.insert(entry.slot.index()).second) << entry.name << " placed twice";
        EXPECT_FALSE(entry.caption.empty()) << entry.name;
        if (entry.kind == MenuEntryKind::Separator) {
            EXPECT_EQ(entry.caption, "-") << entry.name;
        }
    }
    EXPECT_EQ(placed.size(), kMenuSlotCount);
}

// One row of the expected start-up state: whether the slot is enabled and whether it is shown.
struct StartupCase {
    MenuSlot item;
    bool enabled;
    bool visible;
};

// The availability after the frame was created and adjusted, before the score window loads.
TEST(MenuRules, StartupAdjustmentTable) {
    // Enabled and visible are independent. New, Dotted and the separators are enabled but hidden,
    // while Save and Undo are shown but disabled.
    const StartupCase cases[] = {
        {C::AuthoringView, true, false},
        {P::AuthoringToggleSeparator, true, false},
        {C::New, true, false},
        {C::Open, true, true},
        {C::Save, false, true},
        {C::SaveAs, false, true},
        {C::CreateExercise, false, false},
        {C::ModifyExercise, true, false},
        {C::FileDetails, false, false},
        {P::AnswersSubmenu, false, false},
        {P::ExportSubmenu, false, false},
        {P::AuthoringSeparator1, true, false},
        {P::AuthoringSeparator2, true, false},
        {P::PrintSubmenu, true, true},
        {C::PrintScore, false, true},
        {C::PrintBrowserPage, true, true},
        {C::Correct, false, true},
        {C::Exit, true, true},
        {C::Undo, false, true},
        {C::Redo, false, true},
        {P::UndoSeparator, true, true},
        {C::SemitoneUp, false, true},
        {C::SemitoneDown, false, true},
        {C::Delete, false, true},
        {C::FlipStems, false, true},
        {C::Dotted, true, false},
        {P::NoteValueSubmenu, true, false},
        {P::NoteValueSeparator, true, false},
        {C::PianoMode, true, true},
        {C::ChordInput, false, true},
        {C::Hint, false, true},
        {C::About, true, true},
    };
    // Built without the authoring flag, so the whole authoring group is hidden.
    const MenuState menus = startupMenus(false);
    for (const StartupCase& c : cases) {
        EXPECT_EQ(menus.enabled(c.item), c.enabled) << menuEntry(c.item).name;
        EXPECT_EQ(menus.visible(c.item), c.visible) << menuEntry(c.item).name;
    }
}

// With the authoring flag, the toggle and its separator are visible and isAuthoringView is true.
// The group itself, New among it, stays hidden until the toggle is checked.
TEST(MenuRules, AuthoringToggleShowsTheGroup) {
    MenuState menus = startupMenus(true);
    EXPECT_TRUE(menus.visible(C::AuthoringView));
    EXPECT_TRUE(menus.visible(P::AuthoringToggleSeparator));
    EXPECT_TRUE(isAuthoringView(menus));
    EXPECT_FALSE(menus.visible(C::New));

    // The first toggle checks the item and shows every slot of authoringGroup(). The second hides
    // them all again.
    toggleAuthoringView(menus);
    EXPECT_TRUE(menus.checked(C::AuthoringView));
    for (MenuSlot item : authoringGroup()) {
        EXPECT_TRUE(menus.visible(item)) << menuEntry(item).name;
    }
    toggleAuthoringView(menus);
    for (MenuSlot item : authoringGroup()) {
        EXPECT_FALSE(menus.visible(item)) << menuEntry(item).name;
    }
}

// Run once without MIDI and once with it. PianoMode, CreateExercise and FreeNoteValue are first
// set against the expected outcome, so each assertion shows applyExerciseOpened overriding them.
TEST(MenuRules, ExerciseOpenedEnablesByMidiAndGivenVoice) {
    for (bool midi : {false, true}) {
        MenuState menus = startupMenus(false);
        menus.setEnabled(C::PianoMode, false);
        menus.setEnabled(C::CreateExercise, true);
        menus.setChecked(C::FreeNoteValue, true);
        applyExerciseOpened(menus, midi, /*isBassExercise=*/false);
        for (MenuSlot item : std::initializer_list<MenuSlot>{C::Save, C::SaveAs, C::FileDetails,
                                                             P::AnswersSubmenu, P::ExportSubmenu,
                                                             C::PrintScore, C::Correct, C::Hint}) {
            EXPECT_TRUE(menus.enabled(item)) << menuEntry(item).name;
        }
        EXPECT_FALSE(menus.enabled(C::CreateExercise));
        // Piano mode is offered only when MIDI is present.
        EXPECT_EQ(menus.enabled(C::PianoMode), midi);
        EXPECT_FALSE(menus.checked(C::FreeNoteValue));
        EXPECT_TRUE(menus.checked(C::StemsDown)) << "soprano given: stems down";
    }
    // For a bass exercise StemsDown is cleared, so it is ticked beforehand to make the change
    // visible.
    MenuState bass = startupMenus(false);
    bass.setChecked(C::StemsDown, true);
    applyExerciseOpened(bass, true, /*isBassExercise=*/true);
    EXPECT_FALSE(bass.checked(C::StemsDown));
}

// Piano shows the Play menu and disables the stem and free note value switches. Write reverses all
// of this, and the two mode ticks exclude each other.
TEST(MenuRules, ModesAndSwitches) {
    MenuState menus = startupMenus(false);
    selectScoreMode(menus, ScoreMode::Piano);
    EXPECT_EQ(scoreModeOf(menus), ScoreMode::Piano);
    EXPECT_TRUE(menus.visible(P::PlayMenu));
    EXPECT_FALSE(menus.enabled(C::StemsDown));
    EXPECT_FALSE(menus.enabled(C::FreeNoteValue));
    selectScoreMode(menus, ScoreMode::Write);
    EXPECT_TRUE(menus.checked(C::WriteMode));
    EXPECT_FALSE(menus.checked(C::PianoMode));
    EXPECT_FALSE(menus.visible(P::PlayMenu));
    EXPECT_TRUE(menus.enabled(C::StemsDown));

    // The free note value switch shows Dotted, the note value submenu and its separator together.
    // A second toggle hides them.
    toggleSwitch(menus, C::FreeNoteValue);
    EXPECT_TRUE(menus.checked(C::FreeNoteValue));
    EXPECT_TRUE(menus.visible(C::Dotted));
    EXPECT_TRUE(menus.visible(P::NoteValueSubmenu));
    EXPECT_TRUE(menus.visible(P::NoteValueSeparator));
    toggleSwitch(menus, C::FreeNoteValue);
    EXPECT_FALSE(menus.visible(C::Dotted));
}

// A new note value tick clears the previous one. noteValueDivisor gives 1 for a whole note and 8
// for an eighth, and 0 for a command that is no note value. noteValueCommand maps back from a
// divisor and returns nullopt for a divisor no note value has, such as 3.
TEST(MenuRules, NoteValueTicks) {
    MenuState menus = startupMenus(false);
    tickNoteValue(menus, C::EighthNote);
    EXPECT_TRUE(menus.checked(C::EighthNote));
    tickNoteValue(menus, C::WholeNote);
    EXPECT_TRUE(menus.checked(C::WholeNote));
    EXPECT_FALSE(menus.checked(C::EighthNote));
    EXPECT_EQ(noteValueDivisor(C::WholeNote), 1);
    EXPECT_EQ(noteValueDivisor(C::EighthNote), 8);
    EXPECT_EQ(noteValueDivisor(C::Dotted), 0);
    EXPECT_EQ(noteValueCommand(4), C::QuarterNote);
    EXPECT_EQ(noteValueCommand(3), std::nullopt);
}

// Stem-bearing letters swap case in both directions (q to Q, H to h). w, # and the empty caption
// come back unchanged.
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
    menus.setEnabled(C::Delete, true);
    const MenuState before = menus;

    // The returned SavedMenuStates holds the availability from before full screen and must be
    // handed back to leaveFullScreenMenus.
    const SavedMenuStates saved = enterFullScreenMenus(menus);
    EXPECT_EQ(menus.caption(C::FullScreenBrowser), "元に戻す　全画面(&A)");
    for (MenuSlot item : fullScreenDisabledItems()) {
        EXPECT_FALSE(menus.enabled(item)) << menuEntry(item).name;
    }
    // Exit and the full-screen item itself stay enabled, so full screen can still be left and the
    // program quit.
    EXPECT_TRUE(menus.enabled(C::Exit));
    EXPECT_TRUE(menus.enabled(C::FullScreenBrowser));

    leaveFullScreenMenus(menus, saved);
    EXPECT_EQ(menus.caption(C::FullScreenBrowser), "全画面(&A)");
    // The caption after leaving need not equal the one set at start-up, so it is copied back
    // before the whole state is compared with the copy.
    menus.setCaption(C::FullScreenBrowser, before.caption(C::FullScreenBrowser));
    EXPECT_EQ(menus, before);

    // Every item disabled in full screen is one whose state is saved.
    const auto savedItems = savedMenuSlots();
    for (MenuSlot item : fullScreenDisabledItems()) {
        EXPECT_NE(std::find(savedItems.begin(), savedItems.end(), item), savedItems.end());
    }
}

} // namespace
} // namespace velsora
