/*
 * A QLabel with a pointing-hand cursor that emits hoverChanged when the pointer enters and leaves,
 * and emits clicked on a left-button press, which is accepted and not passed on to QLabel.
 */
#include "hover_label.h"

#include <QMouseEvent>

namespace velsora {

HoverLabel::HoverLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void HoverLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit hoverChanged(true);
}

void HoverLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit hoverChanged(false);
}

void HoverLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

} // namespace velsora
