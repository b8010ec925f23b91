#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "correction/chord_table.h"
#include "correction/correct_command.h"
#include "correction/correction_context.h"
#include "correction/correction_report.h"
#include "correction/fault_lists.h"
#include "document/exercise_file.h"

namespace velsora {
class TextCatalogue;
}

// The JSON the subcommands read and print, kept in one translation unit because the JSON library
// is slow to compile. Every function returns the text, indented by two spaces.

namespace velsora::cli {

std::string exerciseContentJson(const ExerciseFileContent& content);

// An array of objects, one per row, with the columns as keys in their order.
std::string stringTableJson(const std::vector<std::string>& columns,
                            const std::vector<std::vector<std::string>>& rows);

// An array of {number, text}.
std::string messagesJson(const TextCatalogue& catalogue);

struct TableInput {
    CorrectionContext context;
    ChordTable table;
};

// The chord rows given to check-table; fails with BadInput naming the field at fault, for text
// that is no JSON (including numbers beyond any range) and for values of the wrong type or range.
TableInput parseTableInput(const std::string& text, const std::string& path);

std::string tableVerdictJson(const CorrectionReport& report, const ChordTable& table,
                             const FaultLists& faults);
std::string preparationFailureJson(const CorrectPreparation& prepared,
                                   const std::vector<int>& marked);
std::string answerVerdictJson(const CorrectionRun& run, const ChordTable& table);

// A string as a JSON string literal, for output written piece by piece.
std::string jsonString(const std::string& text);

} // namespace velsora::cli
