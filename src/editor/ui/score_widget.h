#pragma once

#include <QPointF>
#include <QWidget>

namespace velsora {

class ScoreModel;

// One score surface (0, 1 or 2): paints the model's furniture and glyph labels of that
// surface and reports pointer and key events in surface pixels. The window decides what they do.
class ScoreWidget : public QWidget {
    Q_OBJECT
public:
    ScoreWidget(const ScoreModel& model, int surface, QWidget* parent = nullptr);

    int surface() const { return m_surface; }
    // Shifts the painting to the left, for the chord-member panel whose notes stand further
    // right than its narrow surface would show.
    void setPaintShift(double pixels) { m_shift = pixels; }
    // Surface pixels of a point of the widget.
    QPointF toSurface(QPointF widgetPoint) const { return widgetPoint + QPointF(m_shift, 0); }
    // Takes the surface's width from the model.
    void syncSize();

signals:
    void pointerMoved(QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void pointerPressed(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void pointerReleased(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void pointerDoubleClicked(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    // Connected directly: the receiver may accept the event.
    void keyPressed(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const ScoreModel& m_model;
    int m_surface;
    double m_shift = 0;
};

} // namespace velsora
