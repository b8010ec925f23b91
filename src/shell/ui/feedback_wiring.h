#pragma once

#include <functional>

#include "core/startup_files.h"
#include "feedback_controller.h"

namespace velsora {

class ScoreEditorWidget;

// The context of the feedback for the score editor's widget: its model, modes, repaint and focus;
// the rest comes from the program. selectEditMode is the main window's Edit command;
// playStateChanged sets the play menu's caption from the editor's modes.
FeedbackContext scoreEditorFeedbackContext(ScoreEditorWidget& editor, const TextCatalogue& messages,
                                           const ChordCatalogue& chords, MidiPort& midi,
                                           Settings& settings, MessagePresenter& presenter,
                                           SlidePanels& panels, MessagePanel& messagePanel,
                                           RandomSource random,
                                           std::function<void()> selectEditMode,
                                           std::function<void()> playStateChanged);

// Attaches the feedback to the score editor's surfaces 0 and 1 and connects its signals: the
// transport requests of the tool bar, keys and mode changes, the reset on entering Piano mode,
// the tempo keys, the chord-input tip, and the closing of a slide-in panel it asks for.
void connectScoreEditor(ScoreEditorWidget& editor, FeedbackController& feedback);

} // namespace velsora
