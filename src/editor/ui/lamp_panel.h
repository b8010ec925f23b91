#pragma once

#include <array>

#include <QWidget>

class QLabel;

namespace velsora {

class EditModes;

// The indicator lamps: one per edit mode (Edit, Write, Piano) and one per switch (free note value,
// stem down, dot, return to the start, repeat), lit and shown as the editing state machine says.
class LampPanel : public QWidget {
    Q_OBJECT
public:
    explicit LampPanel(QWidget* parent = nullptr);

    void sync(const EditModes& modes);

    QLabel* modeLamp(int i) const { return m_modeLamps.at(i); }
    QLabel* switchLamp(int i) const { return m_switchLamps.at(i); }

private:
    std::array<QLabel*, 3> m_modeLamps{};
    std::array<QLabel*, 5> m_switchLamps{};
};

} // namespace velsora
