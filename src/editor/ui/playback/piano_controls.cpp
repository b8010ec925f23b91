/*
 * Builds the Piano-mode row: three sunken counters with green text on black, each starting at "0",
 * then a group box holding the tempo slider and its value label, then a stretch. No signals are
 * connected here. The widgets are handed out through accessors so the owner can fill and wire
 * them.
 */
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
    label->setObjectName(QString("positionCounter%1").arg(element));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    // Element 2 is narrower, at 20 px, than the other two at 28 px.
    label->setMinimumWidth(element == 2 ? 20 : 28);
    // Without auto-fill the black Window colour of the palette would not be painted.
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

    m_tempoFrame = new QGroupBox(this);
    m_tempoFrame->setObjectName("tempoFrame");
    auto* tempo = new QHBoxLayout(m_tempoFrame);
    tempo->setContentsMargins(4, 2, 4, 2);
    m_tempoSlider = new QSlider(Qt::Horizontal, m_tempoFrame);
    m_tempoSlider->setObjectName("tempoSlider");
    m_tempoSlider->setRange(kMinTempo, kMaxTempo);
    // Page Up and Page Down, or a click in the groove, move the tempo by 10.
    m_tempoSlider->setPageStep(10);
    m_tempoSlider->setMinimumWidth(120);
    // The slider takes focus only by a click, never by Tab.
    m_tempoSlider->setFocusPolicy(Qt::ClickFocus);
    // The label gets no text here.
    m_tempoLabel = new QLabel(m_tempoFrame);
    m_tempoLabel->setObjectName("tempoLabel");
    m_tempoLabel->setMinimumWidth(64);
    tempo->addWidget(m_tempoSlider);
    tempo->addWidget(m_tempoLabel);
    layout->addWidget(m_tempoFrame);
    layout->addStretch();
}

} // namespace velsora
