/*
 * Builds the feedback context for the score editor widget and connects the widget's signals to the
 * feedback controller. The context's refresh and focus hooks capture the editor by reference, so
 * the editor must outlive any controller built from that context. connectScoreEditor attaches both
 * surfaces and makes new connections on each call, so it is meant to run once per pair.
 */
#include "feedback_wiring.h"

#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "editor/ui/playback/playback_controller.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_widget.h"

namespace velsora {

FeedbackContext scoreEditorFeedbackContext(ScoreEditorWidget& editor, const TextCatalogue& messages,
                                           const ChordCatalogue& chords, MidiPort& midi,
                                           Settings& settings, MessagePresenter& presenter,
                                           SlidePanels& panels, MessagePanel& messagePanel,
                                           RandomSource random,
                                           std::function<void()> selectEditMode,
                                           std::function<void()> playStateChanged) {
    // Aggregate initialisation follows the member order of FeedbackContext: playStateChanged fills
    // modesChanged and selectEditMode comes after it, so swapping them would still compile but
    // cross the hooks. The area is the message panel's parent, and the null waiter makes the
    // controller build its own.
    return FeedbackContext{editor.model(),
                           editor.editModes(),
                           messages,
                           chords,
                           midi,
                           settings,
                           presenter,
                           panels,
                           messagePanel,
                           messagePanel.parentWidget(),
                           std::move(random),
                           [&editor] { editor.refresh(); },
                           [&editor] { editor.focusScore(); },
                           std::move(playStateChanged),
                           std::move(selectEditMode),
                           nullptr};
}

void connectScoreEditor(ScoreEditorWidget& editor, FeedbackController& feedback) {
    // Two scores, 0 and 1, each with its own surface and container but the editor's one shared
    // scale.
    for (int score = 0; score < 2; ++score) {
        feedback.attachScore(score, editor.surfaceWidget(score), editor.container(score),
                             editor.scale());
    }
    // After a zoom the playback syncs again; the lambda takes no arguments from the signal.
    QObject::connect(&editor, &ScoreEditorWidget::zoomChanged, &feedback,
                     [&feedback] { feedback.playback().sync(); });
    QObject::connect(&editor, &ScoreEditorWidget::transportRequested, &feedback,
                     &FeedbackController::runTransport);
    // A playback reset request is handled as entering Piano mode, which rebuilds the schedule at
    // the next Play.
    QObject::connect(&editor, &ScoreEditorWidget::playbackResetRequested, &feedback,
                     &FeedbackController::enterPianoMode);
    QObject::connect(&editor, &ScoreEditorWidget::tempoStepRequested, &feedback,
                     &FeedbackController::changeTempo);
    QObject::connect(&editor, &ScoreEditorWidget::chordTipArmed, &feedback,
                     &FeedbackController::armChordTip);
    QObject::connect(&editor, &ScoreEditorWidget::chordTipCancelled, &feedback,
                     &FeedbackController::cancelChordTip);
    QObject::connect(&editor, &ScoreEditorWidget::slidePanelCloseRequested, &feedback,
                     &FeedbackController::closeSlidePanel);
}

} // namespace velsora
