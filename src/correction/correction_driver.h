#pragma once

#include "chord_table.h"
#include "core/result.h"
#include "correction_context.h"
#include "fault_lists.h"

namespace velsora {

// The checks of chord d (1 <= d <= n) of a chord table, as the correction and the generator call
// them. They read the catalogue and the key from the context; chord codes the catalogue does not
// hold read as chords with empty fields (runCorrection refuses them beforehand).

int checkProgression(const ChordTable& table, int d, const CorrectionContext& context);
bool bassMatchesChord(const ChordTable& table, int d, const CorrectionContext& context);
void checkChordNotes(const ChordTable& table, int d, const CorrectionContext& context,
                     FaultLists& faults);

// Completeness, doubling and spacing of chord d, then (d >= 2) the connection rules against
// chord d - 1. Returns the number of faults found: every fault of these rules counts 1 (the
// count-only connection rules included), a withdrawn omission counts -1. Starts the omission
// bookkeeping afresh when d = 1.
int checkChordAndConnection(const ChordTable& table, int d, CorrectionContext& context,
                            FaultLists& faults);

// Every chord code of the table is in the catalogue and of a known family; the catalogue's own
// failure otherwise.
Status validateChordCodes(const ChordTable& table, const CorrectionContext& context);

// The correction run over the whole table: nothing when the first chord has no code; otherwise
// the fault lists are emptied and each chord in turn gets its progression, bass, note,
// completeness, spacing and connection checks. Fails, leaving the lists empty, when the context
// has no catalogue or a chord code cannot be checked.
Status runCorrection(const ChordTable& table, CorrectionContext& context, FaultLists& faults);

} // namespace velsora
