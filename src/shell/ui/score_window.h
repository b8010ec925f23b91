#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QTimer>
#include <QWidget>

#include "document/exercise_loader.h"
#include "document/save_rules.h"

class QLabel;
class QVBoxLayout;

namespace velsora {

struct AppState;
struct ShellServices;
class FrameCommands;
class MessagePanel;
class ScoreEditor;
struct ScoreEditorContext;
class ScoreStatusBar;
class SlidePanels;

// The two bars of the score window that the View menu shows and hides.
enum class ScoreBar { ToolBar, StatusBar };

// The score window: the tool bar, the score strip of the score editor and the status
// bar, stacked in the upper pane of the frame. It runs its part of start-up and shutdown, opens
// exercises (a failed open during activation is reported a moment later) and saves them.
class ScoreWindow : public QWidget {
    Q_OBJECT
public:
    // 650 twips.
    static constexpr int kToolBarPixels = 43;
    static constexpr int kDeferredReportMilliseconds = 2000;

    ScoreWindow(AppState& state, ShellServices& services, FrameCommands& frame, SlidePanels& panels,
                MessagePanel& messagePanel, QWidget* area);
    ~ScoreWindow() override;

    // Start-up, first part: the chord catalogue (its absence ends the process), the hint
    // catalogue, the empty score and the settings file. False when the process must end.
    bool loadCatalogues();
    // Start-up, last part: one start-up sample "st*.hm" of the application folder at random.
    void openStartupSample();

    // The window became active: opens the exercise named on the command line or handed over in
    // the pending command, or gives the focus to the score.
    void activate();
    // Activates the window once the current event is handled, as a window activation arrives
    // after the handler that caused it: the browser pane sets the pending command and asks for
    // the activation (giving the window the focus from the browser pane does the same).
    void requestActivation();
    // The frame is about to close: asks whether to save; false cancels the closing.
    bool queryUnload();
    // The frame closes: releases the MIDI output and stores the settings.
    void unload();

    // Opens the exercise; false when it was not opened (the failure was shown, or kept for the
    // deferred report while its timer runs).
    bool loadExercise(const std::string& path);
    // Saves the answer, through the save dialog when the mode asks for one; true when the file
    // was written.
    bool fileSave(SaveMode mode);
    // Offers to save unsaved changes; false when the caller must not replace or close the
    // document.
    bool saveCheck();
    // The Open command.
    void openCommand();
    // The Save command: Save As until the answer was saved once.
    void saveCommand();

    ScoreEditor& editor() { return *m_editor; }
    ScoreStatusBar& statusBar() { return *m_statusBar; }
    QWidget* toolBar() const { return m_toolBar; }
    QTimer& deferredReportTimer() { return m_deferredReportTimer; }
    // The report a failed load left for the deferred report; empty when none.
    const std::optional<LoadReport>& pendingReport() const { return m_pendingReport; }

    void setBarVisible(ScoreBar bar, bool visible);
    bool isBarVisible(ScoreBar bar) const;
    // The score strip's distance from the tool bar: 40 twips while the tool bar's menu item is
    // ticked, none otherwise.
    void setScoreStripOffset(int pixels);

    // The deferred report's timer fired: shows the stored report once and clears the pending
    // command.
    void showDeferredReport();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePianoControls();
    void applyLoaded(LoadedExercise loaded);
    void showLoadReport(const LoadReport& report, const std::string& path, bool deferred);
    std::string answersFolderBase() const;

    AppState& m_state;
    ShellServices& m_services;
    FrameCommands& m_frame;
    SlidePanels& m_panels;
    std::unique_ptr<ScoreEditorContext> m_context;
    std::unique_ptr<ScoreEditor> m_editor;
    QWidget* m_toolBar = nullptr;
    QWidget* m_stripOffset = nullptr;
    ScoreStatusBar* m_statusBar = nullptr;
    QTimer m_deferredReportTimer;
    std::optional<LoadReport> m_pendingReport;
    bool m_activationRequested = false;
};

} // namespace velsora
