#pragma once

#include <string>
#include <vector>

#include "answer_preparation.h"
#include "chord_table.h"
#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "core/result.h"
#include "correction_context.h"
#include "correction_report.h"
#include "document/exercise_header.h"
#include "fault_lists.h"

namespace velsora {

class ScoreModel;

// Shown instead of a correction when the message catalogue has no texts.
inline constexpr const char* kNoMessageCatalogueWarning =
    "It can't be corrected because a message file isn't found";

// Score surface 0 of the model as the preparation reads it: note heads (chord-member panel notes
// excluded) with their sounding pitches, the symbols that belong to notes, and the chord boxes.
AnswerInput answerInputFromScore(const ScoreModel& model);

enum class CorrectStage { NoMessageCatalogue, PreparationFailed, Prepared };

struct CorrectPreparation {
    CorrectStage stage = CorrectStage::Prepared;
    // The pending keyboard note could not be confirmed (it stays crowded); the UI beeps.
    bool keyboardNoteRefused = false;
    int error = PreparationOk;
    // The information text of a preparation error: its message, then on a line of its own the
    // error's Japanese name, " Error No. " and the number.
    std::string errorText;
    // The notes the preparation marked, painted red whatever the result.
    std::vector<int> markedNotes;
    ChordTable table;
};

// The correct command up to the preparation: confirms a pending keyboard note as Enter does,
// refuses without message texts, clears the selection fully (which also removes the marks of an
// earlier correction), prepares the answer in correction mode and paints the notes it marked.
// Leaving Piano mode and opening or closing the correction window are the window's part.
CorrectPreparation prepareCorrection(ScoreModel& model, const TextCatalogue& messages);

// What the rules read of the open exercise; the omission bookkeeping starts empty.
CorrectionContext correctionContext(const ExerciseHeader& header, const ChordCatalogue& catalogue);

struct CorrectionRun {
    FaultLists faults;
    CorrectionReport report;
};

// The correction window's run: every check over the prepared table, the report worded from the
// catalogue, and its marks painted on the score. Fails when a chord code cannot be checked.
Result<CorrectionRun> correctPreparedAnswer(ScoreModel& model, const ChordTable& table,
                                            const ChordCatalogue& catalogue,
                                            const TextCatalogue& messages);

// Paints the report's chord boxes with a red background and the notes of its lists in red, and
// gives each red note the words of the report that explain it.
void paintReport(ScoreModel& model, const CorrectionReport& report, const FaultLists& faults);

} // namespace velsora
