/*
 * Turns the answer score's written notes and chord symbols into the given part, and finds the
 * chord symbols that locking would drop. Both entry points first compute the same set: the surface
 * 0 chord boxes whose centre lies less than one unit from a lockable note's centre.
 */
#include "given_part_lock.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "score_model.h"

namespace velsora {

namespace {

bool lockableNote(const ScoreItem& note) {
    // A note needs a non-empty tag because locking overwrites its first character.
    return note.surface == 0 && !note.tag.empty() && !note.isChordMember();
}

// The first chord box of the answer score under the note (centres less than a unit apart).
int chordBoxUnder(const ScoreModel& model, const ScoreItem& note) {
    for (const auto& [index, box] : model.score().chordBoxes().elements()) {
        // Index 0 is the family's template and is skipped.
        if (index > 0 && box.surface == 0 && std::abs(box.centreX() - note.centreX()) < 1) {
            return index;
        }
    }
    return 0;
}

std::set<int> chordBoxesWithNotes(const ScoreModel& model) {
    std::set<int> boxes;
    for (const auto& [index, note] : model.score().notes().elements()) {
        if (index > 0 && lockableNote(note)) {
            if (int box = chordBoxUnder(model, note); box != 0) {
                boxes.insert(box);
            }
        }
    }
    return boxes;
}

bool holdsChord(const ScoreItem& box) {
    return box.tag.size() > 1;
}

} // namespace

void lockGivenPart(ScoreModel& model) {
    // The kept boxes are found from the notes as written, before any tag changes or box removals.
    const std::set<int> kept = chordBoxesWithNotes(model);
    for (int index : model.score().notes().indices()) {
        ScoreItem* note = model.score().note(index);
        if (lockableNote(*note)) {
            note->tag[0] = 'L';
        }
    }
    for (int index : model.score().chordBoxes().indices()) {
        ScoreItem* box = model.score().chordBoxes().find(index);
        if (box->surface != 0) {
            continue;
        }
        if (!kept.contains(index)) {
            model.score().chordBoxes().remove(index);
        } else if (holdsChord(*box)) {
            box->tag[0] = 'L';
        }
    }
}

std::vector<int> chordSymbolsLostByLock(const ScoreModel& model) {
    const std::set<int> kept = chordBoxesWithNotes(model);
    std::vector<int> slots;
    for (const auto& [index, box] : model.score().chordBoxes().elements()) {
        if (index > 0 && box.surface == 0 && holdsChord(box) && !kept.contains(index)) {
            slots.push_back(model.score().slotOfItem(box));
        }
    }
    // Slots are returned in ascending order, whatever the order of the box indices.
    std::sort(slots.begin(), slots.end());
    return slots;
}

} // namespace velsora
