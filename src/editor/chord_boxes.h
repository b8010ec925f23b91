#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "score_model.h"

namespace velsora {

// Caption of a chord box that has never held a chord.
inline constexpr std::string_view kEmptyChordBoxCaption = "Click";
// What such a box shows a student instead of its caption, and says when the pointer rests on it.
inline constexpr std::string_view kEmptyChordBoxPlaceholder = "和音入力";
inline constexpr std::string_view kEmptyChordBoxTip = "クリックして和音記号を入力します";

bool isEmptyChordBox(const ScoreItem& box);

// Left of the chord box of slot t: the left edge of the slot.
double chordBoxLeft(int slot);

// A box is locked when the exercise gives its chord (Tag "L...").
bool isLockedChordBox(const ScoreItem& box);
// The four-digit chord number of a box (its Tag without the kind letter); empty when none.
std::string chordNumberOf(const ScoreItem& box);

// One empty box ("Click") per slot of the exercise score, for a new exercise.
void createChordBoxes(ScoreModel& model);

// The chord number a chord box takes from a dialog result "1A" + major + minor number:
// characters 3-6 in a major key, 7-10 in a minor key. nullopt for a malformed result.
std::optional<std::string> chordNumberFromDialogResult(std::string_view result, bool isMinor);

// Apply chord: writes the chosen chord into an unlocked box (Tag "U" + number, the catalogue
// caption), marks the document changed and selects the box again so that the chord-member panel
// follows. Fails for a locked box, a malformed result or a number the catalogue lacks.
Status applyChord(ScoreModel& model, int box, std::string_view dialogResult);

// The chord input command: the selected box the chord symbol dialog is opened for, or nullopt
// (nothing selected, Piano mode, a locked box). The caller closes an open slide-in panel first.
std::optional<int> chordInputBox(const ScoreModel& model);

// A click on a box in Edit or Write mode: selects it and says whether to arm the delayed
// chord-input tip (the box never held a chord and the tip is not switched off). Returns nullopt
// when the click is ignored (Piano mode) and false in armTip when the selection was refused
// (a keyboard note is pending; the UI beeps).
struct ChordBoxClick {
    bool selected = false;
    bool armTip = false;
};
std::optional<ChordBoxClick> clickChordBox(ScoreModel& model, int box, bool hideChordBoxTip);

} // namespace velsora
