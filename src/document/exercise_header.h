/*
 * Declares the two headers at the start of an exercise file: FileHeader holds the format tag and
 * version, and ExerciseHeader holds the exercise settings and texts in file order. The defaulted
 * == lets whole headers be compared field by field.
 */
#pragma once

#include <cstdint>
#include <string>

namespace velsora {

inline constexpr const char* kFormatTag = "Duzezadad";

struct FileHeader {
    std::string formatTag = kFormatTag;
    // The default of 1 passes the decoder's version check, which treats 0 or less as the old
    // format.
    std::int16_t formatVersion = 1;

    bool operator==(const FileHeader&) const = default;
};

// The exercise header; field order is the file order.
struct ExerciseHeader {
    std::int16_t barCount = 0;
    std::int16_t validChordCount = 0;
    std::string adviceText;
    std::string exerciseName;
    std::string exerciseText;
    std::int16_t halfCadence = 0;
    std::int16_t saveCount = 0;
    std::int16_t requiredChordCount = 0;
    bool isBassExercise = false;
    bool isPractice = false;
    bool isMinor = false;
    std::int16_t keySignature = 0;
    std::string correctionMailAddress;
    std::string homePageAddress;
    std::int16_t reserved1 = 0;
    std::string halfCadenceList;
    std::string reserved2;
    std::string exerciseId;
    // These 4/4 defaults apply only to a header that is built without a file or a
    // NewExerciseChoice.
    std::int16_t beatsPerBar = 4;
    std::int16_t beatUnit = 4;

    bool operator==(const ExerciseHeader&) const = default;
};

} // namespace velsora
