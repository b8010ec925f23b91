#include "message_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/settings.h"
#include "message_presenter.h"
#include "slide_panels.h"

namespace velsora {

MessagePanel::MessagePanel(QWidget* area, SlidePanels& panels, Settings& settings,
                           MessagePresenter& presenter)
    : QFrame(area), m_panels(panels), m_settings(settings), m_presenter(presenter) {
    setObjectName("dlgDialog");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(background);
    resize(kWidthPixels, 200);

    m_cmdClose = new QToolButton(this);
    m_cmdClose->setObjectName("cmdClose");
    m_cmdClose->setText("x");
    m_cmdClose->setToolTip("閉じる");
    m_cmdClose->setAutoRaise(true);
    connect(m_cmdClose, &QToolButton::clicked, this, [this] { closeByUser(); });

    m_lblDialog = new QLabel(this);
    m_lblDialog->setObjectName("lblDialog");
    m_lblDialog->setWordWrap(true);
    m_lblDialog->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDialog->installEventFilter(this);

    m_chkVisible = new QCheckBox("今後このﾒｯｾｰｼﾞを表示しない", this);
    m_chkVisible->setObjectName("chkVisible");
    m_chkVisible->hide();
    m_chkVisible->installEventFilter(this);

    // Holds the focus so that no control of the panel looks selected.
    m_dummy = new QPushButton(this);
    m_dummy->setObjectName("Dummy");
    m_dummy->setFixedSize(0, 0);
    m_dummy->setFlat(true);

    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addLayout(top);
    layout->addWidget(m_lblDialog, 1);
    layout->addWidget(m_chkVisible);
    layout->addWidget(m_dummy);
    hide();
}

QString MessagePanel::text() const {
    return m_lblDialog->text();
}

void MessagePanel::showPanel(const QString& text, const QString& tag) {
    m_lblDialog->setText(text);
    m_tag = tag;
    if (m_open) {
        m_chkVisible->setVisible(m_tag == kChordTag);
        return;
    }
    m_chkVisible->setChecked(false);
    m_chkVisible->setVisible(m_tag == kChordTag);
    if (m_panels.openPanel() != SlidePanels::Panel::None) {
        if (m_panels.congratulationRunning()) {
            m_presenter.beep();
            unload();
            return;
        }
        m_panels.closePanel();
    }
    m_open = true;
    setEnabled(true);
    m_panels.slideIn(this, SlidePanels::Panel::Message, [this] { unload(); });
}

void MessagePanel::closeByUser() {
    if (m_open) {
        m_panels.closePanel();
    }
}

void MessagePanel::unload() {
    if (m_tag == kChordTag && m_open) {
        m_settings.hideChordBoxTip = m_chkVisible->isChecked();
    }
    m_open = false;
    hide();
}

void MessagePanel::mousePressEvent(QMouseEvent* event) {
    closeByUser();
    event->accept();
}

bool MessagePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_lblDialog) {
            closeByUser();
            return true;
        }
        // A click into the panel closes it unless it offers the box and the box is not ticked:
        // that click ticks the box.
        if (watched == m_chkVisible && m_chkVisible->isChecked()) {
            closeByUser();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace velsora
