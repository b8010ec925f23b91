/*
 * Paints a fixed drawing of a duckling in a 48 × 40 design box, scaled by the score's zoom, and
 * reports presses on it. It is created hidden, and its owner sizes, moves and shows it.
 */
#include "duckling_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "editor/ui/score_scale.h"

namespace velsora {

namespace {

const QColor kDown(255, 214, 10);
const QColor kWing(235, 180, 0);
const QColor kBeak(255, 128, 0);
const QColor kOutline(150, 100, 0);

} // namespace

DucklingWidget::DucklingWidget(QWidget* surface, const ScoreScale& scale)
    : QWidget(surface), m_scale(scale) {
    setObjectName("duckling");
    // The initial size follows the current zoom; syncSize must be called again after the zoom
    // changes.
    syncSize();
    setCursor(Qt::PointingHandCursor);
    // The widget stays hidden until its owner shows it.
    hide();
}

void DucklingWidget::syncSize() {
    setFixedSize(m_scale.pixels(kWidth), m_scale.pixels(kHeight));
}

void DucklingWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white ground is filled before scaling, so it covers the whole widget.
    painter.fillRect(rect(), Qt::white);
    // After scaling, all coordinates below are in design units within 48 × 40.
    painter.scale(m_scale.factor(), m_scale.factor());
    painter.setPen(QPen(kOutline, 1));

    // Feet first, so that the body covers their tops.
    painter.setBrush(kBeak);
    painter.drawPolygon(QPolygonF({{18, 33}, {14, 38}, {23, 38}}));
    painter.drawPolygon(QPolygonF({{28, 33}, {25, 38}, {33, 38}}));

    // The body with its tail raised to the right.
    QPainterPath body;
    body.moveTo(10, 22);
    body.cubicTo(10, 36, 36, 38, 42, 26);
    body.lineTo(46, 15);
    body.cubicTo(40, 20, 34, 18, 26, 18);
    body.cubicTo(18, 18, 10, 16, 10, 22);
    painter.setBrush(kDown);
    painter.drawPath(body);

    painter.setBrush(kWing);
    painter.drawEllipse(QRectF(22, 22, 14, 8));

    // The head and the beak pointing left.
    painter.setBrush(kDown);
    painter.drawEllipse(QRectF(7, 3, 17, 17));
    painter.setBrush(kBeak);
    painter.drawPolygon(QPolygonF({{9, 11}, {1, 13}, {9, 15}}));

    // The eye is drawn without an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(12, 8, 3, 3));
}

void DucklingWidget::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from reaching the surface underneath.
    event->accept();
    emit clicked();
}

} // namespace velsora
