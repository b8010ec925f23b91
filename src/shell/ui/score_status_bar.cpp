/*
 * Builds the status bar as a row of sunken labels, one per StatusPanel, looked up by the enum's
 * value. The last panel stretches to fill the remaining width.
 */
#include "score_status_bar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace velsora {

namespace {

// One panel's name suffix, minimum width in pixels and layout stretch factor.
struct PanelEntry {
    const char* key;
    int minimumWidth;
    int stretch;
};

// In the order the panels stand in the bar.
constexpr std::array<PanelEntry, 7> kPanels{{
    {"Key", 90, 0},
    {"2", 50, 0},
    {"3", 50, 0},
    {"4", 50, 0},
    {"5", 50, 0},
    {"File", 90, 0},
    {"Text", 100, 1},
}};

} // namespace

ScoreStatusBar::ScoreStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName("statusBar");
    setFixedHeight(kHeightPixels);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    // The label for entry i is stored at index i. panel() relies on this, with the enum's order
    // matching kPanels.
    for (std::size_t i = 0; i < kPanels.size(); ++i) {
        auto* label = new QLabel(this);
        // Gives names such as "panelKey" or "panel2", so each panel can be found by name.
        label->setObjectName(QString("panel") + kPanels[i].key);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(kPanels[i].minimumWidth);
        label->setContentsMargins(3, 0, 3, 0);
        layout->addWidget(label, kPanels[i].stretch);
        m_panels[i] = label;
    }
}

// No range check: the enum's seven values map to the seven labels built in the constructor.
QLabel* ScoreStatusBar::panel(StatusPanel panel) const {
    return m_panels[static_cast<std::size_t>(panel)];
}

void ScoreStatusBar::setPanelText(StatusPanel which, const QString& text) {
    panel(which)->setText(text);
}

QString ScoreStatusBar::panelText(StatusPanel which) const {
    return panel(which)->text();
}

} // namespace velsora
