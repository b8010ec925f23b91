/*
 * Builds and drives the Qt labels of the chord-member panel. The constructor creates the opener,
 * five voice selectors, two chord names and the warning, and records each label's box and text
 * size in model pixels with place; applyScale turns these into screen geometry and fonts. sync
 * copies captions and visibility from a ChordMemberPanel and keeps a pointer to it. restyle
 * recolours the opener and selectors from that panel and the hover state whenever either changes.
 */
#include "chord_member_controls.h"

#include <QFont>
#include <QFontInfo>
#include <QLabel>

#include <algorithm>

#include "hover_label.h"
#include "score_painter.h"
#include "score_scale.h"

namespace velsora {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Style sheets are parsed again on every change; the pointer moves often, the colours rarely.
void setStyle(QWidget* widget, const QString& style) {
    if (widget->styleSheet() != style) {
        widget->setStyleSheet(style);
    }
}

QString background(Colour colour) {
    return QStringLiteral("background-color: %1;").arg(toQColor(colour).name());
}

} // namespace

// The controls object is owned by panelSurface; the opener belongs to strip, and every other label
// to panelSurface.
ChordMemberControls::ChordMemberControls(QWidget* panelSurface, QWidget* strip,
                                         const ScoreScale& scale)
    : QObject(panelSurface), m_scale(scale), m_opener(new HoverLabel(strip)),
      m_warning(new QLabel(panelSurface)) {
    // Texts keep the size the labels have at 100 % and grow with the score.
    const double textPixels = QFontInfo(m_opener->font()).pixelSize();
    m_opener->setObjectName(QStringLiteral("chordMemberOpener"));
    place(m_opener, QRectF(4, 2, 44, 16), textPixels);
    m_opener->setText(QStringLiteral("Open"));
    m_opener->hide();
    connect(m_opener, &HoverLabel::clicked, this, &ChordMemberControls::openerClicked);
    connect(m_opener, &HoverLabel::hoverChanged, this, [this](bool inside) {
        m_openerHover = inside;
        restyle();
    });

    for (int i = 0; i < 5; ++i) {
        auto* label = new HoverLabel(panelSurface);
        label->setObjectName(QStringLiteral("voiceSelector%1").arg(i));
        label->setText(qs(kVoiceSelectorCaptions[i]));
        label->setAlignment(Qt::AlignCenter);
        // Selectors are 17 wide at 19-pixel steps: x = 30, 49, 68, 87, 106.
        place(label, QRectF(30 + 19 * i, 22, 17, 16), textPixels);
        connect(label, &HoverLabel::clicked, this, [this, i] { emit selectorClicked(i); });
        // Leaving clears the hover only if this selector still holds it, so a leave that arrives
        // after the next selector's enter does not wipe that hover.
        connect(label, &HoverLabel::hoverChanged, this, [this, i](bool inside) {
            if (inside) {
                m_selectorHover = static_cast<VoiceSelector>(i);
            } else if (m_selectorHover == static_cast<VoiceSelector>(i)) {
                m_selectorHover.reset();
            }
            restyle();
        });
        m_selectors[i] = label;
    }
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(panelSurface);
        label->setObjectName(QStringLiteral("chordName%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setBold(i == 0);
        label->setFont(font);
        // The bold caption sits at x 4, width 56; the name at x 62, width 64.
        place(label, QRectF(i == 0 ? 4 : 62, 226, i == 0 ? 56 : 64, 18), textPixels);
        m_names[i] = label;
    }
    m_warning->setObjectName(QStringLiteral("chordMemberWarning"));
    m_warning->setText(qs(kChordMemberWarning));
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignCenter);
    m_warning->setStyleSheet(QStringLiteral("color: red;"));
    place(m_warning, QRectF(2, 198, 126, 26), 10);
    m_warning->hide();
    // place only records the boxes; this call gives every label its first geometry and font.
    applyScale();
    restyle();
}

void ChordMemberControls::place(QWidget* label, QRectF box, double textPixels) {
    m_placements.push_back({label, box, textPixels});
}

void ChordMemberControls::applyScale() {
    for (const Placement& placement : m_placements) {
        placement.label->setGeometry(m_scale.toScreen(placement.box));
        QFont font = placement.label->font();
        // The text size never drops below 1 pixel, whatever the scale makes of it.
        font.setPixelSize(std::max(1, m_scale.pixels(placement.textPixels)));
        placement.label->setFont(font);
    }
}

void ChordMemberControls::sync(const ChordMemberPanel& panel, bool openerVisible) {
    // Only the address is kept: restyle reads the panel later on hover changes, so the panel must
    // stay alive until the next sync.
    m_panel = &panel;
    m_opener->setText(qs(panel.openerCaption()));
    m_opener->setToolTip(qs(panel.openerTip()));
    m_opener->setVisible(openerVisible);
    // raise keeps the opener above its siblings on the strip.
    m_opener->raise();
    m_names[0]->setText(qs(panel.chordCaption()));
    m_names[1]->setText(qs(panel.chordName()));
    m_warning->setVisible(panel.warningVisible());
    restyle();
}

void ChordMemberControls::clearHover(bool opener, bool selectors) {
    // A restyle runs only when a hover was actually on, since style sheets are costly to parse.
    bool changed = (opener && m_openerHover) || (selectors && m_selectorHover);
    if (opener) {
        m_openerHover = false;
    }
    if (selectors) {
        m_selectorHover.reset();
    }
    if (changed) {
        restyle();
    }
}

void ChordMemberControls::restyle() {
    // Before the first sync a default-constructed panel supplies the colours.
    ChordMemberPanel idle;
    const ChordMemberPanel& panel = m_panel != nullptr ? *m_panel : idle;
    setStyle(m_opener,
             QStringLiteral("color: %1; %2")
                 .arg(toQColor(panel.openerColour(m_openerHover)).name(),
                      m_openerHover ? QStringLiteral("text-decoration: underline;") : QString()));
    for (int i = 0; i < 5; ++i) {
        Colour colour = panel.selectorColour(static_cast<VoiceSelector>(i), m_selectorHover);
        setStyle(m_selectors[i],
                 background(colour) + QStringLiteral(" border: 1px solid #808080;"));
    }
}

} // namespace velsora
