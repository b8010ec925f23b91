/*
 * Carries the options dialog's choice into the running program. startValues gathers the current
 * key name style, preferences, explanation text and MIDI port names for the dialog, and the two
 * apply methods write the choice back. applyKeyNameStyle updates the settings and the status bar's
 * key text and then repaints the menus; applyPreferences stores the preferences, runs a hook,
 * resends the voice to the MIDI port when instrument or volume changed, and saves the options
 * file.
 */
#include "options_command.h"

#include "core/midi/midi_voice.h"
#include "core/ui/message_presenter.h"
#include "score_editor.h"
#include "score_status_bar.h"
#include "shell/app_state.h"
#include "shell/exercise_commands.h"

namespace velsora {

namespace {

constexpr int kMessageLanguageChoice = 113;
constexpr int kMessageLanguageNames = 114;

} // namespace

OptionsCommand::OptionsCommand(AppState& state, ScoreStatusBar& statusBar, FrameCommands& frame,
                               MessagePresenter& messages,
                               std::function<std::vector<std::string>()> ports)
    : m_state(state), m_statusBar(statusBar), m_frame(frame), m_messages(messages),
      m_ports(std::move(ports)) {}

OptionsStart OptionsCommand::startValues() const {
    OptionsStart start;
    start.keyNameStyle = m_state.settings.keyNameStyle;
    start.preferences = m_state.preferences;
    start.languageExplanation =
        m_state.message(kMessageLanguageChoice) + "\n\n" + m_state.message(kMessageLanguageNames);
    // Without a port lister the port list stays empty.
    if (m_ports) {
        start.midiPorts = m_ports();
    }
    return start;
}

void OptionsCommand::run(QWidget* owner) {
    OptionsDialog dialog(owner, startValues(), *this);
    dialog.exec();
}

void OptionsCommand::applyKeyNameStyle(int style) {
    m_state.settings.keyNameStyle = static_cast<std::int16_t>(style);
    // The key text is only updated while the document has at least one bar.
    if (m_state.document.header.barCount > 0) {
        m_statusBar.setPanelText(StatusPanel::Key, QString::fromStdString(statusKeyText(
                                                       m_state.document.header, style)));
    }
    // The score editor takes the new style from the settings when the menus change.
    m_frame.menusChanged();
}

void OptionsCommand::applyPreferences(const Preferences& preferences) {
    const bool voiceChanged = preferences.instrument != m_state.preferences.instrument ||
                              preferences.volume != m_state.preferences.volume;
    // changed compares the whole record, so the hook and the save run only when something differs;
    // voiceChanged covers just the two fields the voice messages use.
    const bool changed = preferences != m_state.preferences;
    m_state.preferences = preferences;
    if (changed && m_preferencesApplied) {
        m_preferencesApplied();
    }
    if (voiceChanged) {
        for (MidiShortMessage message :
             playbackVoiceMessages(preferences.instrument, preferences.volume)) {
            // The first send error is shown and the remaining messages are skipped.
            if (auto error = m_state.midiPort.send(message)) {
                m_messages.inform(*error);
                break;
            }
        }
    }
    // The file is written only when its path is known.
    if (changed && !m_state.preferencesPath.empty()) {
        if (Status saved = savePreferences(m_state.preferencesPath, preferences); !saved) {
            m_messages.inform(saved.error().message, MessageIcon::Exclamation);
        }
    }
}

} // namespace velsora
