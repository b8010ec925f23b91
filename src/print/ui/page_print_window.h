#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QTimer>
#include <QWidget>

class QPrinter;
class QPushButton;
class QWebEngineView;

namespace velsora {

class PrintDialogs;

// The page-print window: shows the page of one browser frame in its own web
// view and prints it through the print dialog, or shows it in the print preview. Each print
// command opens a new window; it deletes itself when closed.
class PagePrintWindow : public QWidget {
    Q_OBJECT
public:
    PagePrintWindow(PrintDialogs& dialogs, QWidget* owner);
    ~PagePrintWindow() override;

    // The address loaded and printed; also the first caption.
    void setStartingAddress(const std::string& address);
    const std::string& startingAddress() const { return m_startingAddress; }
    // Shows the window and loads the starting address (nothing when it is empty).
    void load();

    // The print button: loads the page again, then asks for the printer and prints it.
    void print();
    // The print preview of the page, from which it can be printed as well.
    void preview();

    QWebEngineView* view() const { return m_view; }
    QPushButton* printButton() const { return m_printButton; }
    bool isBusy() const { return m_busy; }

signals:
    // A print job ended: true when the page went to the printer or file.
    void printed(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTitle();
    void afterLoad(const std::function<void()>& then);
    void printTo(QPrinter& printer);

    PrintDialogs& m_dialogs;
    QPushButton* m_printButton;
    QPushButton* m_previewButton;
    QPushButton* m_closeButton;
    QWebEngineView* m_view;
    QTimer m_busyWatch;
    std::string m_startingAddress;
    std::unique_ptr<QPrinter> m_printer;
    bool m_busy = false;
};

} // namespace velsora
