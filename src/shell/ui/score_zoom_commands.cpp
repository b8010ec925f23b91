/*
 * Turns the zoom commands into a stored choice in the preferences, and that choice into the zoom
 * the score shows. Each command changes the fit flag or the percent and then runs apply(). apply()
 * keeps the Fit to Window tick in step with the preferences. It then works out the shown zoom from
 * the pane layout, grows or shrinks the score window by the change in growth, and sets the
 * editor's zoom. Saving goes through a single-shot timer that each change restarts, so a run of
 * wheel steps is written once. install() must run before the commands, resizes and the first apply
 * take effect.
 */
#include "score_zoom_commands.h"

#include <cmath>

#include "core/ui/message_presenter.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_painter.h"
#include "main_frame.h"
#include "shell/app_state.h"
#include "shell/score_zoom.h"

namespace velsora {

namespace {

// A turn of the wheel gives several steps in a row; they are written once.
constexpr int kSaveDelayMilliseconds = 500;

// The strip height in twips; fittingZoom and scoreGrowthTwips both take it, so both must use the
// same value.
int stripTwips() {
    return pixelsToTwips(kSurfaceHeight);
}

} // namespace

ScoreZoomCommands::ScoreZoomCommands(AppState& state, MainFrame& frame, ScoreEditorWidget& score,
                                     MessagePresenter& messages)
    : m_state(state), m_frame(frame), m_score(score), m_messages(messages) {
    // Single shot, and start() on a running timer restarts it, so a burst of changes ends in one
    // timeout 500 ms after the last one.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMilliseconds);
    // The timer is a member, so the connection goes with this object and the lambda never runs on
    // a destroyed one.
    QObject::connect(&m_saveTimer, &QTimer::timeout, [this] { saveNow(); });
}

ScoreZoomCommands::~ScoreZoomCommands() {
    // Only a pending save is written; saveNow itself skips the write when there is no preferences
    // path.
    if (m_saveTimer.isActive()) {
        saveNow();
    }
}

void ScoreZoomCommands::install() {
    m_frame.setCommandHandler(Command::ZoomIn, [this] { zoomIn(); });
    m_frame.setCommandHandler(Command::ZoomOut, [this] { zoomOut(); });
    m_frame.setCommandHandler(Command::ActualSize, [this] { actualSize(); });
    m_frame.setCommandHandler(Command::FitToWindow, [this] { toggleFit(); });
    // A resize changes the fitting zoom, so apply runs again to follow it.
    m_frame.setPaneAreaResizedHandler([this] { apply(); });
    apply();
}

void ScoreZoomCommands::apply() {
    // menusChanged is called only when the tick really differs, which avoids rebuilding the menus
    // on every resize.
    if (m_state.menus.checked(Command::FitToWindow) != m_state.preferences.scoreZoomFit) {
        m_state.menus.setChecked(Command::FitToWindow, m_state.preferences.scoreZoomFit);
        m_frame.menusChanged();
    }
    // The full-screen browser covers the score: its size is left alone until the browser goes.
    if (isFullScreen(m_frame.paneLayout())) {
        return;
    }
    // The layout already holds the current growth, so it is passed in to let fittingZoom allow for
    // it.
    const double fitting = fittingZoom(m_frame.paneLayout(), m_growthTwips, stripTwips());
    const double zoom = shownZoom(m_state.preferences, fitting);
    const int growth = scoreGrowthTwips(zoom, stripTwips());
    // Only the difference is sent. For example, growth 300 after 100 grows the window by 200; a
    // later growth of 0 shrinks it by 300.
    if (growth != m_growthTwips) {
        const int change = growth - m_growthTwips;
        m_growthTwips = growth;
        m_frame.growScoreWindow(change);
    }
    // The zoom is set even when the growth did not change.
    m_score.setZoom(zoom);
}

void ScoreZoomCommands::zoomIn() {
    // Steps from the factor the view shows, not the stored percent, so in fit mode zooming starts
    // from the fitted zoom.
    chooseStep(zoomStepAbove(m_score.scale().factor()));
}

void ScoreZoomCommands::zoomOut() {
    chooseStep(zoomStepBelow(m_score.scale().factor()));
}

void ScoreZoomCommands::actualSize() {
    chooseStep(1);
}

void ScoreZoomCommands::toggleFit() {
    m_state.preferences.scoreZoomFit = !m_state.preferences.scoreZoomFit;
    choiceChanged();
}

void ScoreZoomCommands::chooseStep(double factor) {
    m_state.preferences.scoreZoomFit = false;
    // Rounded to whole percent: 1.25 gives 125 and 0.333 gives 33.
    m_state.preferences.scoreZoomPercent = static_cast<int>(std::lround(factor * 100));
    choiceChanged();
}

void ScoreZoomCommands::choiceChanged() {
    apply();
    // Without an options file nothing is scheduled, though the choice still applies for this run.
    if (!m_state.preferencesPath.empty()) {
        m_saveTimer.start();
    }
}

void ScoreZoomCommands::saveNow() {
    // Stopping first means a direct call cancels the pending timeout, so the same choice is not
    // written twice.
    m_saveTimer.stop();
    if (m_state.preferencesPath.empty()) {
        return;
    }
    // A failed write only informs the user; the choice in memory stays as it is.
    if (Status saved = savePreferences(m_state.preferencesPath, m_state.preferences); !saved) {
        m_messages.inform(saved.error().message, MessageIcon::Exclamation);
    }
}

} // namespace velsora
