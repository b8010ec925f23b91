#pragma once

#include <QWidget>

#include "editor/play_bar.h"

namespace velsora {

class ScoreScale;

// The play bar line of one score, drawn on its surface. The widget only covers the
// line's bounding box and lets the pointer through.
class PlayBarLineWidget : public QWidget {
    Q_OBJECT
public:
    PlayBarLineWidget(QWidget* surface, const ScoreScale& scale);

    void setLine(const PlayBarLine& line);
    const PlayBarLine& line() const { return m_line; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ScoreScale& m_scale;
    PlayBarLine m_line;
};

// The handle above the play bar line, centred on the line's x. Dragging it moves the
// play position; the pointer is reported in surface pixels.
class PlayBarHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 15;

    PlayBarHandle(QWidget* surface, const ScoreScale& scale);

    // Centres the handle on x (surface pixels), just above the line, at the score's zoom.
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
    const ScoreScale& m_scale;
    bool m_dragging = false;
};

} // namespace velsora
