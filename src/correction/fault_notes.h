#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "correction_report.h"
#include "fault_lists.h"

namespace velsora {

// The notes behind one line of the correction window's fault list, sorted and unique; empty for
// a line the report does not have.
std::vector<int> notesOfListLine(const CorrectionReport& report, const FaultLists& faults,
                                 std::size_t line);

// What the correction window says about each note it paints red, in its own words: the lines of
// the fault list whose faults the note takes part in (one per line), or the headline of a verdict
// without a list. Needs the report's texts (makeCorrectionReport).
std::map<int, std::string> faultTipsByNote(const CorrectionReport& report,
                                           const FaultLists& faults);

} // namespace velsora
