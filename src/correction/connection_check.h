#pragma once

#include <string_view>

#include "chord_facts.h"
#include "chord_step.h"
#include "correction_context.h"
#include "fault_lists.h"
#include "voicing_search.h"

namespace velsora {

// The generator's test of one connection: the chord and connection rules of chord d with voicing
// `current`, after chord d - 1 with voicing `previous`, must find no fault. Every evaluation
// starts from empty fault lists and reset omission bookkeeping, so that it counts the faults of
// this pair alone.
class ConnectionCheck {
public:
    ConnectionCheck(const CorrectionContext& context, int chordCount);

    bool accepted(int d, const ChordFacts& previousChord, const Voicing& previous,
                  const ChordFacts& currentChord, const Voicing& current,
                  std::string_view groupBeforePrevious);

private:
    CorrectionContext m_context;
    FaultLists m_faults;
    ChordStep m_step;
};

} // namespace velsora
