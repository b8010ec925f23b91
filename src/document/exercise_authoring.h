#pragma once

#include <string>
#include <string_view>

#include "exercise_header.h"

namespace velsora {

// What the create-exercise dialog edits, as the user typed it.
struct AuthoringForm {
    std::string exerciseId;
    std::string exerciseName;
    std::string exerciseText;
    std::string adviceText;
    std::string homePageAddress;
    std::string correctionMailAddress;
    // Ticked for a soprano exercise: the box is captioned by the voice it gives.
    bool sopranoExercise = false;
    bool practice = false;
    // The half-cadence chord number not yet added, and the list it is added to.
    std::string pendingHalfCadence;
    std::string halfCadenceList;
    std::string requiredChordCount;
};

inline constexpr const char* kAuthoringRequiredText = "分類コード、課題名は必須入力です。";
inline constexpr const char* kDiscardHalfCadenceText =
    "半終止の値がフィールドに追加されていません。値を破棄しますか？";
inline constexpr const char* kInvalidNumberText = "数値が不正です。";
inline constexpr const char* kAuthoringFileVersion = "1";

// The dialog as it opens: every field from the header.
AuthoringForm authoringFormFor(const ExerciseHeader& header);

// A number box may be left empty; otherwise it must hold a whole number a file can store.
bool isAuthoringNumber(std::string_view text);

// Add: a chord number of one to three characters above 0 joins the list as four digits ("12"
// gives "0012") and the box is emptied; false when nothing was added.
bool addHalfCadence(AuthoringForm& form);

// What OK does with the form.
enum class AuthoringCheck {
    Accept,
    // The classification code or the name is empty.
    MissingRequired,
    // The indispensable chord count is not a number.
    InvalidNumber,
    // A half-cadence number was typed but not added, and the list is empty: ask before it goes.
    AskDiscardHalfCadence,
};
AuthoringCheck checkAuthoringForm(const AuthoringForm& form);

// Stores the form into the header (OK). A pending half-cadence number is dropped; an empty
// indispensable chord count keeps the header's value.
void storeAuthoringForm(AuthoringForm form, ExerciseHeader& header);

// The file name the authoring save proposes: the classification code made safe as a single file
// name (folder separators and control characters become '_'), with ".hm" appended, so that the
// save dialog asks before it replaces an exercise of that name.
std::string authoringFileName(std::string_view exerciseId);

} // namespace velsora
