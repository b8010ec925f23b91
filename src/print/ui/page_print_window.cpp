/*
 * Shows one web page in a window of its own and prints it or previews it through PrintDialogs.
 * load shows the window and starts the load. While a load runs, a 5 ms timer keeps a loading
 * caption up, and it puts the page's title back once the load ends. print loads the page again and
 * preview uses the view as it is; both hand the view a QPrinter. m_printer lives from the print
 * dialog until the engine reports printFinished.
 */
#include "page_print_window.h"

#include <QEventLoop>
#include <QIcon>
#include <QPrinter>
#include <QPushButton>
#include <QWebEngineView>

#include "print_dialogs.h"

namespace velsora {
namespace {

// The design in twips, shown at one pixel per 15 twips.
constexpr int px(int twips) {
    // Integer division truncates, so the window's 9015 by 6690 twips become 601 by 446 pixels.
    return twips / 15;
}
constexpr int kButtonTop = 120;
constexpr int kButtonWidth = 855;
constexpr int kButtonHeight = 615;
// The view starts below the buttons, after a gap of the same 120 twips as above them: 855 twips,
// which is 57 pixels.
constexpr int kViewTop = kButtonTop + kButtonHeight + 120;
constexpr int kBusyWatchMilliseconds = 5;

} // namespace

PagePrintWindow::PagePrintWindow(PrintDialogs& dialogs, QWidget* owner)
    : QWidget(owner, Qt::Window), m_dialogs(dialogs) {
    setObjectName("pagePrintWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(9015), px(6690));

    m_printButton = new QPushButton(QIcon::fromTheme("document-print"), "印刷(&P)", this);
    m_printButton->setObjectName("printButton");
    m_printButton->setGeometry(px(120), px(kButtonTop), px(kButtonWidth), px(kButtonHeight));
    m_closeButton = new QPushButton("閉じる(&C)", this);
    m_closeButton->setObjectName("closeButton");
    m_closeButton->setGeometry(px(1080), px(kButtonTop), px(kButtonWidth), px(kButtonHeight));
    // Beyond the print command, the page can be looked at as it will come out of the printer.
    m_previewButton = new QPushButton("ﾌﾟﾚﾋﾞｭｰ(&V)", this);
    m_previewButton->setObjectName("previewButton");
    m_previewButton->setGeometry(px(2040), px(kButtonTop), px(kButtonWidth), px(kButtonHeight));
    connect(m_printButton, &QPushButton::clicked, this, &PagePrintWindow::print);
    connect(m_previewButton, &QPushButton::clicked, this, &PagePrintWindow::preview);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_view = new QWebEngineView(this);
    m_view->setObjectName("pageView");
    m_view->move(0, px(kViewTop));
    connect(m_view, &QWebEngineView::loadStarted, this, [this] { m_busy = true; });
    connect(m_view, &QWebEngineView::loadFinished, this, [this] {
        m_busy = false;
        showTitle();
    });
    connect(m_view, &QWebEngineView::printFinished, this, [this](bool ok) {
        m_printer.reset();
        emit printed(ok);
    });

    m_busyWatch.setInterval(kBusyWatchMilliseconds);
    // Each tick rechecks the flag that the load signals set and clear. The first tick after the
    // load ends stops the timer and restores the page title.
    connect(&m_busyWatch, &QTimer::timeout, this, [this] {
        if (m_busy) {
            setWindowTitle("読み込み中...");
        } else {
            m_busyWatch.stop();
            showTitle();
        }
    });
}

PagePrintWindow::~PagePrintWindow() = default;

void PagePrintWindow::setStartingAddress(const std::string& address) {
    m_startingAddress = address;
    setWindowTitle(QString::fromStdString(address));
}

void PagePrintWindow::load() {
    show();
    // The window is laid out by hand, so the view is sized to the shown window before anything
    // loads.
    resizeEvent(nullptr);
    if (m_startingAddress.empty()) {
        return;
    }
    m_busy = true;
    m_busyWatch.start();
    m_view->load(QUrl(QString::fromStdString(m_startingAddress)));
}

void PagePrintWindow::showTitle() {
    setWindowTitle(m_view->title());
}

void PagePrintWindow::afterLoad(const std::function<void()>& then) {
    // The connection is shared so that the lambda can disconnect itself: then runs once, on the
    // first load finished after this call.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_view, &QWebEngineView::loadFinished, this, [connection, then] {
        QObject::disconnect(*connection);
        then();
    });
    m_busy = true;
    m_busyWatch.start();
    m_view->load(QUrl(QString::fromStdString(m_startingAddress)));
}

void PagePrintWindow::print() {
    // A live m_printer means a print job is still running, so a second job is refused until
    // printFinished resets it.
    if (m_startingAddress.empty() || m_printer) {
        return;
    }
    afterLoad([this] {
        // The printer is a member because the engine still uses it after this lambda returns;
        // printFinished frees it.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!m_dialogs.choosePrinter(*m_printer)) {
            m_printer.reset();
            return;
        }
        // The engine lays the page out for the printer and prints it in the background.
        m_view->print(m_printer.get());
    });
}

void PagePrintWindow::preview() {
    if (m_startingAddress.empty() || m_printer) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    m_dialogs.previewPrint(printer, [this](QPrinter& target) {
        // The preview draws at once: wait here until the engine has printed the page.
        QEventLoop done;
        // It is connected before print is called, so a quick finish cannot be missed before exec
        // starts.
        auto connection = connect(m_view, &QWebEngineView::printFinished, &done, &QEventLoop::quit);
        m_view->print(&target);
        done.exec();
        disconnect(connection);
    });
}

void PagePrintWindow::resizeEvent(QResizeEvent*) {
    m_view->resize(std::max(0, width() - 1), std::max(0, height() - m_view->y() - 1));
}

} // namespace velsora
