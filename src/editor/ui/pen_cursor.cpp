#include "pen_cursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velsora {

QCursor penCursor() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A pencil lying from the upper right down to its tip at the lower left.
    p.translate(2, 30);
    p.rotate(-45);
    QPainterPath body;
    body.addRect(QRectF(7, -3, 22, 6));
    p.fillPath(body, QColor(242, 193, 61));
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(body);
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(7, -3);
    point.lineTo(7, 3);
    point.closeSubpath();
    p.fillPath(point, QColor(243, 220, 179));
    p.drawPath(point);
    p.fillRect(QRectF(0, -0.8, 2.5, 1.6), Qt::black);
    p.end();
    return QCursor(pixmap, 1, 30);
}

} // namespace velsora
