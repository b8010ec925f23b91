#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercise_header.h"

namespace velsora {

// Rules that turn a freshly read exercise header into what the score window shows.

// Tempo slider value for a time signature: integer part of (60 x beats + 240) / unit
// (4/4 gives 120, 3/4 105, 2/2 180). A unit of 0 or less gives 0.
int tempoOfTimeSignature(int beatsPerBar, int beatUnit);

// The note value the note tool starts with: the letter of the beat unit ("w" "h" "q" "e").
std::string noteValueLetterOfBeatUnit(int beatUnit);

// The hint number an advice names when the whole text is a decimal number (blanks around it,
// a sign, a fraction and an exponent allowed); nullopt for a free text.
std::optional<double> adviceHintNumber(std::string_view adviceText);

// True when the advice names a hint the installed hint catalogue does not have yet.
bool adviceNeedsReplacement(std::string_view adviceText, int hintCount);

// The advice shown instead of a hint number beyond the catalogue: message 62, CR, message 63.
std::string adviceReplacementText(std::string_view message62, std::string_view message63);

// The version of an address: its first four characters as a number. An address that does not
// start with four digits has no version.
std::optional<int> addressVersion(std::string_view address);

// The address to remember after opening an exercise that carries candidate: the candidate when it
// is not empty and nothing is remembered yet or it has a higher version. A candidate without a
// version never replaces a remembered address; a remembered address without a version gives way
// to any candidate with one.
std::string latestAddress(std::string_view remembered, std::string_view candidate);

// True for the start-up samples, whose exercise id begins with "st": they are never saved.
bool isStartupSample(std::string_view exerciseId);

// The authoring summary of an exercise ("基本形 バス課題 長調 半終止:3").
std::string exerciseSummary(const ExerciseHeader& header);

// Text of the status bar panel "Text": the task text, or the summary in the authoring set-up.
std::string statusBarText(const ExerciseHeader& header, bool authoringView);

// Main frame caption after opening: title, " Creator Version" in the authoring set-up, then the
// path in brackets.
std::string loadedFrameCaption(std::string_view title, bool authoringView, std::string_view path);

// Main frame caption after saving: title and the path in brackets.
std::string savedFrameCaption(std::string_view title, std::string_view path);

} // namespace velsora
