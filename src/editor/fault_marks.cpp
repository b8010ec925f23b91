/*
 * Keeps a correction's explanations and the picked fault's notes in the view's fault state, and
 * reads them back only for notes still painted in the fault colour. The stored tips and emphasis
 * are never cleared when notes are recoloured; isRed makes them lapse instead. emphasiseFaultNotes
 * also scrolls to the span of its notes on the exercise surface.
 */
#include "fault_marks.h"

#include <algorithm>
#include <limits>

#include "score_model.h"
#include "scroll_math.h"

namespace velsora {

namespace {

constexpr int kExerciseSurface = 0;

// Recolouring (selection, playback, a new correction) ends what the red marks said.
bool isRed(const ScoreModel& model, int note) {
    const ScoreItem* item = model.score().note(note);
    return item != nullptr && item->foreColor == kColourFault;
}

} // namespace

void setFaultTips(ScoreModel& model, std::map<int, std::string> tips) {
    model.view().faults.tips = std::move(tips);
}

void emphasiseFaultNotes(ScoreModel& model, std::vector<int> notes) {
    // from and to start inverted so that the first note on surface 0 sets both; missing notes and
    // notes on other surfaces are skipped.
    double from = std::numeric_limits<double>::max();
    double to = std::numeric_limits<double>::lowest();
    for (int note : notes) {
        if (const ScoreItem* item = model.score().note(note);
            item != nullptr && item->surface == kExerciseSurface) {
            from = std::min(from, item->left);
            to = std::max(to, item->left + item->width);
        }
    }
    model.view().faults.emphasised = std::move(notes);
    // If no note qualifies, from stays above to. The list is still stored, but nothing scrolls,
    // and nothing scrolls either while the scroll bar is hidden.
    if (from > to || !model.view().scroll.visible) {
        return;
    }
    const ViewState& view = model.view();
    model.setScrollValue(scrollValueShowing(from, to, view.scroll.value, view.width,
                                            model.score().surface(kExerciseSurface).width));
}

std::string faultTipOf(const ScoreModel& model, int note) {
    const auto& tips = model.view().faults.tips;
    auto found = tips.find(note);
    if (found == tips.end() || !isRed(model, note)) {
        return "";
    }
    return found->second;
}

bool isEmphasisedFault(const ScoreModel& model, int note) {
    const std::vector<int>& emphasised = model.view().faults.emphasised;
    return isRed(model, note) &&
           std::find(emphasised.begin(), emphasised.end(), note) != emphasised.end();
}

} // namespace velsora
