/*
 * Builds the score window's playback, congratulation, chord-tip and correction objects from one
 * context and forwards each slot to one of them. The playback controller comes first because the
 * congratulation uses its note sender, and the correction window is handed the congratulation
 * driver. Playback, congratulation and chord tip are Qt children of the controller; the correction
 * window is parented to the pane area and deleted in the destructor. A clean answer from the
 * correction window is re-emitted as answeredCleanly.
 */
#include "feedback_controller.h"

#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "core/midi/midi_port.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "correction/ui/correction_window.h"
#include "editor/score_model.h"
#include "editor/ui/playback/chord_tip_driver.h"
#include "editor/ui/playback/congratulation_driver.h"
#include "editor/ui/playback/playback_controller.h"
#include "editor/ui/playback/step_waiter.h"

namespace velsora {

FeedbackController::FeedbackController(FeedbackContext context, QObject* parent)
    : QObject(parent), m_context(std::move(context)) {
    // Without a waiter from the caller the controller makes and owns one and points the context at
    // it, so m_ownWaiter must live as long as the drivers that hold it.
    if (!m_context.waiter) {
        m_ownWaiter = std::make_unique<StepWaiter>();
        m_context.waiter = m_ownWaiter.get();
    }
    const TextCatalogue& messages = m_context.messages;
    // The lambda captures the caller's catalogue by reference, so that catalogue must outlive the
    // playback controller.
    m_playback = new PlaybackController(
        m_context.model, m_context.modes, m_context.midi, m_context.presenter,
        [&messages](int number) { return messages.text(number); }, *m_context.waiter,
        PlaybackViewHooks{m_context.refresh, m_context.focusScore, m_context.modesChanged}, this);
    // Needs m_playback already built, for its note sender.
    m_congratulation =
        new CongratulationDriver(m_context.model, m_playback->noteSender(), m_context.random,
                                 *m_context.waiter, m_context.refresh, this);
    m_chordTip =
        new ChordTipDriver(m_context.messagePanel, m_context.panels, m_context.settings, this);
    m_correction = new CorrectionWindow(
        m_context.area, m_context.model, m_context.messages, m_context.chords, m_context.midi,
        m_context.presenter, m_context.panels, m_congratulation,
        CorrectionHooks{m_context.refresh, m_context.focusScore, m_context.selectEditMode});
    connect(m_correction, &CorrectionWindow::answeredCleanly, this,
            &FeedbackController::answeredCleanly);
}

// The QPointer turns null if the pane area deleted the window first, and deleting null does
// nothing.
FeedbackController::~FeedbackController() {
    delete m_correction;
}

void FeedbackController::attachScore(int score, QWidget* surface, QWidget* container,
                                     const ScoreScale& scale) {
    // Both scores go to the playback; only score 0 goes to the congratulation, which draws on
    // surface 0.
    m_playback->attachScore(score, surface, container, scale);
    if (score == 0) {
        m_congratulation->attachSurface(surface, scale);
    }
}

PianoControls* FeedbackController::createPianoControls(QWidget* parent) {
    return m_playback->createPianoControls(parent);
}

bool FeedbackController::congratulationRunning() const {
    return m_congratulation->running();
}

void FeedbackController::correct() {
    m_correction->correctCommand();
}

void FeedbackController::play() {
    m_playback->playPause();
}

void FeedbackController::stop() {
    m_playback->stop();
}

void FeedbackController::toHead() {
    m_playback->toHead();
}

void FeedbackController::runTransport(TransportCommand command) {
    m_playback->runTransport(command);
}

void FeedbackController::changeTempo(int delta) {
    m_playback->changeTempo(delta);
}

void FeedbackController::setTempo(int bpm) {
    m_playback->setTempo(bpm);
}

void FeedbackController::exerciseOpened() {
    m_playback->setTempoForTimeSignature();
}

void FeedbackController::enterPianoMode() {
    m_playback->enterPianoMode();
}

void FeedbackController::modeChanged() {
    m_playback->modeChanged();
}

void FeedbackController::armChordTip() {
    m_chordTip->arm();
}

void FeedbackController::cancelChordTip() {
    m_chordTip->cancel();
}

// Closes through the shared SlidePanels, whichever panel is open, not through one of the drivers.
void FeedbackController::closeSlidePanel() {
    m_context.panels.closePanel();
}

} // namespace velsora
