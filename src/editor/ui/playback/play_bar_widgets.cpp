#include "play_bar_widgets.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace velsora {

namespace {

const QColor kLineColour(200, 0, 0);
const QColor kHandleColour(220, 30, 30);

} // namespace

PlayBarLineWidget::PlayBarLineWidget(QWidget* surface) : QWidget(surface) {
    setObjectName("playBarLine");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setLine(uprightPlayBar(80));
}

void PlayBarLineWidget::setLine(const PlayBarLine& line) {
    m_line = line;
    const int left = static_cast<int>(std::floor(std::min(line.x1, line.x2))) - 1;
    const int top = static_cast<int>(std::floor(std::min(line.y1, line.y2))) - 1;
    const int right = static_cast<int>(std::ceil(std::max(line.x1, line.x2))) + 2;
    const int bottom = static_cast<int>(std::ceil(std::max(line.y1, line.y2))) + 2;
    setGeometry(left, top, right - left, bottom - top);
    update();
}

void PlayBarLineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kLineColour, 2, Qt::SolidLine, Qt::RoundCap));
    const QPointF origin = pos();
    painter.drawLine(QPointF(m_line.x1, m_line.y1) - origin,
                     QPointF(m_line.x2, m_line.y2) - origin);
}

PlayBarHandle::PlayBarHandle(QWidget* surface) : QWidget(surface) {
    setObjectName("playBarHandle");
    setFixedSize(kSize, kSize);
    setCursor(Qt::SizeHorCursor);
    centreOn(80);
}

void PlayBarHandle::centreOn(double x) {
    move(static_cast<int>(std::lround(x - kSize / 2.0)), static_cast<int>(kPlayBarTop) - kSize);
}

void PlayBarHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kHandleColour);
    painter.drawPolygon(QPolygonF({{1, 1}, {kSize - 1.0, 1}, {kSize / 2.0, kSize - 1.0}}));
}

double PlayBarHandle::surfaceX(const QMouseEvent* event) const {
    return x() + event->position().x();
}

void PlayBarHandle::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_dragging = true;
    emit pressed(event->button() == Qt::RightButton);
}

void PlayBarHandle::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (m_dragging) {
        emit dragged(surfaceX(event));
    }
}

void PlayBarHandle::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_dragging) {
        m_dragging = false;
        emit released(surfaceX(event), event->button() == Qt::RightButton);
    }
}

} // namespace velsora
