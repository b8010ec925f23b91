/*
 * Chooses what the delayed chord tip does with the message panel, and keeps the one-shot flag that
 * arm sets, fire consumes and cancel clears.
 */
#include "chord_tip.h"

namespace velsora {

ChordTipAction chordTipAction(bool panelOpen, std::string_view panelTag) {
    if (!panelOpen) {
        return ChordTipAction::Show;
    }
    return panelTag == kChordTipTag ? ChordTipAction::None : ChordTipAction::CloseOtherAndShow;
}

// A set hideChordBoxTip leaves an already armed timer armed.
bool ChordTipTimer::arm(bool hideChordBoxTip) {
    if (!hideChordBoxTip) {
        m_armed = true;
    }
    return m_armed;
}

bool ChordTipTimer::fire() {
    const bool due = m_armed;
    m_armed = false;
    return due;
}

} // namespace velsora
