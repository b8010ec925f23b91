/*
 * Serves the File menu's preview and export commands. It snapshots the open score into an
 * ExportSource each time a command runs. The print dialogs come from the services when they
 * provide them; otherwise the object creates and owns its own. The preview window is created
 * lazily and reused, and both paths record the last save path in the program state.
 */
#include "score_printing.h"

#include "editor/ui/playback/playback_controller.h"
#include "editor/ui/score_editor_widget.h"
#include "feedback_controller.h"
#include "score_editor.h"
#include "score_status_bar.h"
#include "score_window.h"
#include "shell/app_state.h"
#include "shell_services.h"

namespace velsora {

namespace {

// Returns the shared dialogs when the services carry one. Otherwise it fills the caller's owner
// pointer, which must already be constructed; m_ownDialogs is declared before m_dialogs for that
// reason.
PrintDialogs& dialogsOf(ShellServices& services, std::unique_ptr<QtPrintDialogs>& own,
                        QWidget* owner) {
    if (services.printing) {
        return *services.printing;
    }
    own = std::make_unique<QtPrintDialogs>(owner);
    return *own;
}

} // namespace

ScorePrinting::ScorePrinting(AppState& state, ShellServices& services, ScoreWindow& scoreWindow,
                             QWidget* owner)
    : m_state(state), m_services(services), m_scoreWindow(scoreWindow), m_owner(owner),
      m_dialogs(dialogsOf(services, m_ownDialogs, owner)),
      m_exports(services.messages, services.files, state.messageLookup()) {}

ScorePrinting::~ScorePrinting() {
    // m_preview is a QPointer, so this is a no-op if the window was already destroyed with its
    // owner.
    delete m_preview;
}

// Gathers the score model, the key name style, the status bar's font and the current playback
// tempo, all read at the moment of the call.
ExportSource ScorePrinting::currentSource() const {
    ScoreEditor& editor = m_scoreWindow.editor();
    const QFont font = m_scoreWindow.statusBar().font();
    const TextFont statusFont{font.family().toStdString(), font.pointSizeF()};
    return exportSourceOf(editor.widget().model(), m_state.settings.keyNameStyle, statusFont,
                          editor.feedback().playback().transport().tempo());
}

void ScorePrinting::openPreview(PreviewJob job) {
    if (!m_preview) {
        m_preview = new PreviewWindow(m_services.messages, m_services.files, m_dialogs, m_owner);
        // The preview is the connection's context, so the connection ends when the window is
        // destroyed.
        QObject::connect(
            m_preview, &PreviewWindow::bitmapSaved, m_preview,
            [this](const QString& path) { m_state.lastSavePath = path.toStdString(); });
    }
    // Each open passes a fresh source, so a reused preview shows the score as it stands now.
    m_preview->open(job, currentSource(), m_state.document.documentPath, m_state.lastSavePath);
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
}

void ScorePrinting::exportFile(ExportFormat format) {
    if (std::optional<std::string> path = m_exports.exportTo(
            format, currentSource(), m_state.document.documentPath, m_state.lastSavePath)) {
        // The last save path changes only when the export returned a path; a cancelled or failed
        // export leaves it as it was.
        m_state.lastSavePath = *path;
    }
}

} // namespace velsora
