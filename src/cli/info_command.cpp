/*
 * Reads an exercise file and prints its full contents as JSON, reporting a read failure with the
 * path through failBadInput.
 */
#include <iostream>

#include "commands.h"
#include "document/exercise_file.h"
#include "json_documents.h"

namespace velsora::cli {

void runInfo(const std::string& path) {
    auto content = readExerciseFile(path);
    if (!content) {
        failBadInput(path + ": " + content.error().message);
    }
    std::cout << exerciseContentJson(*content) << "\n";
}

} // namespace velsora::cli
