/*
 * Runs Qt's print and print preview dialogs modally over the owner window and reports whether the
 * user accepted the print dialog.
 */
#include "print_dialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace velsora {

bool QtPrintDialogs::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, m_owner);
    // The page is printed whole: no selection and no page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, m_owner);
    // Capturing paint by reference holds because exec returns before this function does. The
    // preview calls paint each time it needs its sheets drawn.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

} // namespace velsora
