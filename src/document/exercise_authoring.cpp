/*
 * Converts between the create-exercise dialog's form and the exercise header. authoringFormFor
 * fills the form, checkAuthoringForm decides what OK does, and storeAuthoringForm writes the form
 * back. Numbers are parsed by dialogNumber and kept only when they fit a 16-bit field.
 * Half-cadence numbers collect as four-digit entries in one string, and authoringFileName derives
 * a file name from the classification code.
 */
#include "exercise_authoring.h"

#include <cstdint>
#include <optional>

#include "new_exercise_rules.h"

namespace velsora {

namespace {

// For example, "40000" parses but exceeds INT16_MAX (32767), so nothing is returned, just as for
// text dialogNumber refuses.
std::optional<std::int16_t> storableNumber(std::string_view text) {
    const std::optional<long long> value = dialogNumber(text);
    if (!value || *value < INT16_MIN || *value > INT16_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*value);
}

// Matches ".hm" in either letter case, so "A.HM" keeps its name while "A" becomes "A.hm".
bool endsWithHm(std::string_view name) {
    if (name.size() < 3) {
        return false;
    }
    std::string_view suffix = name.substr(name.size() - 3);
    return suffix[0] == '.' && (suffix[1] == 'h' || suffix[1] == 'H') &&
           (suffix[2] == 'm' || suffix[2] == 'M');
}

} // namespace

AuthoringForm authoringFormFor(const ExerciseHeader& header) {
    AuthoringForm form;
    form.exerciseId = header.exerciseId;
    form.exerciseName = header.exerciseName;
    form.exerciseText = header.exerciseText;
    form.adviceText = header.adviceText;
    form.homePageAddress = header.homePageAddress;
    form.correctionMailAddress = header.correctionMailAddress;
    // The box holds the inverse of the header flag, and storeAuthoringForm inverts it back.
    form.sopranoExercise = !header.isBassExercise;
    form.practice = header.isPractice;
    form.halfCadenceList = header.halfCadenceList;
    form.requiredChordCount = std::to_string(header.requiredChordCount);
    return form;
}

bool isAuthoringNumber(std::string_view text) {
    return text.empty() || storableNumber(text).has_value();
}

bool addHalfCadence(AuthoringForm& form) {
    const std::string& text = form.pendingHalfCadence;
    // The text must hold one to three characters and give a number above 0. For example, "7" is
    // appended as "0007".
    if (text.empty() || text.size() >= 4) {
        return false;
    }
    const std::optional<long long> number = dialogNumber(text);
    if (!number || *number <= 0) {
        return false;
    }
    std::string digits = std::to_string(*number);
    form.halfCadenceList += std::string(4 - digits.size(), '0') + digits;
    form.pendingHalfCadence.clear();
    return true;
}

AuthoringCheck checkAuthoringForm(const AuthoringForm& form) {
    if (form.exerciseId.empty() || form.exerciseName.empty()) {
        return AuthoringCheck::MissingRequired;
    }
    if (!isAuthoringNumber(form.requiredChordCount)) {
        return AuthoringCheck::InvalidNumber;
    }
    // The question comes only while the list is empty. A pending number beside a non-empty list is
    // dropped by storeAuthoringForm without asking.
    if (form.halfCadenceList.empty() && !form.pendingHalfCadence.empty()) {
        return AuthoringCheck::AskDiscardHalfCadence;
    }
    return AuthoringCheck::Accept;
}

void storeAuthoringForm(AuthoringForm form, ExerciseHeader& header) {
    header.exerciseId = std::move(form.exerciseId);
    header.exerciseName = std::move(form.exerciseName);
    header.exerciseText = std::move(form.exerciseText);
    header.adviceText = std::move(form.adviceText);
    header.homePageAddress = std::move(form.homePageAddress);
    header.correctionMailAddress = std::move(form.correctionMailAddress);
    header.isBassExercise = !form.sopranoExercise;
    header.isPractice = form.practice;
    header.halfCadenceList = std::move(form.halfCadenceList);
    // An empty or unstorable count leaves the header's value. checkAuthoringForm has already
    // refused non-empty text that is not a storable number.
    if (auto required = storableNumber(form.requiredChordCount)) {
        header.requiredChordCount = *required;
    }
}

std::string authoringFileName(std::string_view exerciseId) {
    std::string name;
    for (char c : exerciseId) {
        // Bytes below 0x20, DEL and both slash kinds become '_'. Bytes from 0x80 upward, as in
        // multi-byte characters, pass unchanged.
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        name += (c == '/' || c == '\\' || control) ? '_' : c;
    }
    // An empty code gives "_.hm".
    if (name.empty()) {
        name.push_back('_');
    }
    if (!endsWithHm(name)) {
        name += ".hm";
    }
    return name;
}

} // namespace velsora
