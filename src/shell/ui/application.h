#pragma once

#include <memory>
#include <string>

namespace velsora {

struct AppState;
struct ShellServices;
class CourseProgress;
class DesktopCommands;
class AuthoringCommands;
class AuthoringDialogs;
class MainFrame;
class ScorePrinting;
class SlidePanels;
class SplashWindow;

// Owns the run of the process. Start-up creates the frame and the splash window, reads the
// messages, opens the MIDI output and then builds the score window and the browser pane; closing
// offers to save, releases the MIDI output and stores the settings.
class Application {
public:
    Application(AppState& state, ShellServices& services);
    ~Application();

    // Runs the start-up sequence. False when the process must end at once; exitCode() then
    // says how.
    bool start();
    int exitCode() const { return m_exitCode; }

    MainFrame& frame() const { return *m_frame; }
    SlidePanels& panels() const { return *m_panels; }
    // The splash window while start-up runs; null before and after.
    SplashWindow* splash() const { return m_splash.get(); }
    DesktopCommands& desktopCommands() const { return *m_desktop; }
    // Printing and the exports of the File menu; null until the panes exist.
    ScorePrinting* printing() const { return m_printing.get(); }

private:
    void holdSplash();
    bool loadMessages();
    void openMidi();
    bool loadScoreWindow();
    void terminate(int exitCode);
    void wireAuthoring();
    void connectPrinting();

    AppState& m_state;
    ShellServices& m_services;
    std::unique_ptr<SlidePanels> m_panels;
    // The course marks the browser pane shows; they outlive the frame.
    std::unique_ptr<CourseProgress> m_course;
    std::unique_ptr<MainFrame> m_frame;
    std::unique_ptr<ScorePrinting> m_printing;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<DesktopCommands> m_desktop;
    std::unique_ptr<AuthoringDialogs> m_ownAuthoringDialogs;
    std::unique_ptr<AuthoringCommands> m_authoring;
    int m_exitCode = 0;
    // Without a sound output the start goes on silently; the user is told once it is up.
    bool m_silentPlayback = false;
    std::string m_midiWarning;
};

} // namespace velsora
