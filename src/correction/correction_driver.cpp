/*
 * Runs the correction rules over a chord table, either one chord d at a time for callers that
 * check chords singly, or in one pass through runCorrection. Each wrapper builds the chord's view
 * from the table and the context's catalogue, then hands it to the rule functions. runCorrection
 * validates every code first, so the rules never see a chord missing from the catalogue.
 */
#include "correction_driver.h"

#include "chord_step.h"
#include "completeness_rules.h"
#include "connection_rules.h"
#include "progression_rules.h"
#include "single_chord_rules.h"

namespace velsora {

int checkProgression(const ChordTable& table, int d, const CorrectionContext& context) {
    return checkProgression(chordStep(table, d, *context.catalogue), context.isPractice,
                            context.halfCadencePositions);
}

bool bassMatchesChord(const ChordTable& table, int d, const CorrectionContext& context) {
    return bassMatchesChord(voicedChord(table, d, *context.catalogue), exerciseKey(context));
}

void checkChordNotes(const ChordTable& table, int d, const CorrectionContext& context,
                     FaultLists& faults) {
    checkChordNotes(voicedChord(table, d, *context.catalogue), exerciseKey(context), faults);
}

int checkChordAndConnection(const ChordTable& table, int d, CorrectionContext& context,
                            FaultLists& faults) {
    const ChordStep step = chordStep(table, d, *context.catalogue);
    // The completeness check takes the context mutably and may update the omission fields, so it
    // runs before the other rules and before later chords read them.
    int count = checkCompletenessAndDoubling(step, context, faults);
    count += checkSpacing(step, faults);
    count += checkConnection(step, context, faults);
    return count;
}

Status validateChordCodes(const ChordTable& table, const CorrectionContext& context) {
    if (context.catalogue == nullptr) {
        return Error{"the chord catalogue is not loaded", 0};
    }
    // Stops at the first bad chord, so the error names only the lowest failing d.
    for (int d = 1; d <= table.chordCount(); ++d) {
        const int code = table.code(d);
        const Chord* chord = context.catalogue->find(code);
        if (chord == nullptr) {
            // 5 is the platform's number for an invalid procedure call or argument, which a
            // missing collection element raises.
            return Error{"chord " + std::to_string(d) + ": the chord code " + chordKey(code) +
                             " is not in the chord catalogue",
                         5};
        }
        // Returns code 0 with a message for the user when chordMemberRole(0, group) is false for
        // the chord's group.
        if (!chordMemberRole(0, chord->group)) {
            return Error{
                "和音の種類を取得できませんでした。最新の和音定義ファイルを入手してください。", 0};
        }
    }
    return success();
}

Status runCorrection(const ChordTable& table, CorrectionContext& context, FaultLists& faults) {
    const int n = table.chordCount();
    // An empty table, or one whose first chord has no code, succeeds without clearing, so lists
    // from an earlier run stay.
    if (n < 1 || table.code(1) == 0) {
        return success();
    }
    faults.clear();
    if (auto valid = validateChordCodes(table, context); !valid) {
        return valid;
    }
    const ExerciseKey key = exerciseKey(context);
    for (int d = 1; d <= n; ++d) {
        const ChordStep step = chordStep(table, d, *context.catalogue);
        const int code = checkProgression(step, context.isPractice, context.halfCadencePositions);
        if (code > 0) {
            // The first chord has no predecessor, and codes above 13 mark only the current chord
            // box. For example, d = 3 with code 5 stores the box of chord 2, while d = 3 with code
            // 14 stores 0.
            const int previousBox = d < 2 || code > 13 ? 0 : step.previous.chordBox;
            faults[FaultKind::ProgressionFaults].push_back(
                {d, previousBox, step.current.chordBox, code});
        }
        // A bass-mismatch entry is [bass note, chord box]; the report paints the box and, in
        // soprano exercises, the note.
        if (!bassMatchesChord(step.current, key)) {
            faults[FaultKind::BassMismatchFaults].push_back(
                {step.current.note[Bass], step.current.chordBox});
        }
        checkChordNotes(step.current, key, faults);
        // The counts these rules return are dropped here; only the entries they add to the lists
        // reach the report.
        checkCompletenessAndDoubling(step, context, faults);
        checkSpacing(step, faults);
        checkConnection(step, context, faults);
    }
    return success();
}

} // namespace velsora
