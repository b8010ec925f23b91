#pragma once

#include <array>

#include <QFrame>

class QGroupBox;
class QLabel;
class QSlider;

namespace velsora {

// The controls of Piano mode beside the score: the play position counters lblIndicator 0 to 2
// (bar, beat, tick) and the tempo frame fraTempo with the slider sldTempo and its label lblTempo.
class PianoControls : public QFrame {
    Q_OBJECT
public:
    explicit PianoControls(QWidget* parent);

    QLabel* indicator(int element) const { return m_indicators.at(element); }
    QSlider* sldTempo() const { return m_sldTempo; }
    QLabel* lblTempo() const { return m_lblTempo; }
    QGroupBox* fraTempo() const { return m_fraTempo; }

private:
    std::array<QLabel*, 3> m_indicators{};
    QGroupBox* m_fraTempo = nullptr;
    QSlider* m_sldTempo = nullptr;
    QLabel* m_lblTempo = nullptr;
};

} // namespace velsora
