/*
 * Helpers for the chord box of each slot. A box's tag holds a kind letter and a chord number, with
 * 'U' written for a chord the user applied. applyChord turns a chord dialog result into that
 * number, looks it up in the score's catalogue and writes it into the box. chordInputBox and
 * clickChordBox decide whether a selected or clicked box may take input.
 */
#include "chord_boxes.h"

#include <cctype>

#include "staff_geometry.h"

namespace velsora {

bool isEmptyChordBox(const ScoreItem& box) {
    return box.caption == kEmptyChordBoxCaption;
}

double chordBoxLeft(int slot) {
    return kFirstSlotX + kSlotWidth * (slot - 1);
}

bool isLockedChordBox(const ScoreItem& box) {
    return !box.tag.empty() && box.tag.front() == 'L';
}

std::string chordNumberOf(const ScoreItem& box) {
    // A tag of one letter or none gives an empty number.
    return box.tag.size() > 1 ? box.tag.substr(1) : std::string();
}

void createChordBoxes(ScoreModel& model) {
    for (int slot = 1; slot <= model.score().slotCount(); ++slot) {
        // Each box starts with the empty caption and an empty tag, one per slot from 1 to
        // slotCount(); with no slots none are made.
        model.score().addChordBox(slot, std::string(kEmptyChordBoxCaption), "", 0);
    }
}

std::optional<std::string> chordNumberFromDialogResult(std::string_view result, bool isMinor) {
    if (result.size() < 10 || result.substr(0, 2) != "1A") {
        return std::nullopt;
    }
    // For "1A00121012" a major key takes "0012" and a minor key "1012"; only the chosen four
    // characters must be digits.
    std::string_view number = result.substr(isMinor ? 6 : 2, 4);
    for (char ch : number) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) {
            return std::nullopt;
        }
    }
    return std::string(number);
}

Status applyChord(ScoreModel& model, int box, std::string_view dialogResult) {
    const ScoreItem* item = model.score().chordBoxes().find(box);
    if (item == nullptr || box <= 0) {
        return Error{"no such chord box"};
    }
    if (isLockedChordBox(*item)) {
        return Error{"the chord of this box is given by the exercise"};
    }
    std::optional<std::string> number =
        chordNumberFromDialogResult(dialogResult, model.score().header().isMinor);
    if (!number) {
        return Error{"malformed chord dialog result"};
    }
    const Chord* chord =
        model.score().catalogue() ? model.score().catalogue()->find(*number) : nullptr;
    if (chord == nullptr) {
        return Error{"chord " + *number + " is not in the chord catalogue"};
    }
    model.score().setChordBoxChord(box, 'U', *number, chord->caption);
    model.score().markDirty();
    model.selectChordBox(box);
    return success();
}

std::optional<int> chordInputBox(const ScoreModel& model) {
    const EditingState& state = model.editing();
    // Slot 0 or below means no chord box is selected.
    if (state.selectedChordSlot <= 0 || state.editMode == EditMode::Piano) {
        return std::nullopt;
    }
    int box = model.score().chordBoxOfSlot(state.selectedChordSlot);
    const ScoreItem* item = model.score().chordBoxes().find(box);
    if (box <= 0 || item == nullptr || isLockedChordBox(*item)) {
        return std::nullopt;
    }
    return box;
}

std::optional<ChordBoxClick> clickChordBox(ScoreModel& model, int box, bool hideChordBoxTip) {
    const ScoreItem* item = model.score().chordBoxes().find(box);
    if (item == nullptr || box <= 0 || model.editing().editMode == EditMode::Piano) {
        return std::nullopt;
    }
    ChordBoxClick click;
    click.armTip = item->caption == kEmptyChordBoxCaption && !hideChordBoxTip;
    click.selected = model.selectChordBox(box);
    return click;
}

} // namespace velsora
