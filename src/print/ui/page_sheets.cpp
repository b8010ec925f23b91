/*
 * Fits a page layout onto printer sheets and draws it there, either with all systems on one sheet
 * or with whole systems flowed over several sheets. drawOnSheets reads the device's size and
 * resolution and asks fitOnSheets for the scale and the split. It then draws the full page once
 * per sheet, shifted and clipped to that sheet's systems. pdfDocument feeds the flowing case into
 * an in-memory PDF.
 */
#include "page_sheets.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

#include "qt_page_painter.h"

namespace velsora {

namespace {

// The page is drawn on the screen's 96 dpi grid, scaled up for paper.
constexpr double kScreenDpi = 96;
// Below the last system: its chord boxes (Top 225, 20 high) and a small margin.
constexpr double kSystemBottom = 250;
constexpr double kPdfMarginMillimetres = 15;
constexpr int kPdfResolution = 1200;

// Page pixels from the top of system k0 to the bottom of the last of n systems from it.
double bandHeight(int systems) {
    // The first system takes only its own depth; each further system adds one pitch, so two
    // systems need kSystemPitch + 250.
    return kSystemPitch * (systems - 1) + kSystemBottom;
}

} // namespace

SheetFit fitOnSheets(const PageLayout& layout, const SheetArea& sheet, bool oneSheet) {
    // An empty layout counts as one system, so band heights and the sheet count stay positive.
    const int systems = std::max(1, static_cast<int>(layout.systems.size()));
    // Device pixels per page pixel before shrinking.
    const double natural = sheet.dotsPerInch / kScreenDpi;
    SheetFit fit;
    // Only the width is fitted here, and shrink never goes above 1. For example, 1200 dpi gives
    // natural 12.5, and an 800-pixel surface on a 9000-dot sheet gives 9000 / 10000 = 0.9.
    fit.shrink = std::min(1.0, sheet.width / (layout.surfaceWidth * natural));
    if (oneSheet) {
        fit.shrink = std::min(fit.shrink, sheet.height / (bandHeight(systems) * natural));
        fit.systemsPerSheet = systems;
        fit.sheetCount = 1;
        return fit;
    }
    const double pageHeight = sheet.height / (natural * fit.shrink);
    fit.systemsPerSheet = 1;
    // Systems are added while one more still fits; a sheet whose height holds 3 systems but not 4
    // gets 3.
    while (fit.systemsPerSheet < systems && bandHeight(fit.systemsPerSheet + 1) <= pageHeight) {
        ++fit.systemsPerSheet;
    }
    // When even a single system is too tall, the scale shrinks further so that one system fills
    // the sheet's height.
    if (bandHeight(1) > pageHeight) {
        fit.shrink *= pageHeight / bandHeight(1);
    }
    // Ceiling division: 7 systems at 3 per sheet give (7 + 2) / 3 = 3 sheets.
    fit.sheetCount = (systems + fit.systemsPerSheet - 1) / fit.systemsPerSheet;
    return fit;
}

void drawOnSheets(QPagedPaintDevice& device, const PageContent& content, const PageLayout& layout,
                  bool oneSheet) {
    const SheetArea area{static_cast<double>(device.width()), static_cast<double>(device.height()),
                         static_cast<double>(device.logicalDpiY())};
    const SheetFit fit = fitOnSheets(layout, area, oneSheet);
    const PageTarget target = PageTarget::printerPage();
    // Device pixels per target unit.
    const double unit = area.dotsPerInch / (kScreenDpi * target.scale) * fit.shrink;

    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QtPagePainter pagePainter(painter, target);
    for (int sheet = 0; sheet < fit.sheetCount; ++sheet) {
        if (sheet > 0) {
            device.newPage();
        }
        const int first = sheet * fit.systemsPerSheet;
        const int count =
            std::min(fit.systemsPerSheet, static_cast<int>(layout.systems.size()) - first);
        // Sheet 1 at 3 systems per sheet starts at system 3. The page is lifted by three pitches
        // and clipped to the band of its count systems, and the last sheet may hold fewer.
        const double top = kSystemPitch * first;
        painter.save();
        painter.scale(unit, unit);
        painter.translate(0, -top * target.scale);
        painter.setClipRect(QRectF(0, top * target.scale, layout.surfaceWidth * target.scale,
                                   bandHeight(count) * target.scale));
        drawPage(pagePainter, content, layout, target);
        painter.restore();
    }
}

Result<QByteArray> pdfDocument(const PageContent& content, const PageLayout& layout,
                               QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return Error{"cannot prepare the PDF document"};
    }
    {
        // The writer ends the document when it goes out of scope, so the bytes are complete only
        // after this block.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(paper), orientation,
                                         QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres,
                                                   kPdfMarginMillimetres, kPdfMarginMillimetres),
                                         QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(content.header.exerciseId));
        writer.setCreator(QStringLiteral("Velsora"));
        drawOnSheets(writer, content, layout, false);
    }
    if (bytes.isEmpty()) {
        return Error{"the PDF document could not be written"};
    }
    return bytes;
}

} // namespace velsora
