/*
 * Gives every menu bar entry a dense number so that per-item data can be kept in arrays. The
 * enumerators carry no explicit values, so they count up from 0 in menu order. kMenuItemCount
 * follows from the last one, and menuIndex turns an entry into its array index.
 */
#pragma once

#include <cstddef>

namespace velsora {

// Every entry of the main frame's menu bar, in menu order: the six menus, their items, submenus
// and separators. The names are the controls' names.
enum class MenuItem : int {
    mnuFile,
    mnuFileView,
    mnuFileBar0,
    mnuFileNew,
    mnuFileOpen,
    mnuFileBar1,
    mnuFileSave,
    mnuFileSaveAs,
    mnuFileBar2,
    mnuFileExercises,
    mnuFileModify,
    mnuFileDetails,
    mnuFileBar3,
    mnuFileRobot,
    mnuFileRobotCreate,
    mnuFileRobotOpen,
    mnuFileBar4,
    mnuFileBmp,
    mnuFileBmpNormal,
    mnuFileBmpTrim,
    mnuFilePrint,
    mnuFilePrintMain,
    mnuFilePrintBrowser,
    mnuFileBar5,
    mnuFileCorrect,
    mnuFileBar6,
    mnuFileExit,

    mnuEdit,
    mnuEditUndo,
    mnuEditBar1,
    mnuEditSharp,
    mnuEditFlat,
    mnuEditBar2,
    mnuEditDelete,
    mnuEditBar3,
    mnuEditReverse,

    mnuSelect,
    mnuSelectEdit,
    mnuSelectWrite,
    mnuSelectPiano,
    mnuSelectBar1,
    mnuSelectFreeNote,
    mnuSelectReverse,
    mnuSelectBar2,
    mnuSelectDot,
    mnuSelectChoice,
    mnuSelectChoiceWhole,
    mnuSelectChoiceHalf,
    mnuSelectChoiceQuarter,
    mnuSelectChoiceEighth,

    mnuPlay,
    mnuPlayPlay,
    mnuPlayStop,
    mnuPlayHead,
    mnuPlayBar1,
    mnuPlayAutoReturn,
    mnuPlayRepeat,

    mnuView,
    mnuViewToolbar,
    mnuViewToolBarMain,
    mnuViewToolbarBrowser,
    mnuViewStatusbar,
    mnuViewBar1,
    mnuViewChordMember,
    mnuViewNotePanel,
    mnuViewBar2,
    mnuViewChordSelect,
    mnuViewBar3,
    mnuViewVLSBrowser,
    mnuViewVLSBrowserAll,
    mnuViewVLSBrowserFlip,
    mnuViewBrowsStart,
    mnuViewBar4,
    mnuViewOptions,
    mnuViewBar5,
    mnuViewWebBrowser,

    mnuHelp,
    mnuHelpContents,
    mnuHelpSearchForHelpOn,
    mnuHelpBar1,
    mnuHelpHint,
    mnuHelpBar4,
    mnuHelpAbout,
};

// Relies on mnuHelpAbout being the last enumerator: it is 82, so the count is 83, and an entry
// added after it needs this line changed.
inline constexpr std::size_t kMenuItemCount = static_cast<std::size_t>(MenuItem::mnuHelpAbout) + 1;

// Each menu's first entry lands at the running total of the entries before it, for example mnuEdit
// at 27 and mnuHelp at 76.
constexpr std::size_t menuIndex(MenuItem item) {
    return static_cast<std::size_t>(item);
}

} // namespace velsora
