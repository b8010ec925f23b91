#pragma once

#include <string>

#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "editor/score_model.h"

namespace velsora::cli {

// The catalogues of the application folder; a missing or unreadable one is bad input.
ChordCatalogue loadChordCatalogue();
TextCatalogue loadMessages();

// Opens the exercise the way the score window does and rebuilds the score from its records;
// a file that does not open is bad input.
void openIntoScore(const std::string& path, const ChordCatalogue& catalogue, ScoreModel& model);

} // namespace velsora::cli
