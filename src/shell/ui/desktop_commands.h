#pragma once

#include <memory>

#include "options_command.h"
#include "score_zoom_commands.h"

namespace velsora {

struct AppState;
struct ShellServices;
class HelpWindow;
class MainFrame;
class SlidePanels;

// The commands of the options and the help: the options dialog, the help's contents and keyword
// search, and the hint of the open exercise in the message panel.
class DesktopCommands {
public:
    // The message shown when the program has no help folder.
    static constexpr const char* kNoHelp = "ﾍﾙﾌﾟの目次を表示できません。 "
                                           "このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。";

    DesktopCommands(AppState& state, ShellServices& services, MainFrame& frame,
                    SlidePanels& panels);
    ~DesktopCommands();

    // Hands the commands to the frame's menus and tool bar.
    void install();

    void options();
    void helpContents();
    void helpSearch();
    void hint();

    // The help window once it was opened; null before.
    HelpWindow* helpWindow() const { return m_help; }
    OptionsCommand& optionsCommand() { return m_options; }
    ScoreZoomCommands& zoomCommands() { return m_zoom; }

private:
    // The help window, created on first use; null (after telling the user) when there is none.
    HelpWindow* openHelp();

    AppState& m_state;
    ShellServices& m_services;
    MainFrame& m_frame;
    SlidePanels& m_panels;
    ScoreZoomCommands m_zoom;
    OptionsCommand m_options;
    HelpWindow* m_help = nullptr;
};

} // namespace velsora
