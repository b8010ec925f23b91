#pragma once

#include <QPointer>

#include <memory>

#include "print/ui/file_exports.h"
#include "print/ui/preview_window.h"

class QWidget;

namespace velsora {

struct AppState;
struct ShellServices;
class ScoreWindow;

// The File menu's printing and exports of the open exercise: the preview window for printing
// and for the bitmaps (created on first use, shown without blocking), and the exports that
// write a file at once. Each takes the score as it stands at the moment of the command.
class ScorePrinting {
public:
    ScorePrinting(AppState& state, ShellServices& services, ScoreWindow& scoreWindow,
                  QWidget* owner);
    ~ScorePrinting();

    // Opens the preview for printing, or for the normal or trimmed bitmap.
    void openPreview(PreviewJob job);
    // Writes the PDF, MusicXML or MIDI file the user chooses.
    void exportFile(ExportFormat format);

    // The preview window once it was opened; null before.
    PreviewWindow* previewWindow() const { return m_preview; }

private:
    ExportSource currentSource() const;

    AppState& m_state;
    ShellServices& m_services;
    ScoreWindow& m_scoreWindow;
    QWidget* m_owner;
    std::unique_ptr<QtPrintDialogs> m_ownDialogs;
    PrintDialogs& m_dialogs;
    FileExports m_exports;
    QPointer<PreviewWindow> m_preview;
};

} // namespace velsora
