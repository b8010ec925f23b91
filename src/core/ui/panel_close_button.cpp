#include "panel_close_button.h"

#include <QToolButton>

namespace velsora {

QToolButton* makePanelCloseButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName("closeButton");
    button->setText("x");
    button->setToolTip("閉じる");
    button->setAutoRaise(true);
    return button;
}

} // namespace velsora
