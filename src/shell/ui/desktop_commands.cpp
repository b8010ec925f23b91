/*
 * Carries out the options, help and hint commands and registers them with the main frame. The zoom
 * and options helpers are members built from the same state and frame, and applying preferences
 * re-applies the zoom. The help window is built on the first help command and reused after that;
 * it is created with the frame as its parent.
 */
#include "desktop_commands.h"

#include "core/ui/message_panel.h"
#include "core/ui/message_presenter.h"
#include "core/ui/slide_panels.h"
#include "help_window.h"
#include "main_frame.h"
#include "score_editor.h"
#include "score_window.h"
#include "shell/app_state.h"
#include "shell/help_index.h"
#include "shell/hint_text.h"
#include "shell_services.h"

namespace velsora {

DesktopCommands::DesktopCommands(AppState& state, ShellServices& services, MainFrame& frame,
                                 SlidePanels& panels)
    : m_state(state), m_services(services), m_frame(frame), m_panels(panels),
      m_zoom(state, frame, frame.scoreWindow().editor().widget(), services.messages),
      m_options(state, frame.scoreWindow().statusBar(), frame, services.messages,
                services.listMidiPorts) {
    // Whenever the options dialog applies preferences, the zoom is applied again so the score
    // follows the new settings.
    m_options.setPreferencesApplied([this] { m_zoom.apply(); });
}

DesktopCommands::~DesktopCommands() = default;

void DesktopCommands::install() {
    m_frame.setCommandHandler(Command::Options, [this] { options(); });
    m_frame.setCommandHandler(Command::HelpContents, [this] { helpContents(); });
    m_frame.setCommandHandler(Command::HelpSearch, [this] { helpSearch(); });
    m_frame.setCommandHandler(Command::Hint, [this] { hint(); });
    m_zoom.install();
}

void DesktopCommands::options() {
    m_options.run(&m_frame);
}

// A built window is returned without checking the folder again; failures are not remembered, so
// each later help command retries and informs the user again.
HelpWindow* DesktopCommands::openHelp() {
    if (m_help != nullptr) {
        return m_help;
    }
    if (m_state.helpFilePath.empty()) {
        m_services.messages.inform(kNoHelp, MessageIcon::Information, m_frame.frameCaption());
        return nullptr;
    }
    // The index path is joined by concatenation, so helpFilePath must end in a separator.
    auto index = HelpIndex::load(m_state.helpFilePath + kHelpIndexFile);
    if (!index) {
        m_services.messages.inform(index.error().message);
        return nullptr;
    }
    m_help = new HelpWindow(&m_frame, m_state.helpFilePath, std::move(*index));
    return m_help;
}

void DesktopCommands::helpContents() {
    if (HelpWindow* help = openHelp()) {
        help->showContents();
    }
}

void DesktopCommands::helpSearch() {
    if (HelpWindow* help = openHelp()) {
        help->showSearch();
    }
}

// An exercise with no bars (barCount below 1) gets no hint.
void DesktopCommands::hint() {
    const ExerciseHeader& header = m_state.document.header;
    if (header.barCount < 1) {
        return;
    }
    MessagePanel& panel = m_frame.messagePanel();
    // A panel showing anything but the hint is closed first; an open hint panel only takes the
    // focus, so a repeated Hint does not rebuild its text.
    if (panel.tag() != MessagePanel::kHintTag) {
        m_panels.closePanel();
    }
    if (panel.isOpen()) {
        panel.setFocus();
        return;
    }
    // The text comes from the exercise's advice and the state's hint and message tables.
    const std::string text = hintText(header.adviceText, m_state.hintTexts, m_state.messageTexts);
    panel.showPanel(QString::fromStdString(text), MessagePanel::kHintTag);
}

} // namespace velsora
