#include "menu_rules.h"

#include <cctype>

namespace velsora {

namespace {

using M = MenuItem;

constexpr std::array kStartupDisabled{
    M::mnuViewChordSelect, M::mnuHelpHint,      M::mnuFileSave,   M::mnuFileSaveAs,
    M::mnuFileDetails,     M::mnuFileExercises, M::mnuFileRobot,  M::mnuFileCorrect,
    M::mnuFileBmp,         M::mnuFilePrintMain, M::mnuEditDelete, M::mnuEditFlat,
    M::mnuEditReverse,     M::mnuEditSharp,     M::mnuEditUndo,
};

constexpr std::array kStartupHidden{
    M::mnuSelectDot,     M::mnuSelectChoice, M::mnuSelectBar2,  M::mnuFileNew,
    M::mnuFileExercises, M::mnuFileModify,   M::mnuFileDetails, M::mnuFileRobot,
    M::mnuFileBmp,       M::mnuFileBar3,     M::mnuFileBar4,
};

constexpr std::array kAuthoringGroup{
    M::mnuFileNew,   M::mnuFileExercises, M::mnuFileModify, M::mnuFileDetails,
    M::mnuFileRobot, M::mnuFileBmp,       M::mnuFileBar3,   M::mnuFileBar4,
};

constexpr std::array kOpenedEnabled{
    M::mnuFileSave, M::mnuFileSaveAs,    M::mnuFileDetails, M::mnuFileRobot,
    M::mnuFileBmp,  M::mnuFilePrintMain, M::mnuFileCorrect, M::mnuHelpHint,
};

constexpr std::array kNoteEditItems{
    M::mnuEditSharp,
    M::mnuEditFlat,
    M::mnuEditDelete,
    M::mnuEditReverse,
};

constexpr std::array<M, kSavedMenuCount> kSavedItems{
    M::mnuEditDelete,
    M::mnuEditFlat,
    M::mnuEditReverse,
    M::mnuEditSharp,
    M::mnuFileBmp,
    M::mnuFileCorrect,
    M::mnuFileDetails,
    M::mnuFileExercises,
    M::mnuFileExit,
    M::mnuFileModify,
    M::mnuFileNew,
    M::mnuFileOpen,
    M::mnuFilePrint,
    M::mnuFilePrintBrowser,
    M::mnuFilePrintMain,
    M::mnuFileRobot,
    M::mnuFileRobotCreate,
    M::mnuFileRobotOpen,
    M::mnuFileSave,
    M::mnuFileSaveAs,
    M::mnuFileView,
    M::mnuHelpAbout,
    M::mnuHelpContents,
    M::mnuHelpHint,
    M::mnuHelpSearchForHelpOn,
    M::mnuPlayAutoReturn,
    M::mnuPlayHead,
    M::mnuPlayPlay,
    M::mnuPlayRepeat,
    M::mnuPlayStop,
    M::mnuSelectChoice,
    M::mnuSelectChoiceEighth,
    M::mnuSelectChoiceHalf,
    M::mnuSelectChoiceQuarter,
    M::mnuSelectChoiceWhole,
    M::mnuSelectDot,
    M::mnuSelectEdit,
    M::mnuSelectFreeNote,
    M::mnuSelectPiano,
    M::mnuSelectReverse,
    M::mnuSelectWrite,
    M::mnuViewChordMember,
    M::mnuViewChordSelect,
    M::mnuViewVLSBrowser,
    M::mnuViewVLSBrowserAll,
    M::mnuViewVLSBrowserFlip,
    M::mnuViewNotePanel,
    M::mnuViewOptions,
    M::mnuViewStatusbar,
    M::mnuViewToolbar,
    M::mnuViewToolbarBrowser,
    M::mnuViewToolBarMain,
    M::mnuViewWebBrowser,
};

constexpr std::array kFullScreenDisabled{
    M::mnuEditDelete,      M::mnuEditFlat,        M::mnuEditReverse,        M::mnuEditSharp,
    M::mnuFileBmp,         M::mnuFileCorrect,     M::mnuFileDetails,        M::mnuFileExercises,
    M::mnuFileModify,      M::mnuFileNew,         M::mnuFileOpen,           M::mnuFilePrintMain,
    M::mnuFileRobot,       M::mnuFileSave,        M::mnuFileSaveAs,         M::mnuHelpHint,
    M::mnuPlayAutoReturn,  M::mnuPlayHead,        M::mnuPlayPlay,           M::mnuPlayRepeat,
    M::mnuPlayStop,        M::mnuSelectChoice,    M::mnuSelectDot,          M::mnuSelectEdit,
    M::mnuSelectFreeNote,  M::mnuSelectPiano,     M::mnuSelectReverse,      M::mnuSelectWrite,
    M::mnuViewChordMember, M::mnuViewChordSelect, M::mnuViewVLSBrowserFlip, M::mnuViewNotePanel,
    M::mnuViewStatusbar,   M::mnuViewToolBarMain,
};
static_assert(kFullScreenDisabled.size() == 34);

constexpr std::array kNoteValueItems{
    M::mnuSelectChoiceWhole,
    M::mnuSelectChoiceHalf,
    M::mnuSelectChoiceQuarter,
    M::mnuSelectChoiceEighth,
};

template <std::size_t N> void setEnabled(MenuState& menus, const std::array<M, N>& items, bool on) {
    for (M item : items) {
        menus.setEnabled(item, on);
    }
}

} // namespace

MenuSwitches menuSwitches(const MenuState& menus) {
    return MenuSwitches{menus.checked(M::mnuSelectFreeNote), menus.checked(M::mnuSelectReverse),
                        menus.checked(M::mnuSelectDot), menus.checked(M::mnuPlayAutoReturn),
                        menus.checked(M::mnuPlayRepeat)};
}

void applyStartupAdjustment(MenuState& menus) {
    setEnabled(menus, kStartupDisabled, false);
    for (M item : kStartupHidden) {
        menus.setVisible(item, false);
    }
    if (!menus.visible(M::mnuFileView)) {
        menus.setVisible(M::mnuFileBar0, false);
    }
}

std::span<const MenuItem> authoringGroup() {
    return kAuthoringGroup;
}

void toggleAuthoringView(MenuState& menus) {
    const bool on = !menus.checked(M::mnuFileView);
    menus.setChecked(M::mnuFileView, on);
    for (M item : kAuthoringGroup) {
        menus.setVisible(item, on);
    }
}

bool isAuthoringView(const MenuState& menus) {
    return menus.visible(M::mnuFileView);
}

void applyExerciseOpened(MenuState& menus, bool midiAvailable, bool isBassExercise) {
    setEnabled(menus, kOpenedEnabled, true);
    menus.setEnabled(M::mnuFileExercises, false);
    if (midiAvailable) {
        menus.setEnabled(M::mnuSelectPiano, true);
    }
    menus.setChecked(M::mnuSelectFreeNote, false);
    menus.setChecked(M::mnuSelectReverse, !isBassExercise);
}

void applyNewExercise(MenuState& menus, bool isBassExercise) {
    menus.setEnabled(M::mnuFileExercises, true);
    menus.setEnabled(M::mnuFileSave, false);
    menus.setEnabled(M::mnuFileSaveAs, false);
    menus.setChecked(M::mnuSelectFreeNote, true);
    menus.setChecked(M::mnuSelectReverse, isBassExercise);
}

void applyExerciseAuthored(MenuState& menus) {
    menus.setEnabled(M::mnuFileSave, true);
    menus.setEnabled(M::mnuFileSaveAs, true);
}

void applyNoteSelection(MenuState& menus, bool notesSelected) {
    setEnabled(menus, kNoteEditItems, notesSelected);
}

void applyChordBoxSelection(MenuState& menus, bool chordBoxSelected) {
    menus.setEnabled(M::mnuViewChordSelect, chordBoxSelected);
}

void selectScoreMode(MenuState& menus, ScoreMode mode) {
    menus.setChecked(M::mnuSelectEdit, mode == ScoreMode::Edit);
    menus.setChecked(M::mnuSelectWrite, mode == ScoreMode::Write);
    menus.setChecked(M::mnuSelectPiano, mode == ScoreMode::Piano);
    const bool editing = mode != ScoreMode::Piano;
    menus.setEnabled(M::mnuSelectReverse, editing);
    menus.setEnabled(M::mnuSelectFreeNote, editing);
    menus.setVisible(M::mnuPlay, !editing);
}

ScoreMode scoreModeOf(const MenuState& menus) {
    if (menus.checked(M::mnuSelectPiano)) {
        return ScoreMode::Piano;
    }
    return menus.checked(M::mnuSelectWrite) ? ScoreMode::Write : ScoreMode::Edit;
}

void toggleSwitch(MenuState& menus, MenuItem item) {
    const bool on = toggleCheck(menus, item);
    if (item == M::mnuSelectFreeNote) {
        menus.setVisible(M::mnuSelectBar2, on);
        menus.setVisible(M::mnuSelectDot, on);
        menus.setVisible(M::mnuSelectChoice, on);
    }
}

std::string_view switchActionKey(MenuItem item) {
    switch (item) {
    case M::mnuSelectFreeNote:
        return "Choice";
    case M::mnuSelectReverse:
        return "Reverse";
    case M::mnuSelectDot:
        return "Dot";
    case M::mnuPlayAutoReturn:
        return "RtnHead";
    case M::mnuPlayRepeat:
        return "Repeat";
    default:
        return {};
    }
}

bool toggleCheck(MenuState& menus, MenuItem item) {
    const bool on = !menus.checked(item);
    menus.setChecked(item, on);
    return on;
}

void tickNoteValue(MenuState& menus, NoteValueChoice choice) {
    for (std::size_t i = 0; i < kNoteValueItems.size(); ++i) {
        menus.setChecked(kNoteValueItems[i], i == static_cast<std::size_t>(choice));
    }
}

int divisorOf(NoteValueChoice choice) {
    return 1 << static_cast<int>(choice);
}

std::string flippedStemCaption(std::string_view caption) {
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

std::span<const MenuItem> savedMenuItems() {
    return kSavedItems;
}

std::span<const MenuItem> fullScreenDisabledItems() {
    return kFullScreenDisabled;
}

SavedMenuStates enterFullScreenMenus(MenuState& menus) {
    SavedMenuStates saved{};
    for (std::size_t i = 0; i < kSavedItems.size(); ++i) {
        saved[i] = menus.enabled(kSavedItems[i]);
    }
    setEnabled(menus, kFullScreenDisabled, false);
    menus.setCaption(M::mnuViewVLSBrowserAll, kRestoreFullScreenCaption);
    return saved;
}

void leaveFullScreenMenus(MenuState& menus, const SavedMenuStates& saved) {
    for (std::size_t i = 0; i < kSavedItems.size(); ++i) {
        menus.setEnabled(kSavedItems[i], saved[i]);
    }
    menus.setCaption(M::mnuViewVLSBrowserAll, kFullScreenCaption);
}

} // namespace velsora
