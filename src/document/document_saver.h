#pragma once

#include <string_view>

#include "core/result.h"
#include "exercise_document.h"
#include "exercise_file.h"
#include "save_rules.h"

namespace velsora {

// The file content of a document: its headers and note records.
ExerciseFileContent fileContentOf(const ExerciseDocument& document);

// Writes the document: the plain save to its own path, Save As and the authoring save to
// chosenPath (the dialog's choice). A user save adds one to the save count, and the file holds
// the new count. On success the document takes the path and is no longer dirty; on failure (error
// number in the Error's code) the document and the file on disk are unchanged.
Status saveDocument(ExerciseDocument& document, SaveMode mode, std::string_view chosenPath);

} // namespace velsora
