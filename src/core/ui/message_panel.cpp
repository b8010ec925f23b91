/*
 * Implements the slide-in message panel. showPanel sets the text and tag and asks SlidePanels to
 * slide the panel in, passing unload as the callback. Every close goes through
 * SlidePanels::closePanel, which slides the panel out and then calls unload. For the chord tip,
 * unload stores the box's state in settings.hideChordBoxTip. Clicks on the frame or the label
 * close the panel, and so does a click on the box once it is ticked.
 */
#include "message_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/settings.h"
#include "message_presenter.h"
#include "panel_close_button.h"
#include "slide_panels.h"

namespace velsora {

MessagePanel::MessagePanel(QWidget* area, SlidePanels& panels, Settings& settings,
                           MessagePresenter& presenter)
    : QFrame(area), m_panels(panels), m_settings(settings), m_presenter(presenter) {
    setObjectName("messagePanel");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // Without autoFillBackground, the palette's light yellow Window colour would not be painted
    // behind the panel.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(background);
    // The height of 200 only holds until slideIn gives the panel the score window's height.
    resize(kWidthPixels, 200);

    m_closeButton = makePanelCloseButton(this);
    connect(m_closeButton, &QToolButton::clicked, this, [this] { closeByUser(); });

    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName("text");
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The filter makes a click on the label close the panel; the label would otherwise receive the
    // click itself.
    m_textLabel->installEventFilter(this);

    m_dontShowAgainBox = new QCheckBox("今後このﾒｯｾｰｼﾞを表示しない", this);
    m_dontShowAgainBox->setObjectName("dontShowAgain");
    m_dontShowAgainBox->hide();
    m_dontShowAgainBox->installEventFilter(this);
    // The panel only informs: its box is ticked with the mouse and the keys stay with the score.
    m_dontShowAgainBox->setFocusPolicy(Qt::NoFocus);

    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addLayout(top);
    layout->addWidget(m_textLabel, 1);
    layout->addWidget(m_dontShowAgainBox);
    hide();
}

QString MessagePanel::text() const {
    return m_textLabel->text();
}

void MessagePanel::showPanel(const QString& text, const QString& tag) {
    m_textLabel->setText(text);
    m_tag = tag;
    if (m_open) {
        // A panel already open keeps its box state and its place; only the text and the box's
        // visibility follow the new tag.
        m_dontShowAgainBox->setVisible(m_tag == kChordTag);
        return;
    }
    // A fresh opening always starts with the box unticked.
    m_dontShowAgainBox->setChecked(false);
    m_dontShowAgainBox->setVisible(m_tag == kChordTag);
    if (m_panels.openPanel() != SlidePanels::Panel::None) {
        if (m_panels.congratulationRunning()) {
            m_presenter.beep();
            // unload here hides the panel and clears m_open. Since m_open was already false, the
            // setting is left untouched.
            unload();
            return;
        }
        // Closing the other panel runs that panel's own unload callback before this one slides in.
        m_panels.closePanel();
    }
    m_open = true;
    setEnabled(true);
    m_panels.slideIn(this, SlidePanels::Panel::Message, [this] { unload(); });
}

void MessagePanel::closeByUser() {
    // Without this guard, a click on this closed panel would close whichever other panel is open.
    if (m_open) {
        m_panels.closePanel();
    }
}

void MessagePanel::unload() {
    if (m_tag == kChordTag && m_open) {
        // The setting is written only when the chord tip was actually on screen.
        m_settings.hideChordBoxTip = m_dontShowAgainBox->isChecked();
    }
    m_open = false;
    hide();
}

void MessagePanel::mousePressEvent(QMouseEvent* event) {
    closeByUser();
    // The event is accepted so the click does not also reach the parent widgets.
    event->accept();
}

bool MessagePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_textLabel) {
            closeByUser();
            return true;
        }
        // A click into the panel closes it unless it offers the box and the box is not ticked:
        // that click ticks the box.
        if (watched == m_dontShowAgainBox && m_dontShowAgainBox->isChecked()) {
            closeByUser();
            return true;
        }
    }
    // A click on an unticked box falls through here and ticks the box instead of closing the
    // panel.
    return QFrame::eventFilter(watched, event);
}

} // namespace velsora
