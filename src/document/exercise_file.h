#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "exercise_document.h"

namespace velsora {

// The parts of an exercise file: headers and every note record up to the end of the file.
struct ExerciseFileContent {
    FileHeader fileHeader;
    ExerciseHeader header;
    std::vector<NoteRecord> noteRecords;

    bool operator==(const ExerciseFileContent&) const = default;
};

// The byte image of an exercise file; fails when a text cannot be stored in cp932.
Result<std::vector<std::uint8_t>> encodeExerciseFile(const ExerciseFileContent& content);

// Parses an exercise file image; a truncated file or a string running past the end is an error
// and nothing partial is returned.
Result<ExerciseFileContent> decodeExerciseFile(std::span<const std::uint8_t> bytes);

Result<ExerciseFileContent> readExerciseFile(const std::string& path);
// Writes through a temporary file and a rename, so the previous file survives any failure.
Status writeExerciseFile(const std::string& path, const ExerciseFileContent& content);

} // namespace velsora
