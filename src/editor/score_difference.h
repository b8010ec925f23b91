#pragma once

#include <map>
#include <optional>
#include <vector>

#include "document/exercise_header.h"
#include "score_item.h"

namespace velsora {

class ScoreModel;

// What a save keeps of the answer score: its notes, their symbols and the chord boxes, and the
// exercise header. Colours are left out, since they only show selection, faults and playback.
struct ScoreContent {
    std::map<int, ScoreItem> notes;
    std::map<int, ScoreItem> symbols;
    std::map<int, ScoreItem> chordBoxes;
    ExerciseHeader header;
};

// One label that changed: how it was before and after (nothing when it did not exist).
struct ItemChange {
    LabelFamily family = LabelFamily::Note;
    int index = 0;
    std::optional<ScoreItem> before;
    std::optional<ScoreItem> after;
};

// The difference between two states of the score.
struct ScoreDifference {
    std::vector<ItemChange> items;
    std::optional<ExerciseHeader> headerBefore;
    std::optional<ExerciseHeader> headerAfter;

    bool empty() const { return items.empty() && !headerBefore; }
};

// The content of surface 0 of the model, without the fixed furniture.
ScoreContent captureContent(const ScoreModel& model);

ScoreDifference differenceBetween(const ScoreContent& before, const ScoreContent& after);

// Puts the model into the state before (backwards) or after the difference: labels are removed,
// replaced or re-created at their own index, ledger lines follow the notes, the selection and the
// half-finished gestures are cleared. Labels keep the colour they have; new ones are plain.
void applyDifference(ScoreModel& model, const ScoreDifference& difference, bool backwards);

} // namespace velsora
