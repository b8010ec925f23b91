#pragma once

#include <QWidget>

namespace velsora {

class ScoreScale;

// A small yellow duckling on a white ground, facing and walking to the left across
// score surface 0 during the congratulation. A click on it is reported.
class DucklingWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 48;
    static constexpr int kHeight = 40;

    DucklingWidget(QWidget* surface, const ScoreScale& scale);

    // Takes its size from the score's zoom.
    void syncSize();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ScoreScale& m_scale;
};

} // namespace velsora
