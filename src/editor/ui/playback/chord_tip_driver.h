#pragma once

#include <QObject>
#include <QTimer>

#include "editor/chord_tip.h"

namespace velsora {

class MessagePanel;
class SlidePanels;
struct Settings;

// One second after a click on an empty chord box the message panel explains how
// chord symbols are entered, unless a double click on a box or a key on the score came first.
class ChordTipDriver : public QObject {
    Q_OBJECT
public:
    ChordTipDriver(MessagePanel& panel, SlidePanels& panels, Settings& settings,
                   QObject* parent = nullptr);

    QTimer& delayTimer() { return m_delayTimer; }
    bool armed() const { return m_tip.armed(); }

public slots:
    // A click on an empty chord box (the chord box click said to arm the tip).
    void arm();
    // A double click on a chord box or any key on the score.
    void cancel();
    // The delay ran out: the tip shows.
    void fire();

private:
    MessagePanel& m_panel;
    SlidePanels& m_panels;
    Settings& m_settings;
    ChordTipTimer m_tip;
    QTimer m_delayTimer;
};

} // namespace velsora
