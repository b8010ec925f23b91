#pragma once

#include <QImage>

#include "print/page_drawing.h"
#include "print/two_colour_bitmap.h"

namespace velsora {

// The page drawn at preview scale on a white image of the drawing surface's size.
QImage renderPageImage(const PageContent& content, const PageLayout& layout);

// The pixels of an image as the bitmap conversion reads them.
class ImagePixels : public PixelSource {
public:
    explicit ImagePixels(const QImage& image) : m_image(image) {}
    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    std::uint32_t rgb(int x, int y) const override { return m_image.pixel(x, y) & 0xFFFFFFu; }

private:
    const QImage& m_image;
};

} // namespace velsora
