/*
 * Snapshots the answer score, then computes and replays the changes between snapshots for undo and
 * redo. captureContent copies the notes, symbols and chord boxes of surface 0 with colours reset,
 * leaving out templates and fix glyphs, plus the header. differenceBetween merges the
 * index-ordered maps of each family into removals, additions and changes, and keeps the header
 * when it differs. applyDifference writes either side of each change back into the label arrays
 * and redraws ledger lines.
 */
#include "score_difference.h"

#include "score_model.h"

namespace velsora {

namespace {

// Braces are furniture and are not recorded.
constexpr LabelFamily kRecordedFamilies[] = {LabelFamily::Note, LabelFamily::Symbol,
                                             LabelFamily::ChordBox};

// Resetting colours stops a selection or playback highlight from counting as an edit. Only the
// foreground is reset, plus the background of chord boxes.
ScoreItem withoutColours(ScoreItem item) {
    item.foreColor = kColourBlack;
    if (item.family == LabelFamily::ChordBox) {
        item.backColor = kColourChordBoxNormal;
    }
    return item;
}

// Bracket has no map of its own and shares the chord-box return; kRecordedFamilies never passes
// it.
std::map<int, ScoreItem>& familyOf(ScoreContent& content, LabelFamily family) {
    switch (family) {
    case LabelFamily::Note:
        return content.notes;
    case LabelFamily::Symbol:
        return content.symbols;
    case LabelFamily::Bracket:
    case LabelFamily::ChordBox:
        break;
    }
    return content.chordBoxes;
}

const std::map<int, ScoreItem>& familyOf(const ScoreContent& content, LabelFamily family) {
    return familyOf(const_cast<ScoreContent&>(content), family);
}

// Walks both ordered maps in step. A key only in before is a removal with no after; a key only in
// after is an addition; a key in both is a change only if the items differ. For example, before
// {1,3} and after {3,4}, with 3 unchanged, yield a removal of 1 and an addition of 4.
void compareFamily(LabelFamily family, const std::map<int, ScoreItem>& before,
                   const std::map<int, ScoreItem>& after, std::vector<ItemChange>& changes) {
    auto b = before.begin();
    auto a = after.begin();
    while (b != before.end() || a != after.end()) {
        if (a == after.end() || (b != before.end() && b->first < a->first)) {
            changes.push_back({family, b->first, b->second, std::nullopt});
            ++b;
        } else if (b == before.end() || a->first < b->first) {
            changes.push_back({family, a->first, std::nullopt, a->second});
            ++a;
        } else {
            if (!(b->second == a->second)) {
                changes.push_back({family, a->first, b->second, a->second});
            }
            ++b;
            ++a;
        }
    }
}

} // namespace

ScoreContent captureContent(const ScoreModel& model) {
    ScoreContent content;
    for (LabelFamily family : kRecordedFamilies) {
        std::map<int, ScoreItem>& target = familyOf(content, family);
        for (const auto& [index, item] : model.score().family(family).elements()) {
            // Only surface 0 holds the answer; other surfaces and fix furniture are left out.
            if (index > 0 && item.surface == 0 && !item.isFix()) {
                target.emplace(index, withoutColours(item));
            }
        }
    }
    content.header = model.score().header();
    return content;
}

ScoreDifference differenceBetween(const ScoreContent& before, const ScoreContent& after) {
    ScoreDifference difference;
    for (LabelFamily family : kRecordedFamilies) {
        compareFamily(family, familyOf(before, family), familyOf(after, family), difference.items);
    }
    if (!(before.header == after.header)) {
        difference.headerBefore = before.header;
        difference.headerAfter = after.header;
    }
    return difference;
}

void applyDifference(ScoreModel& model, const ScoreDifference& difference, bool backwards) {
    // The selection and gestures may refer to labels about to change, so they are dropped first.
    model.clearSelection(true);
    model.editing().clearGestures();
    std::vector<int> changedNotes;
    for (const ItemChange& change : difference.items) {
        const std::optional<ScoreItem>& target = backwards ? change.before : change.after;
        LabelArray& labels = model.score().family(change.family);
        ScoreItem* current = labels.find(change.index);
        // Old ledger lines are erased while the note still has its old position.
        if (change.family == LabelFamily::Note && current != nullptr) {
            model.eraseLedgerLines(change.index);
        }
        if (!target) {
            labels.remove(change.index);
            continue;
        }
        ScoreItem item = *target;
        // Labels that stay keep their on-screen colour; re-created ones take the plain colours
        // that were recorded.
        if (current != nullptr) {
            item.foreColor = current->foreColor;
            item.backColor = current->backColor;
        }
        labels.set(std::move(item));
        if (change.family == LabelFamily::Note) {
            changedNotes.push_back(change.index);
        }
    }
    // Ledger lines are redrawn only after all changes, so every note is already in place.
    for (int note : changedNotes) {
        model.drawLedgerLines(note);
    }
    const std::optional<ExerciseHeader>& header =
        backwards ? difference.headerBefore : difference.headerAfter;
    // The header goes straight into the document; the surfaces are not redrawn here.
    if (header) {
        model.score().document().header = *header;
    }
}

} // namespace velsora
