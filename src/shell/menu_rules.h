#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "menu_state.h"

namespace velsora {

// The score editor's mode: Edit, Write (input) and Piano (play).
enum class ScoreMode : int { Edit = 1, Write = 2, Piano = 3 };

// The items the frame disables and hides when it is created, before the score window exists; the
// separator in front of the authoring toggle goes too when the toggle is hidden.
void applyStartupAdjustment(MenuState& menus);

// The authoring group of the File menu, shown together by the authoring toggle.
std::span<const MenuSlot> authoringGroup();
// "View Create Menu": inverts its tick and shows the authoring group exactly when ticked.
void toggleAuthoringView(MenuState& menus);
// True in the authoring set-up (the authoring toggle exists).
bool isAuthoringView(const MenuState& menus);

// An exercise was opened: saving, details, automatic answers, export, printing, correction and
// hints become available, authoring does not; Piano mode only with a MIDI output. The free note
// value is switched off and the stem-down switch follows the given voice (down when the soprano
// is given).
void applyExerciseOpened(MenuState& menus, bool midiAvailable, bool isBassExercise);
// A new exercise was created: it can be authored but not saved before; free note value on, stems
// down when the bass is given.
void applyNewExercise(MenuState& menus, bool isBassExercise);
// The new exercise was authored and saved once: it can be saved from now on.
void applyExerciseAuthored(MenuState& menus);
// Notes were selected (true) or the selection was cleared (false).
void applyNoteSelection(MenuState& menus, bool notesSelected);
// A chord box was selected (true) or no chord box is selected any more (false).
void applyChordBoxSelection(MenuState& menus, bool chordBoxSelected);

// Ticks the chosen mode. Edit and Write allow the stem and free-value switches and hide the Play
// menu; Piano disallows them and shows the Play menu.
void selectScoreMode(MenuState& menus, ScoreMode mode);
ScoreMode scoreModeOf(const MenuState& menus);

// Inverts the tick of a switch (free note value, stem down, dot, auto rewind, repeat). The free
// note value also shows or hides the dot and note value entries.
void toggleSwitch(MenuState& menus, Command command);

// Inverts a view tick and returns the new state.
bool toggleCheck(MenuState& menus, Command command);

// Ticks the chosen note value command and unticks the other three.
void tickNoteValue(MenuState& menus, Command noteValue);

// The caption of a note after flipping its stem: "q" "h" "e" and their upper-case forms swap
// case; every other caption (the whole note) stays.
std::string flippedStemCaption(std::string_view caption);

// Captions the play and full-screen commands switch between.
inline constexpr const char* kPlayCaption = "再生(&P)";
inline constexpr const char* kPauseCaption = "一時停止(&P)";
inline constexpr const char* kFullScreenCaption = "全画面(&A)";
inline constexpr const char* kRestoreFullScreenCaption = "元に戻す　全画面(&A)";

// The 53 items whose availability full-screen mode saves and restores, in saving order.
inline constexpr std::size_t kSavedMenuCount = 53;
using SavedMenuStates = std::array<bool, kSavedMenuCount>;
std::span<const MenuSlot> savedMenuSlots();
// The 34 items full-screen mode makes unavailable.
std::span<const MenuSlot> fullScreenDisabledItems();

// Entering full screen: remembers the availability of the 53 items, disables the 34 and changes
// the caption of the full-screen command.
SavedMenuStates enterFullScreenMenus(MenuState& menus);
// Leaving full screen: restores the 53 items and the caption.
void leaveFullScreenMenus(MenuState& menus, const SavedMenuStates& saved);

} // namespace velsora
