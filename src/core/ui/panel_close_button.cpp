#include "panel_close_button.h"

#include <QToolButton>

namespace velsora {

QToolButton* makePanelCloseButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName("closeButton");
    button->setText("x");
    button->setToolTip("閉じる");
    button->setAutoRaise(true);
    // A click closes the panel; the keyboard stays with the score.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace velsora
