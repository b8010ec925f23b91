#pragma once

#include <cstddef>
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

// The two headers at the start of an exercise file and where the note records begin.
struct ExerciseFileHeaders {
    FileHeader fileHeader;
    ExerciseHeader header;
    std::size_t recordsOffset = 0;
};

// Largest number of time slots (bars x beats) an exercise may have.
inline constexpr int kMaxSlotCount = 320;

// Most items one time slot can carry on all score surfaces together: notes, the symbols
// attached to them and chord boxes. A file with more records than its slots can hold is damaged
// or made to exhaust the score.
inline constexpr int kMaxRecordsPerSlot = 64;

// An exercise file is some tens of kilobytes; the cap leaves room for the most records a score of
// kMaxSlotCount slots can hold with long texts.
inline constexpr std::size_t kMaxExerciseFileBytes = 2 << 20;

// The byte image of an exercise file; fails when a text cannot be stored in cp932.
Result<std::vector<std::uint8_t>> encodeExerciseFile(const ExerciseFileContent& content);

// Parses an exercise file image; a truncated file or a string running past the end is an error
// and nothing partial is returned.
Result<ExerciseFileContent> decodeExerciseFile(std::span<const std::uint8_t> bytes);

// Reads and checks the headers in the order the loader reports on them: a wrong format tag fails
// with code kReportNotExerciseFile, a format version of 0 or less with kReportOldFormat, a
// truncated header with kErrorInputPastEnd and absurd header values with kErrorInvalidFileFormat.
Result<ExerciseFileHeaders> decodeExerciseHeaders(std::span<const std::uint8_t> bytes);

// The most note records a score of this header's size can hold.
std::size_t maxNoteRecords(const ExerciseHeader& header);

// Reads note records from offset up to the end of the image; a partial record at the end fails
// with kErrorInputPastEnd; an unreadable one, more than maxRecords or more than
// kMaxRecordsPerSlot in one time slot fail with kErrorInvalidFileFormat.
Result<std::vector<NoteRecord>> decodeNoteRecords(std::span<const std::uint8_t> bytes,
                                                  std::size_t offset, std::size_t maxRecords);

Result<ExerciseFileContent> readExerciseFile(const std::string& path);
// Writes through a temporary file and a rename, so the previous file survives any failure.
Status writeExerciseFile(const std::string& path, const ExerciseFileContent& content);

} // namespace velsora
