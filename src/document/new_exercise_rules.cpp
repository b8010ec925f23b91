/*
 * Turns the new-exercise dialog's typed form into a checked NewExerciseChoice. newExerciseFormFor
 * seeds the form from the open exercise's metre, then chooseMode resets the key and the chord
 * family. chooseChordFamily copies the family's count into the chord-count text, and
 * acceptNewExercise parses the three texts with dialogNumber and refuses in a fixed order. A
 * family index is read against the list of form.minor, so the mode must be set before a family is
 * chosen.
 */
#include "new_exercise_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace velsora {

// In minor the one majorOnly family is dropped, so later indices shift down by one. Minor index 7
// is "ドッペルドミナント" (56), while major index 7 is "準固有和音" (40).
std::vector<ChordFamily> chordFamiliesFor(bool minor) {
    std::vector<ChordFamily> families;
    for (const ChordFamily& family : kChordFamilies) {
        if (!minor || !family.majorOnly) {
            families.push_back(family);
        }
    }
    return families;
}

std::optional<int> beatUnitIndex(int beatUnit) {
    const auto found = std::find(kBeatUnits.begin(), kBeatUnits.end(), beatUnit);
    if (found == kBeatUnits.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - kBeatUnits.begin());
}

NewExerciseForm newExerciseFormFor(const ExerciseHeader& current) {
    NewExerciseForm form;
    // A bar count of 0 or less means no exercise is open, so the defaults stay: "2" bars, "2"
    // beats, unit index 2 (a unit of 2). A beat unit missing from kBeatUnits also keeps the
    // default index.
    if (current.barCount > 0) {
        form.bars = std::to_string(current.barCount);
        form.beatsPerBar = std::to_string(current.beatsPerBar);
        form.beatUnitIndex = beatUnitIndex(current.beatUnit).value_or(form.beatUnitIndex);
    }
    // The mode is always reset to major, even when the open exercise is minor, so the key is C and
    // the chord count "5".
    chooseMode(form, false);
    return form;
}

void chooseMode(NewExerciseForm& form, bool minor) {
    // The mode is stored before chooseChordFamily runs, because that function picks its list by
    // form.minor.
    form.minor = minor;
    form.keyIndex = defaultKeyIndex(minor);
    chooseChordFamily(form, 0);
}

void chooseChordFamily(NewExerciseForm& form, int familyIndex) {
    const std::vector<ChordFamily> families = chordFamiliesFor(form.minor);
    // An index outside the mode's list leaves both familyIndex and chordCount unchanged.
    if (familyIndex < 0 || familyIndex >= static_cast<int>(families.size())) {
        return;
    }
    form.familyIndex = familyIndex;
    form.chordCount = std::to_string(families[familyIndex].chordCount);
}

std::optional<long long> dialogNumber(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars takes a leading '-' but not '+', so one '+' is stripped here. Example: " +12
    // " becomes "12" and then 12.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A partial parse such as "1.5" stops at '.' and is refused. An empty text, or a value outside
    // long long, also gives nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int maxValidChordCount(int catalogueChordCount, int chordDefinitionCount) {
    // Half of the definition count caps the result. With 89 catalogue chords and 150 definitions
    // the limit is 75.
    return std::min(catalogueChordCount, chordDefinitionCount / 2);
}

Result<NewExerciseChoice> acceptNewExercise(const NewExerciseForm& form, int maxChordCount) {
    auto refuse = [](const char* text, NewExerciseField field) {
        return Error{text, static_cast<int>(field)};
    };
    const std::optional<long long> bars = dialogNumber(form.bars);
    if (!bars) {
        return refuse(kNotANumberText, NewExerciseField::Bars);
    }
    const std::optional<long long> beats = dialogNumber(form.beatsPerBar);
    if (!beats) {
        return refuse(kNotANumberText, NewExerciseField::BeatsPerBar);
    }
    const std::optional<long long> chords = dialogNumber(form.chordCount);
    if (!chords) {
        return refuse(kNotANumberText, NewExerciseField::ChordCount);
    }
    // The numbers are bounded before they are multiplied, so the product cannot overflow.
    if (*bars > kMaxExerciseSlots || *beats > kMaxExerciseSlots ||
        *bars * *beats > kMaxExerciseSlots) {
        return refuse(kTooManySlotsText, NewExerciseField::Bars);
    }
    if (*bars < 1) {
        return refuse(kNoBeatsText, NewExerciseField::Bars);
    }
    if (*beats < 1) {
        return refuse(kNoBeatsText, NewExerciseField::BeatsPerBar);
    }
    // Too many chords puts the focus on the family list, where the count came from. A count below
    // 1 reuses the not-a-number text.
    if (*chords > maxChordCount) {
        return refuse(kTooManyChordsText, NewExerciseField::ChordFamily);
    }
    if (*chords < 1) {
        return refuse(kNotANumberText, NewExerciseField::ChordCount);
    }
    // The indices are clamped so the array lookups stay in range. Both key lists have 14 entries,
    // so one bound serves either mode.
    const int unitIndex =
        std::clamp(form.beatUnitIndex, 0, static_cast<int>(kBeatUnits.size()) - 1);
    const int keyIndex = std::clamp(form.keyIndex, 0, static_cast<int>(kMajorKeyNames.size()) - 1);

    NewExerciseChoice choice;
    // Bars and beats now lie between 1 and 320, so they fit in int16.
    choice.barCount = static_cast<std::int16_t>(*bars);
    choice.beatsPerBar = static_cast<std::int16_t>(*beats);
    choice.beatUnit = static_cast<std::int16_t>(kBeatUnits[unitIndex]);
    choice.validChordCount = static_cast<std::int16_t>(*chords);
    choice.isMinor = form.minor;
    // In major, index 7 (C) gives 0 and index 0 (C#) gives 7 sharps. In minor, index 9 (Cm) gives
    // -3 and index 6 (Am) gives 0.
    choice.keySignature = static_cast<std::int16_t>(keySignatureOfKeyIndex(form.minor, keyIndex));
    return choice;
}

} // namespace velsora
