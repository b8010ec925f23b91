// Renders the application icon at one size: velsora-icon SVG SIZE OUTPUT.png
#include <iostream>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: velsora-icon SVG SIZE OUTPUT.png\n";
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    // A size that is not a number reads as 0 and fails the range check below.
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    if (!renderer.isValid() || size < 8 || size > 1024) {
        std::cerr << "velsora-icon: cannot render " << argv[1] << " at size " << argv[2] << "\n";
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image memory starts uninitialized, so it is cleared to transparent before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no target rectangle the SVG is scaled to fill the whole image.
    renderer.render(&painter);
    // Painting is finished before the image is saved.
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "velsora-icon: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
