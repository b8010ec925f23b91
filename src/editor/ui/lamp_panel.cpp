/*
 * Builds a row of small round indicator lamps, three for the edit modes and, after a gap, five for
 * the switches, and repaints them from an EditModes state on each sync. The constructor creates
 * every lamp once with makeLamp. sync reads each lamp's state and hands it to paintLamp, which
 * sets visibility and colour.
 */
#include "lamp_panel.h"

#include <QHBoxLayout>
#include <QLabel>

#include "editor/edit_modes.h"
#include "score_painter.h"

namespace velsora {

namespace {

constexpr int kLampSize = 10;

const std::array<const char*, 3> kModeNames = {"編集", "音符入力", "演奏"};
const std::array<const char*, 5> kSwitchNames = {"音符自由選択", "上下反転", "符点", "戻る",
                                                 "くり返し"};

// Each lamp is a fixed square label with no text; its name appears only as a tooltip.
QLabel* makeLamp(QWidget* parent, const char* name, const QString& objectName) {
    auto* lamp = new QLabel(parent);
    lamp->setObjectName(objectName);
    lamp->setFixedSize(kLampSize, kLampSize);
    lamp->setToolTip(QString::fromUtf8(name));
    return lamp;
}

void paintLamp(QLabel* lamp, const Lamp& state) {
    // Visibility is applied on every sync, even when the colour is unchanged.
    lamp->setVisible(state.visible);
    QColor colour = toQColor(static_cast<Colour>(state.colour()));
    // The last colour applied is kept in the "colour" property, so the style sheet is rebuilt only
    // when the colour really changes.
    if (lamp->property("colour").toString() == colour.name()) {
        return;
    }
    lamp->setProperty("colour", colour.name());
    // A radius of half the side (5 of 10 pixels) turns the square label into a circle.
    lamp->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #303030;"
                                       " border-radius: %2px;")
                            .arg(colour.name())
                            .arg(kLampSize / 2));
}

} // namespace

LampPanel::LampPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(3);
    for (int i = 0; i < 3; ++i) {
        m_modeLamps[i] = makeLamp(this, kModeNames[i], QStringLiteral("modeLamp%1").arg(i));
        layout->addWidget(m_modeLamps[i]);
    }
    // The 8-pixel gap separates the mode lamps from the switch lamps.
    layout->addSpacing(8);
    for (int i = 0; i < 5; ++i) {
        m_switchLamps[i] = makeLamp(this, kSwitchNames[i], QStringLiteral("switchLamp%1").arg(i));
        layout->addWidget(m_switchLamps[i]);
    }
}

void LampPanel::sync(const EditModes& modes) {
    for (int i = 0; i < 3; ++i) {
        paintLamp(m_modeLamps[i], modes.modeLamp(i));
    }
    for (int i = 0; i < 5; ++i) {
        // Switch lamps are looked up through kSwitchCommands, not by their index.
        paintLamp(m_switchLamps[i], modes.switchLamp(kSwitchCommands[i]));
    }
}

} // namespace velsora
