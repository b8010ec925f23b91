/*
 * Saves an exercise document. It copies the headers and note records into file content, raises the
 * save count on a user save, and writes the file. Only after a successful write does it take the
 * new count, the path and the clean state into the document.
 */
#include "document_saver.h"

#include <cstdint>

#include "file_error_numbers.h"

namespace velsora {

ExerciseFileContent fileContentOf(const ExerciseDocument& document) {
    return ExerciseFileContent{document.fileHeader, document.header, document.noteRecords};
}

Status saveDocument(ExerciseDocument& document, SaveMode mode, std::string_view chosenPath) {
    const std::string path =
        mode == SaveMode::Plain ? document.documentPath : std::string(chosenPath);
    // Either source of the path may be empty, and that case is refused with kErrorPathFileAccess
    // before any write.
    if (path.empty()) {
        return Error{"保存先のファイル名がありません。", kErrorPathFileAccess};
    }
    ExerciseFileContent content = fileContentOf(document);
    // The count stops at the largest value the file can hold instead of wrapping to negative.
    if (saveCountsAsUserSave(mode) && content.header.saveCount < INT16_MAX) {
        ++content.header.saveCount;
    }
    if (auto written = writeExerciseFile(path, content); !written) {
        return written;
    }
    document.header.saveCount = content.header.saveCount;
    document.documentPath = path;
    document.isDirty = false;
    return success();
}

} // namespace velsora
