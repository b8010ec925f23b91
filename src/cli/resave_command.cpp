/*
 * Reads an exercise file, loads its headers and records into a fresh score model, rebuilds the
 * score from them and writes records derived again from the score.
 */
#include "commands.h"
#include "document/exercise_file.h"
#include "editor/record_builder.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"

namespace velsora::cli {

void runResave(const std::string& input, const std::string& output) {
    auto content = readExerciseFile(input);
    if (!content) {
        failBadInput(input + ": " + content.error().message);
    }
    ScoreModel model;
    ExerciseDocument& document = model.score().document();
    document.fileHeader = content->fileHeader;
    document.header = content->header;
    document.noteRecords = content->noteRecords;
    openDocumentIntoScore(model);
    model.clearSelection(true);
    storeNoteRecords(model);
    // Built after storeNoteRecords, so it carries the records rebuilt from the score rather than
    // those read in.
    ExerciseFileContent saved{document.fileHeader, document.header, document.noteRecords};
    if (auto written = writeExerciseFile(output, saved); !written) {
        failBadInput(output + ": " + written.error().message);
    }
}

} // namespace velsora::cli
