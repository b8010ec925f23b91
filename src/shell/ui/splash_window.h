#pragma once

#include <QWidget>

class QLabel;

namespace velsora {

// The product picture of the splash window and the about box: a drawn emblem (two staves and the
// name), so that no image file is needed.
class ProductPicture : public QWidget {
    Q_OBJECT
public:
    explicit ProductPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The splash window, shown while start-up loads the data files.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();

    QLabel* versionLabel() const { return m_versionLabel; }

private:
    QLabel* m_versionLabel;
};

} // namespace velsora
