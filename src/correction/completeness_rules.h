#pragma once

#include "chord_step.h"
#include "correction_context.h"
#include "fault_lists.h"

namespace velsora {

// Completeness and doubling of chord d, in this order: the withdrawal of an omitted fifth of a
// tonic before a closing IV, the members missing from (or wrongly present in) the upper voices,
// the doubled root of a V7 that goes to VI, and the doubled root of VI after V. Appends to
// CompletenessFaults and DeceptiveDoublingFaults, keeps the omission bookkeeping of the context,
// and returns the number of faults found (a withdrawal counts -1).
int checkCompletenessAndDoubling(const ChordStep& step, CorrectionContext& context,
                                 FaultLists& faults);

} // namespace velsora
