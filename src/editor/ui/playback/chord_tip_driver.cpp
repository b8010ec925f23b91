/*
 * Links the chord tip's own state in ChordTipTimer to a delay QTimer and the message panel. arm
 * starts the delay only when the tip accepts arming under the hide-tip setting. cancel clears
 * both. When the delay ends, fire decides from the panel's open state and tag whether to show the
 * tip, first closing another panel if needed.
 */
#include "chord_tip_driver.h"

#include "core/settings.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"

namespace velsora {

ChordTipDriver::ChordTipDriver(MessagePanel& panel, SlidePanels& panels, Settings& settings,
                               QObject* parent)
    : QObject(parent), m_panel(panel), m_panels(panels), m_settings(settings) {
    m_delayTimer.setObjectName("chordTipTimer");
    m_delayTimer.setInterval(kChordTipDelayMilliseconds);
    connect(&m_delayTimer, &QTimer::timeout, this, &ChordTipDriver::fire);
}

void ChordTipDriver::arm() {
    // The timer starts only if the tip state accepts arming under the hideChordBoxTip setting.
    if (m_tip.arm(m_settings.hideChordBoxTip)) {
        m_delayTimer.start();
    }
}

void ChordTipDriver::cancel() {
    m_tip.cancel();
    m_delayTimer.stop();
}

void ChordTipDriver::fire() {
    // Stopping the timer first makes each arm fire at most once.
    m_delayTimer.stop();
    if (!m_tip.fire()) {
        return;
    }
    switch (chordTipAction(m_panel.isOpen(), m_panel.tag().toStdString())) {
    case ChordTipAction::None:
        return;
    case ChordTipAction::CloseOtherAndShow:
        m_panels.closePanel();
        break;
    case ChordTipAction::Show:
        break;
    }
    // The text is shown only when the message panel is not already open.
    if (!m_panel.isOpen()) {
        m_panel.showPanel(QString::fromUtf8(kChordTipText.data(), kChordTipText.size()),
                          QString::fromUtf8(kChordTipTag.data(), kChordTipTag.size()));
    }
}

} // namespace velsora
