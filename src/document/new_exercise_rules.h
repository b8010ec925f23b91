#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "exercise_document.h"

namespace velsora {

// One entry of the chord-family list: its caption and how many catalogue chords it allows.
struct ChordFamily {
    std::string_view caption;
    int chordCount = 0;
    // The chords borrowed from the minor key only make sense in a major key.
    bool majorOnly = false;
};

inline constexpr std::array<ChordFamily, 10> kChordFamilies{{
    {"基本形", 5, false},
    {"第１転回形", 9, false},
    {"第２転回形", 12, false},
    {"V7", 16, false},
    {"V7根音省略形", 18, false},
    {"V9", 22, false},
    {"II7", 26, false},
    {"準固有和音", 40, true},
    {"ドッペルドミナント", 56, false},
    {"制限なし", 89, false},
}};

// The families offered for a mode, in list order.
std::vector<ChordFamily> chordFamiliesFor(bool minor);

// Key lists in dialog order: sharps first, C (or Cm) in the middle, flats last.
inline constexpr std::array<std::string_view, 14> kMajorKeyNames{
    "C#", "F#", "B", "E", "A", "D", "G", "C", "F", "Bb", "Eb", "Ab", "Db", "Gb"};
inline constexpr std::array<std::string_view, 14> kMinorKeyNames{
    "D#m", "G#m", "C#m", "F#m", "Bm", "Em", "Am", "Dm", "Gm", "Cm", "Fm", "Bbm", "Ebm", "Abm"};

// The key a mode choice selects: "C" in major, "Cm" in minor.
constexpr int defaultKeyIndex(bool minor) {
    return minor ? 9 : 7;
}
// Sharps (positive) or flats (negative) of the key at a list position.
constexpr int keySignatureOfKeyIndex(bool minor, int index) {
    return minor ? 6 - index : 7 - index;
}

// The denominators offered for the time signature, in list order.
inline constexpr std::array<int, 4> kBeatUnits{8, 4, 2, 1};
// The list position of a denominator; nothing for a value outside the list.
std::optional<int> beatUnitIndex(int beatUnit);

// What the dialog's controls hold, as the user typed it.
struct NewExerciseForm {
    std::string bars = "2";
    std::string beatsPerBar = "2";
    int beatUnitIndex = 2;
    bool minor = false;
    int keyIndex = defaultKeyIndex(false);
    int familyIndex = 0;
    std::string chordCount = "5";
};

// The dialog as it opens: a new exercise takes the metre of the open one, or 2 bars of 2/2 when
// none is open; the key is always C major with the smallest chord family.
NewExerciseForm newExerciseFormFor(const ExerciseHeader& current);

// Switching the mode selects C (or Cm) and the first chord family again.
void chooseMode(NewExerciseForm& form, bool minor);
// Choosing a family puts its count into the chord count; the list is the one of the form's mode.
void chooseChordFamily(NewExerciseForm& form, int familyIndex);

// The number a dialog box holds: an optionally signed decimal integer with blanks around it.
std::optional<long long> dialogNumber(std::string_view text);

// The control the dialog puts the focus on when it refuses.
enum class NewExerciseField { Bars = 0, BeatsPerBar = 1, ChordCount = 2, ChordFamily = 3 };

inline constexpr int kMaxExerciseSlots = 320;
inline constexpr const char* kNotANumberText = "適切な数値を入力してください。";
inline constexpr const char* kTooManySlotsText = "小節数、または拍数が多すぎます。";
inline constexpr const char* kTooManyChordsText = "和音数が多すぎます。";
inline constexpr const char* kNoBeatsText = "小節数と拍数は1以上を入力してください。";

// The largest chord count an exercise may allow: every chord of one mode, since an exercise that
// allows more cannot be opened again.
int maxValidChordCount(int catalogueChordCount, int chordDefinitionCount);

// OK of the dialog: the choice, or the refusal text with the field to focus in Error::code (a
// NewExerciseField). A score without a single beat is refused as well as one of more than 320.
Result<NewExerciseChoice> acceptNewExercise(const NewExerciseForm& form, int maxChordCount);

} // namespace velsora
