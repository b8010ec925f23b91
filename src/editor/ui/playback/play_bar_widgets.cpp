/*
 * Provides two overlays for a score surface: a red line widget and a triangular handle. The line
 * widget takes a line in model coordinates and resizes itself to just enclose it, ignoring the
 * mouse and painting no background. The handle sits centred on a model x with its tip at the play
 * bar's top. It reports a press, each drag position as a model x, and the release, each with
 * whether the right button was used.
 */
#include "play_bar_widgets.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "editor/ui/score_scale.h"

namespace velsora {

namespace {

const QColor kLineColour(200, 0, 0);
const QColor kHandleColour(220, 30, 30);

} // namespace

PlayBarLineWidget::PlayBarLineWidget(QWidget* surface, const ScoreScale& scale)
    : QWidget(surface), m_scale(scale) {
    setObjectName("playBarLine");
    // Mouse events pass through the line to the surface beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the line is painted, so the surface shows around it.
    setAttribute(Qt::WA_NoSystemBackground);
    // The widget starts as an upright bar at model x 80.
    setLine(uprightPlayBar(80));
}

void PlayBarLineWidget::setLine(const PlayBarLine& line) {
    m_line = line;
    const QPointF a = m_scale.toScreen(QPointF(line.x1, line.y1));
    const QPointF b = m_scale.toScreen(QPointF(line.x2, line.y2));
    // Room for the pen's width and round caps around the line's ends.
    const int margin = static_cast<int>(std::ceil(m_scale.toScreen(1))) + 1;
    const int left = static_cast<int>(std::floor(std::min(a.x(), b.x()))) - margin;
    const int top = static_cast<int>(std::floor(std::min(a.y(), b.y()))) - margin;
    const int right = static_cast<int>(std::ceil(std::max(a.x(), b.x()))) + margin + 1;
    const int bottom = static_cast<int>(std::ceil(std::max(a.y(), b.y()))) + margin + 1;
    setGeometry(left, top, right - left, bottom - top);
    update();
}

void PlayBarLineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kLineColour, m_scale.toScreen(2), Qt::SolidLine, Qt::RoundCap));
    // The line is stored in surface coordinates; subtracting the widget's position turns them into
    // local ones.
    const QPointF origin = pos();
    painter.drawLine(m_scale.toScreen(QPointF(m_line.x1, m_line.y1)) - origin,
                     m_scale.toScreen(QPointF(m_line.x2, m_line.y2)) - origin);
}

PlayBarHandle::PlayBarHandle(QWidget* surface, const ScoreScale& scale)
    : QWidget(surface), m_scale(scale) {
    setObjectName("playBarHandle");
    setCursor(Qt::SizeHorCursor);
    centreOn(80);
}

void PlayBarHandle::centreOn(double x) {
    const int size = m_scale.pixels(kSize);
    setFixedSize(size, size);
    // The handle is centred on x, and its bottom edge sits on kPlayBarTop.
    move(m_scale.pixels(x - kSize / 2.0), m_scale.pixels(kPlayBarTop - kSize));
}

void PlayBarHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(m_scale.factor(), m_scale.factor());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kHandleColour);
    // The triangle points down to its apex at the bottom middle, 1 design unit in from each edge.
    painter.drawPolygon(QPolygonF({{1, 1}, {kSize - 1.0, 1}, {kSize / 2.0, kSize - 1.0}}));
}

double PlayBarHandle::surfaceX(const QMouseEvent* event) const {
    // The event position is relative to the handle; adding x() gives surface pixels, which are
    // then converted to a model x.
    return m_scale.toModel(x() + event->position().x());
}

void PlayBarHandle::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_dragging = true;
    // Each signal carries whether the right button is involved.
    emit pressed(event->button() == Qt::RightButton);
}

void PlayBarHandle::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Moves are reported only after a press on this handle.
    if (m_dragging) {
        emit dragged(surfaceX(event));
    }
}

void PlayBarHandle::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_dragging) {
        m_dragging = false;
        // The release ends the drag and reports the final x once.
        emit released(surfaceX(event), event->button() == Qt::RightButton);
    }
}

} // namespace velsora
