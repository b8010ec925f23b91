#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "document/exercise_file.h"
#include "editor/score_model.h"

// What the fuzz harnesses share: the installed catalogues, read once from the UTF-8 sources, a
// private folder for the readers that take a path, and the step from file content to score.

namespace velsora::fuzz {

const ChordCatalogue& chordCatalogue();
const TextCatalogue& messages();

// Opens decoded file content into the score the way the score window does.
void openIntoScore(ScoreModel& model, const ExerciseFileContent& content);

// Writes the input to a file of that name in the harness's private folder and returns its path.
std::string writeScratchFile(const std::string& name, std::span<const std::uint8_t> bytes);

// Ends the run with a finding: libFuzzer saves the input that led here.
[[noreturn]] void finding(const std::string& what);

} // namespace velsora::fuzz
