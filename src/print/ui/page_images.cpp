/*
 * Renders a page for preview onto a white RGB32 image the size of the layout's drawing surface,
 * with each side rounded to whole pixels, painted by drawPage through an antialiased
 * QtPagePainter.
 */
#include "page_images.h"

#include <QPainter>

#include <cmath>

#include "qt_page_painter.h"

namespace velsora {

QImage renderPageImage(const PageContent& content, const PageLayout& layout) {
    // The surface's inner size in whole pixels.
    QImage image(static_cast<int>(std::lround(layout.surfaceWidth)),
                 static_cast<int>(std::lround(layout.surfaceHeight)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QtPagePainter pagePainter(painter, PageTarget::preview());
    drawPage(pagePainter, content, layout, PageTarget::preview());
    return image;
}

} // namespace velsora
