/*
 * Keeps the main frame's menus in step with the program's state by applying fixed tables of menu
 * slots through MenuState. The startup adjustment sets the first disabled and hidden items.
 * Opening or creating an exercise, selection changes, mode choices and switches then change
 * availability, ticks and visibility. Full screen works as a pair of calls: entering records the
 * enabled flags of the saved items by table position before disabling its set, and leaving writes
 * them back by the same positions.
 */
#include "menu_rules.h"

#include <cctype>

namespace velsora {

namespace {

using C = Command;
using P = MenuPart;

// Seventeen of these nineteen are enabled again in this file, by an opened or new exercise, a note
// selection or a chord box selection; Undo and Redo are not.
constexpr MenuSlot kStartupDisabled[] = {
    C::ChordInput,     C::Hint,           C::Save,           C::SaveAs,        C::FileDetails,
    C::CreateExercise, P::AnswersSubmenu, C::Correct,        P::ExportSubmenu, C::PrintScore,
    C::Delete,         C::SemitoneDown,   C::FlipStems,      C::SemitoneUp,    C::Undo,
    C::Redo,           C::ExportPdf,      C::ExportMusicXml, C::ExportMidi,
};

// Each of these comes back either with the authoring group or, for the dot and note value entries,
// through the free note value switch.
constexpr MenuSlot kStartupHidden[] = {
    C::Dotted,         P::NoteValueSubmenu,    P::NoteValueSeparator,  C::New,
    C::CreateExercise, C::ModifyExercise,      C::FileDetails,         P::AnswersSubmenu,
    P::ExportSubmenu,  P::AuthoringSeparator1, P::AuthoringSeparator2,
};

// Some of these are also enabled by an opened exercise, but they stay unseen until the authoring
// toggle is ticked.
constexpr MenuSlot kAuthoringGroup[] = {
    C::New,
    C::CreateExercise,
    C::ModifyExercise,
    C::FileDetails,
    P::AnswersSubmenu,
    P::ExportSubmenu,
    P::AuthoringSeparator1,
    P::AuthoringSeparator2,
};

constexpr MenuSlot kOpenedEnabled[] = {
    C::Save,    C::SaveAs, C::FileDetails, P::AnswersSubmenu, P::ExportSubmenu, C::PrintScore,
    C::Correct, C::Hint,   C::ExportPdf,   C::ExportMusicXml, C::ExportMidi,
};

constexpr MenuSlot kNoteEditItems[] = {
    C::SemitoneUp,
    C::SemitoneDown,
    C::Delete,
    C::FlipStems,
};

// Position i of this table pairs with element i of SavedMenuStates, so reordering it between
// entering and leaving full screen would restore flags to the wrong items.
constexpr std::array<MenuSlot, kSavedMenuCount> kSavedItems{
    C::Delete,
    C::SemitoneDown,
    C::FlipStems,
    C::SemitoneUp,
    P::ExportSubmenu,
    C::Correct,
    C::FileDetails,
    C::CreateExercise,
    C::Exit,
    C::ModifyExercise,
    C::New,
    C::Open,
    P::PrintSubmenu,
    C::PrintBrowserPage,
    C::PrintScore,
    P::AnswersSubmenu,
    C::CreateAnswers,
    C::OpenAnswers,
    C::Save,
    C::SaveAs,
    C::AuthoringView,
    C::About,
    C::HelpContents,
    C::Hint,
    C::HelpSearch,
    C::AutoRewind,
    C::Rewind,
    C::Play,
    C::Repeat,
    C::Stop,
    P::NoteValueSubmenu,
    C::EighthNote,
    C::HalfNote,
    C::QuarterNote,
    C::WholeNote,
    C::Dotted,
    C::EditMode,
    C::FreeNoteValue,
    C::PianoMode,
    C::StemsDown,
    C::WriteMode,
    C::ShowChordMembers,
    C::ChordInput,
    P::BrowserSubmenu,
    C::FullScreenBrowser,
    C::SwapPanes,
    C::ShowNoteNamePanel,
    C::Options,
    C::ShowStatusBar,
    P::ToolBarsSubmenu,
    C::ShowBrowserToolBar,
    C::ShowScoreToolBar,
    C::HomePage,
};

// Each of these 34 also appears in kSavedItems, so leaving full screen re-enables exactly what was
// enabled before.
constexpr MenuSlot kFullScreenDisabled[] = {
    C::Delete,
    C::SemitoneDown,
    C::FlipStems,
    C::SemitoneUp,
    P::ExportSubmenu,
    C::Correct,
    C::FileDetails,
    C::CreateExercise,
    C::ModifyExercise,
    C::New,
    C::Open,
    C::PrintScore,
    P::AnswersSubmenu,
    C::Save,
    C::SaveAs,
    C::Hint,
    C::AutoRewind,
    C::Rewind,
    C::Play,
    C::Repeat,
    C::Stop,
    P::NoteValueSubmenu,
    C::Dotted,
    C::EditMode,
    C::FreeNoteValue,
    C::PianoMode,
    C::StemsDown,
    C::WriteMode,
    C::ShowChordMembers,
    C::ChordInput,
    C::SwapPanes,
    C::ShowNoteNamePanel,
    C::ShowStatusBar,
    C::ShowScoreToolBar,
};
static_assert(std::size(kFullScreenDisabled) == 34);

void setEnabled(MenuState& menus, std::span<const MenuSlot> slots, bool on) {
    for (MenuSlot slot : slots) {
        menus.setEnabled(slot, on);
    }
}

} // namespace

void applyStartupAdjustment(MenuState& menus) {
    setEnabled(menus, kStartupDisabled, false);
    for (MenuSlot slot : kStartupHidden) {
        menus.setVisible(slot, false);
    }
    // The toggle's visibility, not its tick, marks the authoring set-up (isAuthoringView reads the
    // same), so a hidden toggle takes its separator with it.
    if (!menus.visible(C::AuthoringView)) {
        menus.setVisible(P::AuthoringToggleSeparator, false);
    }
}

std::span<const MenuSlot> authoringGroup() {
    return kAuthoringGroup;
}

void toggleAuthoringView(MenuState& menus) {
    const bool on = !menus.checked(C::AuthoringView);
    menus.setChecked(C::AuthoringView, on);
    for (MenuSlot slot : kAuthoringGroup) {
        menus.setVisible(slot, on);
    }
}

bool isAuthoringView(const MenuState& menus) {
    return menus.visible(C::AuthoringView);
}

void applyExerciseOpened(MenuState& menus, bool midiAvailable, bool isBassExercise) {
    setEnabled(menus, kOpenedEnabled, true);
    menus.setEnabled(C::CreateExercise, false);
    // Without MIDI, Piano mode keeps whatever availability it had; nothing here disables it.
    if (midiAvailable) {
        menus.setEnabled(C::PianoMode, true);
    }
    menus.setChecked(C::FreeNoteValue, false);
    menus.setChecked(C::StemsDown, !isBassExercise);
}

void applyNewExercise(MenuState& menus, bool isBassExercise) {
    // Leaves the items that kOpenedEnabled turned on as they were, and withholds saving until
    // applyExerciseAuthored.
    menus.setEnabled(C::CreateExercise, true);
    menus.setEnabled(C::Save, false);
    menus.setEnabled(C::SaveAs, false);
    menus.setChecked(C::FreeNoteValue, true);
    menus.setChecked(C::StemsDown, isBassExercise);
}

void applyExerciseAuthored(MenuState& menus) {
    menus.setEnabled(C::Save, true);
    menus.setEnabled(C::SaveAs, true);
}

void applyNoteSelection(MenuState& menus, bool notesSelected) {
    setEnabled(menus, kNoteEditItems, notesSelected);
}

void applyChordBoxSelection(MenuState& menus, bool chordBoxSelected) {
    menus.setEnabled(C::ChordInput, chordBoxSelected);
}

void selectScoreMode(MenuState& menus, ScoreMode mode) {
    menus.setChecked(C::EditMode, mode == ScoreMode::Edit);
    menus.setChecked(C::WriteMode, mode == ScoreMode::Write);
    menus.setChecked(C::PianoMode, mode == ScoreMode::Piano);
    // Only Piano counts as not editing, so only then is the Play menu visible and the stem and
    // free value switches unavailable.
    const bool editing = mode != ScoreMode::Piano;
    menus.setEnabled(C::StemsDown, editing);
    menus.setEnabled(C::FreeNoteValue, editing);
    menus.setVisible(P::PlayMenu, !editing);
}

ScoreMode scoreModeOf(const MenuState& menus) {
    // Piano's tick wins over the others and Edit is the fallback: Piano and Write both ticked
    // gives Piano, and no tick at all gives Edit.
    if (menus.checked(C::PianoMode)) {
        return ScoreMode::Piano;
    }
    return menus.checked(C::WriteMode) ? ScoreMode::Write : ScoreMode::Edit;
}

void toggleSwitch(MenuState& menus, Command command) {
    const bool on = toggleCheck(menus, command);
    if (command == C::FreeNoteValue) {
        menus.setVisible(P::NoteValueSeparator, on);
        menus.setVisible(C::Dotted, on);
        menus.setVisible(P::NoteValueSubmenu, on);
    }
}

bool toggleCheck(MenuState& menus, Command command) {
    const bool on = !menus.checked(command);
    menus.setChecked(command, on);
    return on;
}

void tickNoteValue(MenuState& menus, Command noteValue) {
    // A command outside kNoteValueCommands leaves all of them unticked.
    for (Command command : kNoteValueCommands) {
        menus.setChecked(command, command == noteValue);
    }
}

std::string flippedStemCaption(std::string_view caption) {
    // Only exact one-letter captions swap: "q" gives "Q", while "w" or "qe" come back unchanged.
    // The unsigned char cast keeps toupper and tolower defined for any byte.
    if (caption == "q" || caption == "h" || caption == "e") {
        return std::string(1,
                           static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0]))));
    }
    if (caption == "Q" || caption == "H" || caption == "E") {
        return std::string(1,
                           static_cast<char>(std::tolower(static_cast<unsigned char>(caption[0]))));
    }
    return std::string(caption);
}

std::span<const MenuSlot> savedMenuSlots() {
    return kSavedItems;
}

std::span<const MenuSlot> fullScreenDisabledItems() {
    return kFullScreenDisabled;
}

SavedMenuStates enterFullScreenMenus(MenuState& menus) {
    SavedMenuStates saved{};
    // The snapshot is taken before disabling, so it holds the pre-full-screen flags; a second call
    // without leaving in between would record the disabled ones.
    for (std::size_t i = 0; i < kSavedItems.size(); ++i) {
        saved[i] = menus.enabled(kSavedItems[i]);
    }
    setEnabled(menus, kFullScreenDisabled, false);
    menus.setCaption(C::FullScreenBrowser, kRestoreFullScreenCaption);
    return saved;
}

void leaveFullScreenMenus(MenuState& menus, const SavedMenuStates& saved) {
    // Any availability change made to the 53 items during full screen is overwritten by the saved
    // flags.
    for (std::size_t i = 0; i < kSavedItems.size(); ++i) {
        menus.setEnabled(kSavedItems[i], saved[i]);
    }
    menus.setCaption(C::FullScreenBrowser, kFullScreenCaption);
}

} // namespace velsora
