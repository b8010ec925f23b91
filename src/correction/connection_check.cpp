/*
 * Runs the completeness, spacing and connection rules on one pair of voicings at position d. It
 * uses its own copies of the context, the fault lists and the step, so that no evaluation leaves
 * state behind for the next.
 */
#include "connection_check.h"

#include "completeness_rules.h"
#include "connection_rules.h"
#include "single_chord_rules.h"

namespace velsora {

ConnectionCheck::ConnectionCheck(const CorrectionContext& context, int chordCount)
    : m_context(context) {
    m_step.count = chordCount;
}

bool ConnectionCheck::accepted(int d, const ChordFacts& previousChord, const Voicing& previous,
                               const ChordFacts& currentChord, const Voicing& current,
                               std::string_view groupBeforePrevious) {
    // The same three parts, in the same order, as checkChordAndConnection on a chord table.
    m_step.number = d;
    // Only facts and pitches are set; any entries recorded carry default note indices, because
    // only the fault count is used.
    m_step.previous.facts = previousChord;
    m_step.previous.pitch = previous.byVoice;
    m_step.current.facts = currentChord;
    m_step.current.pitch = current.byVoice;
    m_step.groupBeforePrevious = groupBeforePrevious;
    // step.number is d, not 1, so checkCompletenessAndDoubling does not reset these itself.
    m_context.omissionFirst = 0;
    m_context.omissionSecond = 0;
    m_faults.clear();
    int faults = checkCompletenessAndDoubling(m_step, m_context, m_faults);
    faults += checkSpacing(m_step, m_faults);
    faults += checkConnection(m_step, m_context, m_faults);
    // A pair is accepted only when the summed count is zero.
    return faults == 0;
}

} // namespace velsora
