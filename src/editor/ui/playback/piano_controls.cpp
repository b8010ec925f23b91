#include "piano_controls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "editor/playback_tempo.h"

namespace velsora {

namespace {

QLabel* makeCounter(QWidget* parent, int element) {
    auto* label = new QLabel("0", parent);
    label->setObjectName(QString("lblIndicator%1").arg(element));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(element == 2 ? 20 : 28);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    label->setPalette(palette);
    return label;
}

} // namespace

PianoControls::PianoControls(QWidget* parent) : QFrame(parent) {
    setObjectName("PianoControls");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(2);
    for (int element = 0; element < 3; ++element) {
        m_indicators[element] = makeCounter(this, element);
        layout->addWidget(m_indicators[element]);
    }
    layout->addSpacing(8);

    m_fraTempo = new QGroupBox(this);
    m_fraTempo->setObjectName("fraTempo");
    auto* tempo = new QHBoxLayout(m_fraTempo);
    tempo->setContentsMargins(4, 2, 4, 2);
    m_sldTempo = new QSlider(Qt::Horizontal, m_fraTempo);
    m_sldTempo->setObjectName("sldTempo");
    m_sldTempo->setRange(kMinTempo, kMaxTempo);
    m_sldTempo->setPageStep(10);
    m_sldTempo->setMinimumWidth(120);
    m_sldTempo->setFocusPolicy(Qt::ClickFocus);
    m_lblTempo = new QLabel(m_fraTempo);
    m_lblTempo->setObjectName("lblTempo");
    m_lblTempo->setMinimumWidth(64);
    tempo->addWidget(m_sldTempo);
    tempo->addWidget(m_lblTempo);
    layout->addWidget(m_fraTempo);
    layout->addStretch();
}

} // namespace velsora
