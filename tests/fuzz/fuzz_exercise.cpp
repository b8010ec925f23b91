// An exercise file as the desktop opens it: decoded, rebuilt into the score, corrected, and saved
// again; a saved file must read back as exactly what was saved.

#include "correction/correct_command.h"
#include "document/exercise_file.h"
#include "editor/record_builder.h"
#include "fuzz_support.h"

using namespace velsora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Result<ExerciseFileContent> content = decodeExerciseFile({data, size});
    if (!content) {
        return 0;
    }
    ScoreModel model;
    fuzz::openIntoScore(model, *content);
    const ExerciseDocument& document = model.score().document();

    CorrectPreparation prepared = prepareCorrection(model, fuzz::messages());
    if (prepared.stage == CorrectStage::Prepared) {
        (void)correctPreparedAnswer(model, prepared.table, fuzz::chordCatalogue(),
                                    fuzz::messages());
    }

    model.clearSelection(true);
    storeNoteRecords(model);
    const ExerciseFileContent saved{document.fileHeader, document.header, document.noteRecords};
    Result<std::vector<std::uint8_t>> bytes = encodeExerciseFile(saved);
    if (!bytes || saved.noteRecords.size() > maxNoteRecords(saved.header)) {
        return 0;
    }
    Result<ExerciseFileContent> again = decodeExerciseFile(*bytes);
    if (!again) {
        fuzz::finding("a resaved exercise does not open: " + again.error().message);
    }
    if (!(*again == saved)) {
        fuzz::finding("a resaved exercise reads back differently");
    }
    return 0;
}
