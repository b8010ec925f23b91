#pragma once

#include <functional>
#include <string>
#include <vector>

#include "options_dialog.h"

class QWidget;

namespace velsora {

struct AppState;
class FrameCommands;
class MessagePresenter;
class ScoreStatusBar;

// The options command over the running program: opens the dialog and carries its choice into
// the settings record, the status bar, the sound output and the options file.
class OptionsCommand : public OptionsTarget {
public:
    OptionsCommand(AppState& state, ScoreStatusBar& statusBar, FrameCommands& frame,
                   MessagePresenter& messages, std::function<std::vector<std::string>()> ports);

    // Shows the dialog modally over owner.
    void run(QWidget* owner);
    OptionsStart startValues() const;

    // Run once new options are in the program state, for the parts that show them.
    void setPreferencesApplied(std::function<void()> hook) {
        m_preferencesApplied = std::move(hook);
    }

    void applyKeyNameStyle(int style) override;
    void applyPreferences(const Preferences& preferences) override;

private:
    AppState& m_state;
    ScoreStatusBar& m_statusBar;
    FrameCommands& m_frame;
    MessagePresenter& m_messages;
    std::function<std::vector<std::string>()> m_ports;
    std::function<void()> m_preferencesApplied;
};

} // namespace velsora
