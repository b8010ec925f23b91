/*
 * Shows one surface of the score model at the shared zoom and turns Qt input into signals in
 * surface pixels. toSurface undoes the transform that paintEvent sets up: divide by the zoom, then
 * add the paint shift. Model and scale are held by reference, and the widget's size follows them
 * only when syncSize is called.
 */
#include "score_widget.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

#include "editor/score_model.h"
#include "score_painter.h"
#include "score_scale.h"

namespace velsora {

ScoreWidget::ScoreWidget(const ScoreModel& model, const ScoreScale& scale, int surface,
                         QWidget* parent)
    : QWidget(parent), m_model(model), m_scale(scale), m_surface(surface) {
    setObjectName(QStringLiteral("scoreSurface%1").arg(surface));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(surface == 0 ? Qt::StrongFocus : Qt::NoFocus);
    syncSize();
}

// At factor 2 and shift 30, widget point (100, 40) becomes surface point (80, 20).
QPointF ScoreWidget::toSurface(QPointF widgetPoint) const {
    return m_scale.toModel(widgetPoint) + QPointF(m_shift, 0);
}

QPointF ScoreWidget::toWidget(QPointF surfacePoint) const {
    return m_scale.toScreen(surfacePoint - QPointF(m_shift, 0));
}

void ScoreWidget::syncSize() {
    // Rounded up so no fraction of the surface is cut off: width 401 at zoom 1.5 gives 601.5, so
    // 602 pixels.
    const QSize size(
        static_cast<int>(std::ceil(m_scale.toScreen(m_model.score().surface(m_surface).width))),
        static_cast<int>(std::ceil(m_scale.toScreen(kSurfaceHeight))));
    if (this->size() != size) {
        resize(size);
    }
}

QString ScoreWidget::tipAt(QPointF widgetPoint) const {
    return m_tipSource ? m_tipSource(toSurface(widgetPoint)) : QString();
}

// An empty tip hides any tip already shown and ignores the event, yet the event still counts as
// handled.
bool ScoreWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = tipAt(help->pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
}

void ScoreWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The score is drawn as vectors at the zoom, never as a magnified picture, so that it stays
    // sharp at every size and on screens of any pixel density.
    p.scale(m_scale.factor(), m_scale.factor());
    // Scaled first, so the shift is in model pixels: surface x equal to m_shift lands at widget x
    // 0.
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
    // Ignored first, so the base handler runs unless a receiver of keyPressed accepts it; this
    // only works because the receiver runs before the check.
    event->ignore();
    emit keyPressed(event);
    if (!event->isAccepted()) {
        QWidget::keyPressEvent(event);
    }
}

} // namespace velsora
