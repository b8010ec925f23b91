#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "chord_step.h"

namespace velsora {

// Codes of the chord-succession rules; 0 means the succession is allowed.
enum ProgressionCode : int {
    ProgressionAllowed = 0,
    MustBeginWithTonic = 1,
    TonicRepeatedInSameInversion = 2,
    CadentialSixFourNotToDominant = 3,
    SupertonicNotToDominant = 4,
    SupertonicSeventhToDominantSixth = 5,
    SubdominantToSubmediant = 6,
    SubdominantSixFourNotToTonic = 7,
    DominantNotToTonicOrSubmediant = 8,
    DominantSixthToTonicSixth = 9,
    DominantToTonicSixFour = 10,
    DominantNinthToSubmediant = 11,
    DominantNinthBeforeLastChord = 12,
    SubmediantToTonicOutsideSixFour = 13,
    SameFamilyRepeated = 14,
    MustEndWithTonic = 15,
    HalfCadenceNeedsIfVOrVI = 16,
};

// The succession rules of chord d after chord d - 1: the rules of the previous chord's family,
// then the rules for every chord, each later hit overwriting an earlier one.
int checkProgression(const ChordStep& step, bool isPractice,
                     std::span<const int> halfCadencePositions);

// Message numbers that explain a progression code: 63 + code, or 79 then 80 for code 16 (shown
// on two lines); empty for 0 or an unknown code.
std::vector<int> progressionMessageNumbers(int code);

// The chord numbers of a half-cadence list: groups of four characters, as many groups as the
// length divided by four rounded to the nearest integer (halves to even); each group is read as
// a decimal number (a group without digits reads as 0).
std::vector<int> halfCadencePositions(std::string_view halfCadenceList);

} // namespace velsora
