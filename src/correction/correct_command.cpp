/*
 * Bridges the score editor and the correction. answerInputFromScore copies surface 0 of the score
 * into the preparation's input, and prepareCorrection runs the preparation and paints the notes it
 * marked. correctPreparedAnswer then runs the checks over the prepared table and paints the
 * report. prepareCorrection must come first, since only its table feeds correctPreparedAnswer;
 * both paint red on the same model and replace its fault tips through setFaultTips.
 */
#include "correct_command.h"

#include "correction_driver.h"
#include "editor/fault_marks.h"
#include "editor/keyboard_entry.h"
#include "editor/score_model.h"
#include "fault_notes.h"
#include "progression_rules.h"

namespace velsora {
namespace {

// Only items on this surface belong to the student's answer; every loop below skips items on other
// surfaces.
constexpr int kAnswerSurface = 0;

// An index with no note is skipped silently, so an index that no longer names a note paints
// nothing.
void paintNote(ScoreModel& model, int index) {
    if (ScoreItem* note = model.score().note(index)) {
        note->foreColor = kColourFault;
    }
}

} // namespace

AnswerInput answerInputFromScore(const ScoreModel& model) {
    const ExerciseHeader& header = model.score().header();
    AnswerInput input;
    input.barCount = header.barCount;
    input.beatsPerBar = header.beatsPerBar;
    input.beatUnit = header.beatUnit;
    input.keySignature = header.keySignature;
    input.isMinor = header.isMinor;
    input.isBassExercise = header.isBassExercise;
    for (const auto& [index, item] : model.score().notes().elements()) {
        // Index 0 is never taken, and chord-member notes are left out so they do not reach the
        // preparation.
        if (index > 0 && item.surface == kAnswerSurface && !item.isChordMember()) {
            input.notes.push_back({index, item.left, item.top, item.width, item.height,
                                   model.score().soundingPitch(index), item.tag});
        }
    }
    for (const auto& [index, item] : model.score().symbols().elements()) {
        // Fix symbols are left out; each kept symbol is passed with the index of the note that
        // owns it, not its own index.
        if (index > 0 && item.surface == kAnswerSurface && !item.isFix()) {
            input.symbols.push_back({item.ownerIndex(), item.caption});
        }
    }
    for (const auto& [index, item] : model.score().chordBoxes().elements()) {
        if (index > 0 && item.surface == kAnswerSurface) {
            input.chordBoxes.push_back({index, item.left, item.tag});
        }
    }
    return input;
}

CorrectPreparation prepareCorrection(ScoreModel& model, const TextCatalogue& messages) {
    CorrectPreparation result;
    // The pending keyboard note is confirmed before the catalogue check, so it is settled even
    // when the command is refused.
    if (model.editing().keyboardNote > 0) {
        result.keyboardNoteRefused = !confirmKeyboardNote(model);
    }
    if (messages.count() == 0) {
        result.stage = CorrectStage::NoMessageCatalogue;
        return result;
    }
    // Clearing first removes the marks of an earlier run before the new ones are painted.
    model.clearSelection(true);
    PreparedAnswer prepared =
        prepareAnswer(answerInputFromScore(model), PreparationMode::Correction);
    // Painting happens before the list is moved into the result, and whether or not the
    // preparation succeeded.
    for (int note : prepared.markedNotes) {
        paintNote(model, note);
    }
    result.error = prepared.error;
    result.markedNotes = std::move(prepared.markedNotes);
    if (prepared.error != PreparationOk) {
        result.stage = CorrectStage::PreparationFailed;
        const std::string message = messages.text(preparationMessageNumber(prepared.error));
        // The number alone means nothing to a student, so its Japanese name stands before it.
        result.errorText = message + "\n" + std::string(preparationErrorName(prepared.error)) +
                           " Error No. " + std::to_string(prepared.error);
        // Each marked note gets the bare catalogue message as its tip, without the name and number
        // that errorText adds.
        std::map<int, std::string> tips;
        for (int note : result.markedNotes) {
            tips[note] = message;
        }
        setFaultTips(model, std::move(tips));
        return result;
    }
    result.table = std::move(prepared.table);
    return result;
}

CorrectionContext correctionContext(const ExerciseHeader& header, const ChordCatalogue& catalogue) {
    CorrectionContext context;
    context.catalogue = &catalogue;
    context.keySignature = header.keySignature;
    context.isMinor = header.isMinor;
    context.isPractice = header.isPractice;
    context.isBassExercise = header.isBassExercise;
    context.validChordCount = header.validChordCount;
    context.halfCadencePositions = halfCadencePositions(header.halfCadenceList);
    return context;
}

Result<CorrectionRun> correctPreparedAnswer(ScoreModel& model, const ChordTable& table,
                                            const ChordCatalogue& catalogue,
                                            const TextCatalogue& messages) {
    CorrectionContext context = correctionContext(model.score().header(), catalogue);
    CorrectionRun run;
    // On failure the error is returned before anything is painted, so the score keeps only the
    // preparation's marks.
    if (Status status = runCorrection(table, context, run.faults); !status) {
        return status.error();
    }
    run.report = makeCorrectionReport(run.faults, context.isBassExercise, messages);
    paintReport(model, run.report, run.faults);
    return run;
}

void paintReport(ScoreModel& model, const CorrectionReport& report, const FaultLists& faults) {
    for (int box : report.markedChordBoxes) {
        if (ScoreItem* item = model.score().chordBoxes().find(box)) {
            item->backColor = kColourFault;
        }
    }
    for (int note : markedNotes(report, faults)) {
        paintNote(model, note);
    }
    setFaultTips(model, faultTipsByNote(report, faults));
}

} // namespace velsora
