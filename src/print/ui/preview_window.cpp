/*
 * Shows the open exercise's page in a scrolling viewport and runs the job the window was opened
 * for: printing through PrintDialogs, or converting the preview to a two-colour bitmap and saving
 * it. open stores the job and source. drawPreview then lays the page out at the viewport's width,
 * renders it into m_preview and sets up the scroll bars. Printing lays the page out again for
 * paper, at the width the preview last used.
 */
#include "preview_window.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

#include "core/file_io.h"
#include "file_exports.h"
#include "page_images.h"
#include "page_sheets.h"

namespace velsora {

namespace {

// Sizes of the window's design, in pixels (twips / 15).
constexpr QRect kActionButton(8, 8, 57, 41);
constexpr QRect kCloseButton(72, 8, 57, 41);
constexpr QRect kPrintPreviewButton(136, 8, 110, 41);
constexpr QRect kProgress(256, 18, 240, 22);
constexpr int kViewportTop = 56;
// The viewport spans the window's width, so the window starts with the viewport at
// kDefaultViewportWidth.
constexpr QSize kInitialSize(kDefaultViewportWidth, 560);
constexpr const char* kPrinterIcon = ":/velsora/editor/icons/Print.svg";

// The drawn page, moved around inside the viewport by the scroll bars.
class PageSurface : public QWidget {
public:
    // The surface keeps a reference to the window's m_preview, so a repaint after drawPreview
    // shows the newest image without handing it over.
    PageSurface(const QImage& image, QWidget* parent) : QWidget(parent), m_image(image) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(0, 0, m_image);
    }

private:
    const QImage& m_image;
};

// The progress display of the conversion; each step lets pending window events run so that
// the window shows it.
class ProgressDisplay : public ConversionProgress {
public:
    ProgressDisplay(QFrame* frame, QLabel* bar, QLabel* text)
        : m_frame(frame), m_bar(bar), m_text(text) {}
    void setText(std::string_view text) override {
        m_text->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        // User input is left out so that clicks are not handled while the conversion is still
        // running inside this call.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void setFraction(double done) override {
        // The bar is at least one pixel wide; in a 240-pixel frame, done = 0.5 gives 120. Events
        // run only when the width changes, so fine-grained fractions cost no extra repaints.
        const int width = std::max(1, static_cast<int>(m_frame->width() * done));
        if (width != m_bar->width()) {
            m_bar->resize(width, m_bar->height());
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }

private:
    QFrame* m_frame;
    QLabel* m_bar;
    QLabel* m_text;
};

// A4 paper, upright, until the print dialog says otherwise.
void preparePrinter(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

} // namespace

PreviewWindow::PreviewWindow(MessagePresenter& messages, FileChooser& files, PrintDialogs& printing,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), m_messages(messages), m_files(files), m_printing(printing) {
    setWindowTitle(QString::fromUtf8(kPreviewCaption));
    // The action button shows its picture above its caption, as a tool button does.
    auto* action = new QToolButton(this);
    action->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    action->setText(QString::fromUtf8(kPrintButtonText));
    m_action = action;
    m_action->setObjectName("actionButton");
    m_action->setGeometry(kActionButton);
    m_action->setIcon(QIcon(kPrinterIcon));
    m_close = new QPushButton(QString::fromUtf8(kCloseButtonText), this);
    m_close->setObjectName("closeButton");
    m_close->setGeometry(kCloseButton);
    m_printPreview = new QPushButton(QString::fromUtf8(kPrintPreviewButtonText), this);
    m_printPreview->setObjectName("printPreviewButton");
    m_printPreview->setGeometry(kPrintPreviewButton);

    m_progress = new QFrame(this);
    m_progress->setObjectName("progress");
    m_progress->setGeometry(kProgress);
    m_progress->setFrameShape(QFrame::Box);
    m_progressBar = new QLabel(m_progress);
    m_progressBar->setObjectName("progressBar");
    m_progressBar->setGeometry(0, 0, 1, kProgress.height());
    m_progressBar->setAutoFillBackground(true);
    m_progressBar->setStyleSheet("background: #3060c0;");
    m_progressText = new QLabel(m_progress);
    m_progressText->setObjectName("progressText");
    m_progressText->setGeometry(0, 0, kProgress.width(), kProgress.height());
    m_progressText->setAlignment(Qt::AlignCenter);
    m_progress->hide();

    m_viewport = new QWidget(this);
    m_viewport->setObjectName("viewport");
    m_surface = new PageSurface(m_preview, m_viewport);
    m_surface->setObjectName("pageSurface");
    m_horizontal = new QScrollBar(Qt::Horizontal, m_viewport);
    m_vertical = new QScrollBar(Qt::Vertical, m_viewport);
    m_horizontal->hide();
    m_vertical->hide();

    connect(m_action, &QAbstractButton::clicked, this, &PreviewWindow::runAction);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_printPreview, &QPushButton::clicked, this, &PreviewWindow::showPrintPreview);
    // Scrolling moves the surface to minus the bar's value inside the viewport; a value of 120
    // puts the page's left edge at x = -120.
    connect(m_horizontal, &QScrollBar::valueChanged, this, [this](int value) {
        m_surface->move(-value, m_surface->y());
        m_surface->setFocus();
    });
    connect(m_vertical, &QScrollBar::valueChanged, this, [this](int value) {
        m_surface->move(m_surface->x(), -value);
        m_surface->setFocus();
    });
    resize(kInitialSize);
}

void PreviewWindow::open(PreviewJob job, ExportSource source, std::string documentPath,
                         std::string saveFolder) {
    m_job = job;
    m_source = std::move(source);
    m_documentPath = std::move(documentPath);
    m_saveFolder = std::move(saveFolder);
    // Only a print job retitles the window with the exercise id. Bitmap jobs keep the preview
    // caption, drop the icon and hide the print preview button.
    if (m_job == PreviewJob::Print) {
        setWindowTitle(QString::fromStdString(m_source.header.exerciseId));
        m_action->setText(QString::fromUtf8(kPrintButtonText));
        m_action->setIcon(QIcon(kPrinterIcon));
    } else {
        m_action->setIcon(QIcon());
        m_action->setText(QString::fromUtf8(kBitmapButtonText));
    }
    m_printPreview->setVisible(m_job == PreviewJob::Print);
    drawPreview();
}

void PreviewWindow::drawPreview() {
    const PageVariant variant =
        m_job == PreviewJob::TrimmedBitmap ? PageVariant::Trimmed : PageVariant::Normal;
    // The width is stored in the source so that printing lays the page out at the same width the
    // preview showed.
    m_source.viewportWidth = m_viewport->width();
    Result<PageLayout> layout = layoutPage(m_source.header, m_viewport->width(), variant, false);
    if (layout) {
        m_preview = renderPageImage(m_source.pageContent(), *layout);
    } else {
        // A failed layout leaves a null image, which shrinks the surface to nothing and makes
        // convertToBitmap return at once.
        m_preview = QImage();
    }
    m_surface->resize(m_preview.size());
    m_surface->update();
    setUpScrollBars();
    m_surface->setFocus();
}

void PreviewWindow::layoutViewport() {
    // The viewport fills the window under the button row, clamped to zero height when the window
    // is shorter than the row.
    const int height = std::max(0, this->height() - kViewportTop);
    m_viewport->setGeometry(0, kViewportTop, width(), height);
}

void PreviewWindow::setUpScrollBars() {
    if (isMinimized()) {
        return;
    }
    PreviewScrollInput in;
    in.viewportWidth = m_viewport->width();
    in.viewportHeight = m_viewport->height();
    in.surfaceWidth = m_surface->width();
    in.surfaceHeight = m_surface->height();
    in.horizontalBarHeight = m_horizontal->sizeHint().height();
    in.verticalBarWidth = m_vertical->sizeHint().width();
    // The previous bars are passed in with the new sizes, and the result replaces them.
    m_bars = setUpPreviewScrollBars(in, m_bars);

    const PreviewScrollBar& h = m_bars.horizontal;
    if (h.visible) {
        m_horizontal->setGeometry(0, h.offset, h.length, in.horizontalBarHeight);
        m_horizontal->setRange(0, h.maximum);
        m_horizontal->setPageStep(h.largeChange);
        m_horizontal->setSingleStep(h.smallChange);
    } else {
        // A hidden bar is put back to 0, which through valueChanged moves the surface back to the
        // viewport's edge.
        m_horizontal->setValue(0);
    }
    m_horizontal->setVisible(h.visible);
    const PreviewScrollBar& v = m_bars.vertical;
    if (v.visible) {
        m_vertical->setGeometry(v.offset, 0, in.verticalBarWidth, v.length);
        m_vertical->setRange(0, v.maximum);
        m_vertical->setPageStep(v.largeChange);
        m_vertical->setSingleStep(v.smallChange);
    } else {
        m_vertical->setValue(0);
    }
    m_vertical->setVisible(v.visible);
    m_horizontal->raise();
    m_vertical->raise();
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    // Resizing only lays out the viewport and the bars; the page is drawn again at the new width
    // on show or on activation.
    QWidget::resizeEvent(event);
    layoutViewport();
    setUpScrollBars();
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The viewport gets its size before the page is laid out, because the layout takes the
    // viewport's width.
    layoutViewport();
    drawPreview();
}

void PreviewWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Each time the window becomes active, the page is laid out and rendered again at the
    // viewport's current width.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        drawPreview();
    }
}

void PreviewWindow::runAction() {
    if (m_job == PreviewJob::Print) {
        print();
    } else {
        convertToBitmap();
    }
}

void PreviewWindow::paintSheets(QPrinter& printer) {
    // The print preview may call this for each redraw. The layout is made afresh each time, and
    // nothing is drawn when it fails.
    if (const std::optional<PageLayout> layout = printableLayout()) {
        drawOnSheets(printer, m_source.pageContent(), *layout, true);
    }
}

std::optional<PageLayout> PreviewWindow::printableLayout() {
    Result<PageLayout> layout =
        layoutPage(m_source.header, m_source.viewportWidth, PageVariant::Normal, true);
    if (!layout) {
        if (layout.error().code == kTooLongToPrintCode) {
            m_messages.inform(layout.error().message, MessageIcon::Information,
                              kTooLongToPrintTitle);
        }
        return std::nullopt;
    }
    return *layout;
}

void PreviewWindow::print() {
    // The layout is checked before the print dialog, so a refused page never opens it, and the
    // same layout is drawn afterwards.
    const std::optional<PageLayout> layout = printableLayout();
    if (!layout) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    if (!m_printing.choosePrinter(printer)) {
        return;
    }
    drawOnSheets(printer, m_source.pageContent(), *layout, true);
    // An error state after drawing is the only failure reported here; a cancelled dialog has
    // already returned without a message.
    if (printer.printerState() == QPrinter::Error) {
        m_messages.inform("印刷できませんでした。", MessageIcon::Exclamation);
    }
}

void PreviewWindow::showPrintPreview() {
    // This is checked first so that the too-long message comes before any dialog.
    if (!printableLayout()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    m_printing.previewPrint(printer, [this](QPrinter& target) { paintSheets(target); });
}

void PreviewWindow::convertToBitmap() {
    if (m_preview.isNull()) {
        return;
    }
    m_progressBar->resize(1, m_progressBar->height());
    m_progress->show();
    ProgressDisplay progress(m_progress, m_progressBar, m_progressText);
    Result<std::vector<std::uint8_t>> bytes =
        exportTwoColourBitmap(ImagePixels(m_preview), m_job == PreviewJob::TrimmedBitmap, progress);
    m_progressText->clear();
    m_progress->hide();
    if (!bytes) {
        m_messages.inform(bytes.error().message, MessageIcon::Exclamation);
        return;
    }
    FileDialogRequest request;
    request.initialFolder = m_saveFolder;
    request.proposedName = exportFileStem(m_documentPath);
    request.filter = kBitmapFilter;
    std::optional<std::string> chosen = m_files.chooseSavePath(request);
    if (!chosen) {
        return;
    }
    m_saveFolder = *chosen;
    emit bitmapSaved(QString::fromStdString(*chosen));
    // On failure the window stays open after the message; only a successful write closes it.
    if (Status written = writeFileAtomically(*chosen, *bytes); !written) {
        m_messages.inform(written.error().message, MessageIcon::Exclamation);
        return;
    }
    close();
}

} // namespace velsora
