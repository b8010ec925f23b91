/*
 * Runs the correction from the command line in two forms. runCheckTable reads a chord table file,
 * corrects it against the chord catalogue, picks one verdict and prints it as JSON. runCheck opens
 * an exercise into a ScoreModel and prepares the answer for correction. It then prints either the
 * preparation failure or the verdict, as text or JSON. Unusable input ends in failBadInput, which
 * throws.
 */
#include <algorithm>
#include <iostream>
#include <string>

#include "commands.h"
#include "core/app_folder.h"
#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "core/file_io.h"
#include "correction/answer_preparation.h"
#include "correction/correct_command.h"
#include "correction/correction_driver.h"
#include "document/exercise_loader.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"
#include "json_documents.h"
#include "score_input.h"

namespace velsora::cli {
namespace {

// A table of a few hundred chords is some tens of kilobytes.
constexpr std::size_t kMaxTableInputBytes = 1 << 20;

FaultLists correctTable(const ChordTable& table, CorrectionContext& context) {
    FaultLists faults;
    // runCorrection fills faults in place; its failure becomes a BadInput instead of a partial
    // result.
    if (Status run = runCorrection(table, context, faults); !run) {
        failBadInput(run.error().message);
    }
    return faults;
}

std::vector<int> sortedUnique(std::vector<int> values) {
    // std::unique removes only neighbouring duplicates, so sorting comes first: {5, 2, 5, 1} gives
    // {1, 2, 5}.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

std::string joinNumbers(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        // A space goes only between numbers: {1, 2, 5} gives "1 2 5", and an empty list gives an
        // empty string.
        text += (text.empty() ? "" : " ") + std::to_string(value);
    }
    return text;
}

void printPreparationFailure(const CorrectPreparation& prepared, bool json) {
    // Sorted and deduplicated once, so the JSON and text forms show the same marked notes.
    const std::vector<int> marked = sortedUnique(prepared.markedNotes);
    if (json) {
        std::cout << preparationFailureJson(prepared, marked) << '\n';
        return;
    }
    std::cout << "preparation error " << prepared.error << ": " << prepared.errorText << '\n'
              << "marked notes: " << joinNumbers(marked) << '\n';
}

void printVerdict(const CorrectionRun& run, const ChordTable& table, bool json) {
    if (json) {
        std::cout << answerVerdictJson(run, table) << '\n';
        return;
    }
    const CorrectionReport& report = run.report;
    std::cout << "verdict row " << report.rowNumber() << '\n' << report.headlineText << '\n';
    // The detail line appears only when there is detail text; list lines are indented two spaces.
    if (!report.detailText.empty()) {
        std::cout << report.detailText << '\n';
    }
    for (const std::string& line : report.listLineTexts) {
        std::cout << "  " << line << '\n';
    }
    std::cout << "marked notes: " << joinNumbers(markedNotes(report, run.faults)) << '\n'
              << "marked chord boxes: " << joinNumbers(markedChordBoxes(report)) << '\n';
}

} // namespace

void runCheckTable(const std::string& path) {
    // The read is capped at kMaxTableInputBytes, 1 << 20 = 1,048,576 bytes.
    auto bytes = readRegularFile(path, kMaxTableInputBytes);
    if (!bytes) {
        failBadInput(bytes.error().message);
    }
    TableInput parsed = parseTableInput(std::string(bytes->begin(), bytes->end()), path);
    const ChordCatalogue catalogue = loadChordCatalogue();
    // The context holds only the address of this local catalogue, which lives to the end of the
    // function, past the correction that reads it.
    parsed.context.catalogue = &catalogue;
    const FaultLists faults = correctTable(parsed.table, parsed.context);
    const CorrectionReport report = chooseVerdict(faults, parsed.context.isBassExercise);
    std::cout << tableVerdictJson(report, parsed.table, faults) << '\n';
}

void runCheck(const std::string& path, bool json) {
    const ChordCatalogue catalogue = loadChordCatalogue();
    const TextCatalogue messages = loadMessages();
    ScoreModel model;
    openIntoScore(path, catalogue, model);
    CorrectPreparation prepared = prepareCorrection(model, messages);
    if (prepared.stage == CorrectStage::NoMessageCatalogue) {
        failBadInput(kNoMessageCatalogueWarning);
    }
    // A failed preparation is a result, not bad input: it is printed and the function returns
    // without throwing.
    if (prepared.stage == CorrectStage::PreparationFailed) {
        printPreparationFailure(prepared, json);
        return;
    }
    Result<CorrectionRun> run = correctPreparedAnswer(model, prepared.table, catalogue, messages);
    if (!run) {
        failBadInput(path + ": " + run.error().message);
    }
    printVerdict(*run, prepared.table, json);
}

} // namespace velsora::cli
