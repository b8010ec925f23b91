#pragma once

#include <QWidget>

#include "editor/play_bar.h"

namespace velsora {

// The play bar line of one score, drawn on its surface. The widget only covers the
// line's bounding box and lets the pointer through.
class PlayBarLineWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlayBarLineWidget(QWidget* surface);

    void setLine(const PlayBarLine& line);
    const PlayBarLine& line() const { return m_line; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlayBarLine m_line;
};

// The handle above the play bar line, centred on the line's x. Dragging it moves the
// play position; the pointer is reported in surface pixels.
class PlayBarHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 15;

    explicit PlayBarHandle(QWidget* surface);

    // Centres the handle on x, just above the line.
    void centreOn(double x);

signals:
    void pressed(bool rightButton);
    void dragged(double x);
    void released(double x, bool rightButton);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double surfaceX(const QMouseEvent* event) const;
    bool m_dragging = false;
};

} // namespace velsora
