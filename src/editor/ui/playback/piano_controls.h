#pragma once

#include <array>

#include <QFrame>

class QGroupBox;
class QLabel;
class QSlider;

namespace velsora {

// The controls of Piano mode beside the score: the three play position counters (bar, beat,
// tick) and the tempo frame with its slider and the label showing the value.
class PianoControls : public QFrame {
    Q_OBJECT
public:
    explicit PianoControls(QWidget* parent);

    QLabel* indicator(int element) const { return m_indicators.at(element); }
    QSlider* tempoSlider() const { return m_tempoSlider; }
    QLabel* tempoLabel() const { return m_tempoLabel; }
    QGroupBox* tempoFrame() const { return m_tempoFrame; }

private:
    std::array<QLabel*, 3> m_indicators{};
    QGroupBox* m_tempoFrame = nullptr;
    QSlider* m_tempoSlider = nullptr;
    QLabel* m_tempoLabel = nullptr;
};

} // namespace velsora
