#pragma once

#include <QByteArray>
#include <QPageLayout>

#include "core/result.h"
#include "print/page_drawing.h"

class QPagedPaintDevice;

namespace velsora {

// Device pixels of a sheet a page is fitted into.
struct SheetArea {
    double width = 0;
    double height = 0;
    double dotsPerInch = 96;
};

// How the page goes onto sheets: the printer's grid scaled by `shrink` (at most 1) so that the
// page's width fits, and the systems that go on each sheet.
struct SheetFit {
    double shrink = 1;
    int systemsPerSheet = 1;
    int sheetCount = 1;
};

// Printing puts every system on one sheet, shrinking the page to fit both ways; a document
// flows the systems over as many sheets as they need.
SheetFit fitOnSheets(const PageLayout& layout, const SheetArea& sheet, bool oneSheet);

// Draws the page on the device's sheets with the printer's scale and lift (texts raised as on
// paper), starting a new sheet where the fit says so.
void drawOnSheets(QPagedPaintDevice& device, const PageContent& content, const PageLayout& layout,
                  bool oneSheet);

// The page as a PDF document of vector pages in the given paper size and orientation.
[[nodiscard]] Result<QByteArray> pdfDocument(const PageContent& content, const PageLayout& layout,
                                             QPageSize::PageSizeId paper,
                                             QPageLayout::Orientation orientation);

} // namespace velsora
