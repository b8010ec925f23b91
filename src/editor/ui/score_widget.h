#pragma once

#include <functional>

#include <QPointF>
#include <QString>
#include <QWidget>

namespace velsora {

class ScoreModel;
class ScoreScale;

// One score surface (0, 1 or 2): paints the model's furniture and glyph labels of that surface
// at the window's zoom and reports pointer and key events in surface pixels. The window decides
// what they do.
class ScoreWidget : public QWidget {
    Q_OBJECT
public:
    ScoreWidget(const ScoreModel& model, const ScoreScale& scale, int surface,
                QWidget* parent = nullptr);

    int surface() const { return m_surface; }
    const ScoreScale& scale() const { return m_scale; }
    // Shifts the painting to the left, for the chord-member panel whose notes stand further
    // right than its narrow surface would show.
    void setPaintShift(double pixels) { m_shift = pixels; }
    // Surface pixels of a point of the widget.
    QPointF toSurface(QPointF widgetPoint) const;
    // The widget point of a point in surface pixels.
    QPointF toWidget(QPointF surfacePoint) const;
    // Takes the surface's width from the model and its size from the zoom.
    void syncSize();

    // The words a tool tip shows for a point of the surface (surface pixels); empty for none.
    using TipSource = std::function<QString(QPointF surfacePoint)>;
    void setTipSource(TipSource source) { m_tipSource = std::move(source); }
    // The tool tip for a point of the widget, mapped to the surface as every pointer event is.
    QString tipAt(QPointF widgetPoint) const;

signals:
    void pointerMoved(QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    void pointerPressed(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void pointerReleased(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void pointerDoubleClicked(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    // Connected directly: the receiver may accept the event.
    void keyPressed(QKeyEvent* event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const ScoreModel& m_model;
    const ScoreScale& m_scale;
    int m_surface;
    double m_shift = 0;
    TipSource m_tipSource;
};

} // namespace velsora
