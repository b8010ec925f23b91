#pragma once

#include <QLabel>

namespace velsora {

// A label that reports the pointer entering and leaving it and a left click.
class HoverLabel : public QLabel {
    Q_OBJECT
public:
    explicit HoverLabel(QWidget* parent = nullptr);

signals:
    void hoverChanged(bool inside);
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace velsora
