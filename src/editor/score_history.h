#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "score_difference.h"

namespace velsora {

class ScoreModel;

// Undo and redo of the answer score. The history compares the score with the state it recorded
// last whenever an edit has finished (a note written, moved or deleted, an accidental, a stem
// flip, a chord symbol, the authoring lock) and keeps the difference as one step, so every
// operation of the model is covered without wrapping each one. The document's dirty flag follows
// the position in the history: back at the state of the last save, the answer is unchanged.
class ScoreHistory {
public:
    explicit ScoreHistory(std::size_t maxSteps = 1000);

    // Forgets every step; the score as it is now is the saved state (after open, New or Modify).
    void reset(const ScoreModel& model);
    // Records the changes of the labels since the last recorded state as one step, together with
    // the header's, and marks the document dirty; false when no label changed. A new step drops
    // the steps that could have been redone.
    bool checkpoint(ScoreModel& model);
    // The score as it is now has been saved.
    void markSaved(ScoreModel& model);

    [[nodiscard]] bool canUndo() const { return m_position > 0; }
    [[nodiscard]] bool canRedo() const { return m_position < m_steps.size(); }
    // Walks one step back or forward; false when there is none.
    bool undo(ScoreModel& model);
    bool redo(ScoreModel& model);

private:
    void followDirtyFlag(ScoreModel& model) const;

    std::size_t m_maxSteps;
    std::deque<ScoreDifference> m_steps;
    // Steps before this position are done; those from it on can be redone.
    std::size_t m_position = 0;
    // The position of the saved state; nothing once that state can no longer be reached.
    std::optional<std::size_t> m_savedPosition = 0;
    ScoreContent m_recorded;
};

} // namespace velsora
