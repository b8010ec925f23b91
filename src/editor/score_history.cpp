#include "score_history.h"

#include "score_model.h"

namespace velsora {

ScoreHistory::ScoreHistory(std::size_t maxSteps) : m_maxSteps(maxSteps == 0 ? 1 : maxSteps) {}

void ScoreHistory::reset(const ScoreModel& model) {
    m_steps.clear();
    m_position = 0;
    m_savedPosition = 0;
    m_recorded = captureContent(model);
}

bool ScoreHistory::checkpoint(ScoreModel& model) {
    ScoreContent now = captureContent(model);
    ScoreDifference difference = differenceBetween(m_recorded, now);
    if (difference.items.empty()) {
        // The header alone is no edit of the score (a document replaced or renamed by its owner);
        // it joins the step of the next edit of the labels.
        m_recorded.header = std::move(now.header);
        return false;
    }
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_position), m_steps.end());
    if (m_savedPosition && *m_savedPosition > m_position) {
        m_savedPosition.reset();
    }
    m_steps.push_back(std::move(difference));
    ++m_position;
    if (m_steps.size() > m_maxSteps) {
        m_steps.pop_front();
        --m_position;
        if (m_savedPosition && *m_savedPosition == 0) {
            m_savedPosition.reset();
        } else if (m_savedPosition) {
            --*m_savedPosition;
        }
    }
    m_recorded = std::move(now);
    followDirtyFlag(model);
    return true;
}

void ScoreHistory::markSaved(ScoreModel& model) {
    checkpoint(model);
    m_savedPosition = m_position;
    model.score().document().isDirty = false;
}

bool ScoreHistory::undo(ScoreModel& model) {
    // An edit not yet recorded is recorded first, so that undo takes back exactly that edit.
    checkpoint(model);
    if (!canUndo()) {
        return false;
    }
    --m_position;
    applyDifference(model, m_steps[m_position], true);
    m_recorded = captureContent(model);
    followDirtyFlag(model);
    return true;
}

bool ScoreHistory::redo(ScoreModel& model) {
    if (checkpoint(model) || !canRedo()) {
        return false;
    }
    applyDifference(model, m_steps[m_position], false);
    ++m_position;
    m_recorded = captureContent(model);
    followDirtyFlag(model);
    return true;
}

void ScoreHistory::followDirtyFlag(ScoreModel& model) const {
    model.score().document().isDirty = !m_savedPosition || *m_savedPosition != m_position;
}

} // namespace velsora
