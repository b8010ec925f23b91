/*
 * Draws the product emblem in code and builds the frameless splash window that shows it.
 * ProductPicture paints a blue vertical gradient, two five-line staves joined by a line at the
 * left, and the name in the lower third. Every size is taken from the widget's current size, so
 * the emblem scales with its layout. SplashWindow places the picture across both columns of a
 * grid, with product name, version, maker and two empty information labels below it. It then sizes
 * itself and centres itself on its screen.
 */
#include "splash_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "shell/version_text.h"

namespace velsora {

ProductPicture::ProductPicture(QWidget* parent) : QWidget(parent) {}

void ProductPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from the top edge to the bottom edge.
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(24, 52, 96));
    background.setColorAt(1, QColor(60, 110, 170));
    painter.fillRect(rect(), background);

    // Two five-line staves joined at the left, as on the score.
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
    const int left = width() / 8;
    const int right = width() - width() / 8;
    // Line spacing is at least 3 pixels; at the minimum height of 220 it is 220 / 40 = 5.
    const int step = std::max(3, height() / 40);
    for (int staff = 0; staff < 2; ++staff) {
        // The second staff starts 7 steps below the first: its five lines span 4 steps, which
        // leaves a gap of 3.
        const int top = height() / 4 + staff * 7 * step;
        for (int line = 0; line < 5; ++line) {
            painter.drawLine(left, top + line * step, right, top + line * step);
        }
    }
    // The joining line runs 11 steps, 7 + 4, to the bottom line of the second staff.
    painter.drawLine(left, height() / 4, left, height() / 4 + 11 * step);

    QFont title = font();
    // At least 10 points; at 220 pixels high this gives about 24.4.
    title.setPointSizeF(std::max(10.0, height() / 9.0));
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, height() * 2 / 3, width(), height() / 3), Qt::AlignCenter, "Velsora");
}

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("splashWindow");
    auto* picture = new ProductPicture(this);
    picture->setMinimumSize(440, 220);

    m_versionLabel = new QLabel(QString::fromStdString(versionText(programVersion())), this);
    m_versionLabel->setObjectName("version");
    auto* product = new QLabel("四声体和声 学習システム", this);
    product->setObjectName("productName");
    auto* maker = new QLabel("Velsora Project", this);
    maker->setObjectName("maker");
    auto* information1 = new QLabel(this);
    // Both information labels share one object name and start empty.
    information1->setObjectName("lblinfomation");
    auto* information2 = new QLabel(this);
    information2->setObjectName("lblinfomation");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(picture, 0, 0, 1, 2);
    layout->addWidget(product, 1, 0);
    layout->addWidget(m_versionLabel, 1, 1, Qt::AlignRight);
    layout->addWidget(maker, 2, 0);
    layout->addWidget(information1, 3, 0);
    layout->addWidget(information2, 3, 1);
    for (QLabel* label : {product, maker, m_versionLabel}) {
        label->setContentsMargins(12, 0, 12, 0);
    }
    // The window is sized first so that rect() holds its final size when it is centred; without a
    // screen it keeps its default place.
    adjustSize();
    if (QScreen* screen = this->screen()) {
        move(screen->geometry().center() - rect().center());
    }
}

} // namespace velsora
