#pragma once

#include <QImage>
#include <QWidget>

#include <optional>
#include <string>

#include "core/ui/message_presenter.h"
#include "document/ui/file_chooser.h"
#include "file_exports.h"
#include "print/preview_scroll.h"
#include "print_dialogs.h"
#include "score_exports.h"

class QFrame;
class QLabel;
class QAbstractButton;
class QPushButton;
class QScrollBar;

namespace velsora {

// What the preview was opened for; it decides the action button for the window's lifetime.
enum class PreviewJob { Print, Bitmap, TrimmedBitmap };

inline constexpr const char* kPreviewCaption = "プレビュー";
inline constexpr const char* kPrintButtonText = "印刷(&P)";
inline constexpr const char* kBitmapButtonText = "BMP変換(&B)";
inline constexpr const char* kCloseButtonText = "閉じる(&C)";
inline constexpr const char* kPrintPreviewButtonText = "印刷プレビュー(&V)";

// The preview window: the page of the open exercise in a scrolling viewport, with the action
// button that prints it or converts it to a two-colour bitmap, and a close button. Every
// activation draws the preview again at the viewport's width.
class PreviewWindow : public QWidget {
    Q_OBJECT

public:
    PreviewWindow(MessagePresenter& messages, FileChooser& files, PrintDialogs& printing,
                  QWidget* parent = nullptr);

    // The opening commands: the job, the exercise as it stands, the path it was opened from
    // (for the proposed bitmap name) and the folder the save dialog starts in.
    void open(PreviewJob job, ExportSource source, std::string documentPath,
              std::string saveFolder);

    PreviewJob job() const { return m_job; }
    const QImage& preview() const { return m_preview; }
    const PreviewScrollBars& scrollBars() const { return m_bars; }

    // The action button: print, or convert and save the bitmap.
    void runAction();
    // Shows the print preview of the page.
    void showPrintPreview();

signals:
    // A bitmap was written; the save dialog starts from there next time.
    void bitmapSaved(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void drawPreview();
    void layoutViewport();
    void setUpScrollBars();
    // The page as printing lays it out; a score too long to print is refused with a message.
    std::optional<PageLayout> printableLayout();
    void print();
    void paintSheets(QPrinter& printer);
    void convertToBitmap();

    MessagePresenter& m_messages;
    FileChooser& m_files;
    PrintDialogs& m_printing;
    PreviewJob m_job = PreviewJob::Print;
    ExportSource m_source;
    std::string m_documentPath;
    std::string m_saveFolder;
    QImage m_preview;
    PreviewScrollBars m_bars;

    QAbstractButton* m_action;
    QPushButton* m_close;
    QPushButton* m_printPreview;
    QFrame* m_progress;
    QLabel* m_progressBar;
    QLabel* m_progressText;
    QWidget* m_viewport;
    QWidget* m_surface;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
};

} // namespace velsora
