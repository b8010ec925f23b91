/*
 * Keeps the model's view and editing state in step with the score: redraw and scrolling, chord-box
 * and note selection, and edits on the selected notes. Selection lives in label colours. A note
 * counts as selected while its foreground is kColourSelected, and a chord box while its background
 * is the highlight. clearSelection resets both. The view's command flags follow the selection, and
 * edits mark the document dirty only when something really changed.
 */
#include "score_model.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "note_value.h"

namespace velsora {

void ScoreModel::redraw() {
    m_score.redraw();

    // Items the editing state pointed at are gone.
    m_editing.clearGestures();
    m_editing.selectedChordSlot = 0;
    m_editing.chordWarningVisible = false;
    ViewState& v = m_view;
    v.editCommandsEnabled = false;
    v.accidentalCommandsEnabled = false;
    v.chordInputEnabled = false;
    v.status.notePitch.clear();
    v.status.notePosition.clear();
    v.status.pointerPitch.clear();
    v.status.pointerPosition.clear();
    // The key panel stays empty while no exercise is open.
    v.status.key = m_score.exerciseOpen() ? m_score.keyStatusText() : std::string();
    v.faults = {};

    // A newly drawn score starts at its left end.
    v.scroll.value = 0;
    // The view width is 0 before the first layout, so the scroll bar is configured later by
    // layoutView.
    if (v.width > 0) {
        v.scroll = configureScrollBar(v.scroll, v.width, m_score.surface(0).width);
    }
    setScrollValue(0);
}

void ScoreModel::layoutView(double innerWidth, bool panelOpen) {
    // The visible width depends on whether the panel is open; when the scroll bar is hidden,
    // scrolling resets to 0.
    m_view.width = containerWidth(innerWidth, panelOpen, kPanelSurfaceWidth);
    m_view.scroll = configureScrollBar(m_view.scroll, m_view.width, m_score.surface(0).width);
    setScrollValue(m_view.scroll.visible ? m_view.scroll.value : 0);
}

void ScoreModel::setScrollValue(int value) {
    // Clamped to the bar's range. Surfaces 0 and 1 move together, while surface 2 stays put.
    m_view.scroll.value = std::clamp(value, m_view.scroll.min, m_view.scroll.max);
    double left = m_view.scroll.visible ? scrolledSurfaceLeft(m_view.scroll.value, m_view.width,
                                                              m_score.surface(0).width)
                                        : 0;
    m_score.surface(0).left = left;
    m_score.surface(1).left = left;
}

bool ScoreModel::isVisibleInView(const ScoreItem& item) const {
    double from = -m_score.surface(0).left;
    // A scrolled surface has a left of zero or less, so -left is the first visible x; an item
    // counts only when it lies wholly inside.
    return item.left >= from && item.left + item.width <= from + m_view.width;
}

bool ScoreModel::selectChordBox(int boxIndex) {
    // Piano mode accepts the click without selecting anything, and a pending keyboard note makes
    // it return false.
    if (m_editing.editMode == EditMode::Piano) {
        return true;
    }
    if (m_editing.keyboardNote != 0) {
        return false;
    }
    ScoreItem* box = m_score.chordBoxes().find(boxIndex);
    // A missing box or the template is ignored but still reported as handled.
    if (box == nullptr || boxIndex == 0) {
        return true;
    }
    clearSelection(true);
    box->backColor = kColourChordBoxSelected;
    // A given box can be highlighted, but its chord cannot be typed.
    if (!box->isGiven()) {
        m_view.chordInputEnabled = true;
    }
    // The slot comes from the box's centre, as in the note records.
    m_editing.selectedChordSlot = slotOfX(box->centreX());
    if (m_chordBoxHook) {
        m_chordBoxHook(boxIndex);
    }
    return true;
}

bool ScoreModel::isSelected(int note) const {
    const ScoreItem* item = m_score.notes().find(note);
    // Selection is read from the colour alone.
    return item != nullptr && note > 0 && item->foreColor == kColourSelected;
}

void ScoreModel::selectNote(int note) {
    ScoreItem* item = m_score.notes().find(note);
    if (item == nullptr || note == 0) {
        return;
    }
    item->foreColor = kColourSelected;
    m_view.editCommandsEnabled = true;
    m_view.accidentalCommandsEnabled = true;
}

std::vector<int> ScoreModel::selectedNotes() const {
    std::vector<int> result;
    for (const auto& [index, item] : m_score.notes().elements()) {
        if (index > 0 && item.foreColor == kColourSelected) {
            result.push_back(index);
        }
    }
    return result;
}

void ScoreModel::clearSelection(bool full) {
    // Only labels on surfaces 0 and 1 are reset; those on surface 2 keep their colours.
    for (int index : m_score.notes().indices()) {
        ScoreItem* item = m_score.notes().find(index);
        // The keyboard note keeps its colour, which marks it as the note being placed.
        if (item->surface <= 1 && index != m_editing.keyboardNote) {
            item->foreColor = kColourBlack;
        }
    }
    m_view.editCommandsEnabled = false;
    m_view.accidentalCommandsEnabled = false;
    m_view.status.notePitch.clear();
    m_view.status.notePosition.clear();
    m_view.faults = {};
    // A partial clear leaves the chord-box highlight and chord input as they are.
    if (!full) {
        return;
    }
    for (int index : m_score.chordBoxes().indices()) {
        ScoreItem* box = m_score.chordBoxes().find(index);
        if (box->surface <= 1) {
            box->backColor = kColourChordBoxNormal;
        }
    }
    m_editing.selectedChordSlot = 0;
    m_view.chordInputEnabled = false;
}

void ScoreModel::deleteSelected() {
    // Given notes and notes off surface 0 are left alone. Each other selected note is lifted, then
    // deleted, and only a successful delete marks the document dirty.
    for (int note : selectedNotes()) {
        const ScoreItem* item = m_score.notes().find(note);
        if (item == nullptr || item->isGiven() || item->surface != 0) {
            continue;
        }
        liftNote(note);
        if (deleteNote(note)) {
            m_score.markDirty();
        }
    }
    // The keyboard note is deleted whether or not it is selected, and it is forgotten even if the
    // delete fails.
    if (m_editing.keyboardNote != 0) {
        int keyboardNote = m_editing.keyboardNote;
        if (deleteNote(keyboardNote)) {
            m_score.markDirty();
        }
        m_editing.keyboardNote = 0;
    }
    m_view.editCommandsEnabled = false;
    m_view.accidentalCommandsEnabled = false;
}

void ScoreModel::reverseSelected() {
    // The note being placed from the keyboard is flipped with the selection: it is the note the
    // student is working on.
    std::vector<int> notes = selectedNotes();
    if (m_editing.keyboardNote != 0 &&
        std::find(notes.begin(), notes.end(), m_editing.keyboardNote) == notes.end()) {
        notes.push_back(m_editing.keyboardNote);
    }
    // A caption that a flip leaves unchanged leaves the document clean.
    for (int note : notes) {
        ScoreItem* item = m_score.notes().find(note);
        std::string flipped = withFlippedStem(item->caption);
        if (flipped != item->caption) {
            item->caption = std::move(flipped);
            // The stem direction is saved with the note, so a flip is a change to the answer.
            m_score.markDirty();
        }
    }
}

void ScoreModel::accidentalOnSelection(AccidentalCommand command) {
    // Given notes and notes not on surface 0 are skipped, and the keyboard note is included only
    // when it is selected.
    for (int note : selectedNotes()) {
        const ScoreItem* item = m_score.notes().find(note);
        if (item->isGiven() || item->surface != 0) {
            continue;
        }
        applyAccidental(note, command);
    }
}

} // namespace velsora
