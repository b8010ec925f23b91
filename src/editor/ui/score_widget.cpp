#include "score_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "editor/score_model.h"
#include "score_painter.h"

namespace velsora {

ScoreWidget::ScoreWidget(const ScoreModel& model, int surface, QWidget* parent)
    : QWidget(parent), m_model(model), m_surface(surface) {
    setObjectName(QStringLiteral("scoreSurface%1").arg(surface));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(surface == 0 ? Qt::StrongFocus : Qt::NoFocus);
    syncSize();
}

void ScoreWidget::syncSize() {
    int width = static_cast<int>(std::ceil(m_model.score().surface(m_surface).width));
    if (size() != QSize(width, kSurfaceHeight)) {
        resize(width, kSurfaceHeight);
    }
}

void ScoreWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.translate(-m_shift, 0);
    paintSurface(p, m_model, m_surface);
}

void ScoreWidget::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(toSurface(event->position()), event->buttons(), event->modifiers());
}

void ScoreWidget::mousePressEvent(QMouseEvent* event) {
    emit pointerPressed(toSurface(event->position()), event->button(), event->modifiers());
}

void ScoreWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit pointerReleased(toSurface(event->position()), event->button(), event->modifiers());
}

void ScoreWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    emit pointerDoubleClicked(toSurface(event->position()), event->button(), event->modifiers());
}

void ScoreWidget::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    emit keyPressed(event);
    if (!event->isAccepted()) {
        QWidget::keyPressEvent(event);
    }
}

} // namespace velsora
