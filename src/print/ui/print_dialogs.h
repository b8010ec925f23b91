#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace velsora {

// The printer's dialogs. Windows get them by reference so that tests can print to a file
// without a dialog.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The print dialog: false when the user cancels it.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // The print preview, which draws its sheets through paint and can print them.
    virtual void previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

// Qt's print dialog and print preview dialog, owned by the given window.
class QtPrintDialogs : public PrintDialogs {
public:
    explicit QtPrintDialogs(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    bool choosePrinter(QPrinter& printer) override;
    void previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

private:
    QWidget* m_owner;
};

} // namespace velsora
