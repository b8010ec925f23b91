/*
 * Implements the ScoreModel steps that place, validate, move and delete notes. placeNotes builds
 * notes from requests and can validate each against a temporary NoteColumns index, reachable
 * through m_columns. It then spells accidentals in slot order. validateNote checks range, the
 * given voice and crowding, then draws the dot and ledger lines and sets a close pair apart. A
 * move runs liftNote then dropNote, and a refused move falls back to putNoteBack or deleteNote,
 * using the position, accidentals and displaced neighbour that liftNote saved in EditingState.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/pitch.h"
#include "glyph_metrics.h"
#include "note_columns.h"
#include "note_placement.h"
#include "note_value.h"
#include "score_model.h"

namespace velsora {

namespace {

// Any single lowercase letter counts as stem up; every other caption counts as stem down.
bool stemUp(const std::string& glyph) {
    return glyph == "w" ||
           (glyph.size() == 1 && std::islower(static_cast<unsigned char>(glyph[0])));
}

// Visits the notes that may have their left edge in [from, from + 25) on the surface, in index
// order: through the column index while a batch is placed, else by a scan of the whole score.
template <typename Visit>
void forNotesNear(const LabelArray& notes, const NoteColumns* columns, int surface, double from,
                  Visit visit) {
    // Without an index every element is visited, template 0 included; each visitor skips index 0
    // itself.
    if (columns == nullptr) {
        for (const auto& [index, note] : notes.elements()) {
            visit(index, note);
        }
        return;
    }
    for (int index : columns->near(surface, from)) {
        if (const ScoreItem* note = notes.find(index)) {
            visit(index, *note);
        }
    }
}

void setStem(ScoreItem& note, bool up) {
    note.caption = withStem(note.caption, up ? StemDirection::Up : StemDirection::Down);
}

} // namespace

// Returns the accidental the placed note needs, or nullopt. A topHint of 0 or less is ignored.
// Example: if the chosen step lies lower than the stored top, the note stays at the stored height
// and gets Flat to bring it down to its pitch.
std::optional<AccidentalCommand> ScoreModel::positionPlacedNote(ScoreItem& note,
                                                                const PlaceNoteRequest& req,
                                                                int step, AlterationMark mark) {
    double computedTop = stepCentreY(step, req.onBassStaff) - note.height / 2;
    note.top = computedTop;
    if (req.topHint > 0) {
        // The stored height wins: the note was saved on that step, so it is spelled from there.
        note.top = req.topHint;
        if (computedTop > req.topHint) {
            return AccidentalCommand::Flat;
        }
        if (computedTop < req.topHint) {
            return AccidentalCommand::Sharp;
        }
    }
    if (mark == AlterationMark::Raise) {
        return AccidentalCommand::Sharp;
    }
    if (mark == AlterationMark::Lower) {
        return AccidentalCommand::Flat;
    }
    return std::nullopt;
}

int ScoreModel::placeNote(const PlaceNoteRequest& req) {
    // A single note is placed without validation.
    return placeNotes({req}, false).front();
}

std::vector<int> ScoreModel::placeNotes(const std::vector<PlaceNoteRequest>& requests,
                                        bool validate) {
    struct Placed {
        int note;
        int slot;
        int pitch;
        std::optional<AccidentalCommand> command;
    };
    std::vector<int> indices;
    std::vector<Placed> placed;
    // Validating each note of a rebuild against the whole score would cost time in the square of
    // the notes; the index finds the few notes each check looks at.
    NoteColumns columns;
    if (validate) {
        for (const auto& [index, note] : m_score.notes().elements()) {
            if (index != 0) {
                columns.add(index, note.surface, note.left);
            }
        }
        // m_columns points at this local index only during the loop. It is reset to nullptr below,
        // before columns goes out of scope.
        m_columns = &columns;
    }
    for (const PlaceNoteRequest& req : requests) {
        StepChoice choice;
        const Chord* chord = nullptr;
        // A chord code picks among that chord's candidate steps. Without a code, a catalogue or a
        // matching chord, the plain step choice for the pitch is used.
        if (!req.chordCode.empty() && m_score.catalogue() != nullptr) {
            chord = m_score.catalogue()->find(req.chordCode);
        }
        if (chord != nullptr) {
            choice = chooseStepForChord(
                m_score.stepPitchTable(), req.pitch,
                chordCandidates(*chord, m_score.header().keySignature, m_score.header().isMinor));
        } else {
            choice = chooseStep(m_score.stepPitchTable(), req.pitch);
        }

        ScoreItem note = m_score.notes().templateItem();
        GlyphBox box = glyphBox(req.glyph);
        note.surface = req.surface;
        note.caption = req.glyph;
        note.tag = req.tag;
        note.foreColor = req.colour;
        note.width = box.width;
        note.height = box.height;
        note.left = noteLeftInSlot(req.slot);
        note.visible = false;
        auto command = positionPlacedNote(note, req, choice.step, choice.mark);
        ScoreItem& added = m_score.notes().add(std::move(note));
        added.visible = true;
        indices.push_back(added.index);
        placed.push_back({added.index, req.slot, req.pitch, command});
        // Each note joins the index before it is validated, so later notes of the batch see it.
        if (validate) {
            columns.add(added.index, added.surface, added.left);
            validateNote(added.index);
        }
    }
    m_columns = nullptr;
    // Spelled in time order, so that an earlier accidental of the bar is there to be seen.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.slot < b.slot; });
    for (const Placed& p : placed) {
        if (p.command) {
            applyAccidental(p.note, *p.command);
        }
        // An accidental earlier in the bar may still change the note: bring it to its pitch.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // At most two corrections are tried. The loop stops as soon as the sounding pitch
            // equals the requested one.
            int sounding = m_score.soundingPitch(p.note);
            if (sounding == p.pitch) {
                break;
            }
            applyAccidental(p.note, sounding > p.pitch ? AccidentalCommand::Flat
                                                       : AccidentalCommand::Sharp);
        }
    }
    return indices;
}

// Searches one column width from the slot's note position. In a bass exercise the lowest given
// note wins (largest top), otherwise the highest. Returns 0 when there is none.
int ScoreModel::givenNoteOfSlot(int slot, int surface) const {
    double from = noteLeftInSlot(slot);
    double to = from + NoteColumns::kColumnWidth;
    int found = 0;
    double foundTop = 0;
    forNotesNear(m_score.notes(), m_columns, surface, from, [&](int index, const ScoreItem& note) {
        if (index == 0 || note.surface != surface || !note.isGiven() || note.left < from ||
            note.left >= to) {
            return;
        }
        bool better = m_score.header().isBassExercise ? note.top > foundTop : note.top < foundTop;
        if (found == 0 || better) {
            found = index;
            foundTop = note.top;
        }
    });
    return found;
}

// Only notes whose left edge lies in [left, left+25) are counted. strict counts tops in (top-8,
// top+7) and loose counts tops in [top-8, top+8]. Example: a note exactly 8 above counts only as
// loose. A partner is named only when one note is near by both measures.
CloseNeighbours ScoreModel::closeNeighbours(int noteIndex) const {
    CloseNeighbours result;
    const ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr) {
        return result;
    }
    int strictOne = 0;
    forNotesNear(m_score.notes(), m_columns, note->surface, note->left,
                 [&](int index, const ScoreItem& other) {
                     if (index == 0 || index == noteIndex || other.surface != note->surface) {
                         return;
                     }
                     if (other.left < note->left ||
                         other.left >= note->left + NoteColumns::kColumnWidth) {
                         return;
                     }
                     if (other.top > note->top - 8 && other.top < note->top + 7) {
                         ++result.strict;
                         strictOne = index;
                     }
                     if (other.top >= note->top - 8 && other.top <= note->top + 8) {
                         ++result.loose;
                     }
                 });
    if (result.strict == 1 && result.loose == 1) {
        result.partner = strictOne;
    }
    return result;
}

// The checks run in order, and the first failure returns before any mark is drawn. A note with an
// empty tag is accepted without checks or marks.
ValidationCode ScoreModel::validateNote(int noteIndex) {
    ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || noteIndex == 0) {
        return ValidationCode::OutsideScore;
    }
    if (note->tag.empty()) {
        return ValidationCode::Accepted;
    }
    const ExerciseHeader& h = m_score.header();
    if (!insideScore(note->centreX(), note->centreY(), h.barCount, h.beatsPerBar)) {
        return ValidationCode::OutsideScore;
    }
    int raw = rawIndexOfY(note->centreY());
    if (raw < 0 || raw > kTopRawIndex) {
        return ValidationCode::OutsideRange;
    }
    // Only surfaces 0 and 1 are checked against the given voice. A slot with no given note is
    // refused only when the exercise has a name.
    if (note->surface <= 1) {
        int given = givenNoteOfSlot(slotOfX(note->centreX()), note->surface);
        if (given != 0) {
            double givenTop = m_score.notes().find(given)->top;
            if (h.isBassExercise ? note->top > givenTop : note->top < givenTop) {
                return ValidationCode::CrossesGivenVoice;
            }
        } else if (!h.exerciseName.empty()) {
            return ValidationCode::NoGivenNote;
        }
    }
    CloseNeighbours neighbours = closeNeighbours(noteIndex);
    // Crowded means two or more strict neighbours, or one strict neighbour plus any further loose
    // one.
    if (neighbours.strict >= 2 || (neighbours.strict == 1 && neighbours.loose > 1)) {
        return ValidationCode::Crowded;
    }

    // The keyboard note is never set apart and never restores the displaced neighbour; the dot and
    // ledger lines are still drawn.
    bool keyboardNote = note->foreColor == kColourKeyboardNote;
    addDot(noteIndex);
    if (neighbours.partner != 0 && !keyboardNote) {
        setApart(noteIndex, neighbours.partner);
    }
    drawLedgerLines(noteIndex);
    if (m_editing.displacedNeighbour != 0 && !keyboardNote) {
        restoreDisplacedNeighbour();
    }
    return ValidationCode::Accepted;
}

// When the heights differ, the higher note gets stem up, the lower stem down, and the lower one is
// shifted. At equal height: if both stems are up, the placed note is shifted. If both are down,
// the partner is set to stem down and shifted. If they differ, the note with stem up is shifted.
void ScoreModel::setApart(int placed, int partner) {
    ScoreItem* p = m_score.notes().find(placed);
    ScoreItem* q = m_score.notes().find(partner);
    int shifted = placed;
    if (p->top != q->top) {
        ScoreItem* higher = p->top < q->top ? p : q;
        ScoreItem* lower = p->top < q->top ? q : p;
        setStem(*higher, true);
        setStem(*lower, false);
        shifted = lower->index;
    } else {
        bool pUp = stemUp(p->caption);
        bool qUp = stemUp(q->caption);
        if (pUp && qUp) {
            shifted = placed;
        } else if (!pUp && !qUp) {
            setStem(*q, false);
            shifted = partner;
        } else {
            shifted = pUp ? placed : partner;
        }
    }
    shiftNote(shifted);
}

// Sets the left edge to slotLeft + 10 + kSlotWidth/6, plus another sixth when the note is dotted.
// The accidentals are re-added at their old positions, and the dot and ledger lines are drawn
// again.
void ScoreModel::shiftNote(int noteIndex) {
    std::vector<ScoreItem> accidentals;
    removeNoteSymbols(noteIndex, &accidentals);
    eraseLedgerLines(noteIndex);
    ScoreItem* note = m_score.notes().find(noteIndex);
    const double oldLeft = note->left;
    int slot = slotOfX(note->centreX());
    note->left = slotLeft(slot) + 10 + kSlotWidth / 6;
    if (isDottedTag(note->tag)) {
        note->left += kSlotWidth / 6;
    }
    // Keeps the batch index in step with the new left edge while placeNotes runs.
    if (m_columns != nullptr) {
        m_columns->move(noteIndex, note->surface, oldLeft, note->left);
    }
    addDot(noteIndex);
    drawLedgerLines(noteIndex);
    restoreAccidentals(accidentals);
}

// The field is cleared before the final validateNote call, so that call does not come back here.
void ScoreModel::restoreDisplacedNeighbour() {
    int neighbour = m_editing.displacedNeighbour;
    m_editing.displacedNeighbour = 0;
    ScoreItem* note = m_score.notes().find(neighbour);
    if (note == nullptr || neighbour == 0) {
        return;
    }
    // Its accidentals stay where they were: they stand at the slot's left edge.
    std::vector<ScoreItem> accidentals;
    removeNoteSymbols(neighbour, &accidentals);
    eraseLedgerLines(neighbour);
    const double oldLeft = note->left;
    note->left = noteLeftInSlot(slotOfX(note->centreX()));
    if (m_columns != nullptr) {
        m_columns->move(neighbour, note->surface, oldLeft, note->left);
    }
    restoreAccidentals(accidentals);
    validateNote(neighbour);
}

// Removes every symbol tagged with the note's index. When keptAccidentals is given, non-dot
// symbols are copied into it first. Dots are dropped, because addDot draws them again.
void ScoreModel::removeNoteSymbols(int noteIndex, std::vector<ScoreItem>* keptAccidentals) {
    std::string owner = std::to_string(noteIndex);
    for (int index : m_score.symbols().indices()) {
        const ScoreItem* symbol = m_score.symbols().find(index);
        if (symbol->tag != owner) {
            continue;
        }
        if (!symbol->isDot() && keptAccidentals != nullptr) {
            keptAccidentals->push_back(*symbol);
        }
        m_score.symbols().remove(index);
    }
}

void ScoreModel::restoreAccidentals(const std::vector<ScoreItem>& accidentals) {
    for (const ScoreItem& accidental : accidentals) {
        m_score.symbols().add(accidental);
    }
}

// Records, as displacedNeighbour, the first other note on the surface whose left edge lies within
// 50 to the right and whose top is within 8. validateNote or deleteNote later moves it back to its
// slot position.
void ScoreModel::liftNote(int noteIndex) {
    ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || noteIndex == 0) {
        return;
    }
    m_editing.liftedLabels.clear();
    removeNoteSymbols(noteIndex, &m_editing.liftedLabels);
    eraseLedgerLines(noteIndex);
    m_editing.liftedNote = noteIndex;
    m_editing.savedLeft = note->left;
    m_editing.savedTop = note->top;
    m_editing.displacedNeighbour = 0;
    for (const auto& [index, other] : m_score.notes().elements()) {
        if (index == 0 || index == noteIndex || other.surface != note->surface) {
            continue;
        }
        if (other.left > note->left && other.left < note->left + 50 && other.top > note->top - 8 &&
            other.top < note->top + 8) {
            m_editing.displacedNeighbour = index;
            break;
        }
    }
}

// Also ends any drag that is in progress.
void ScoreModel::putNoteBack(int noteIndex) {
    ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || noteIndex == 0) {
        return;
    }
    note->left = m_editing.savedLeft;
    note->top = m_editing.savedTop;
    // A refused move must not cost the note its accidental.
    if (m_editing.liftedNote == noteIndex) {
        restoreAccidentals(m_editing.liftedLabels);
        m_editing.liftedLabels.clear();
        m_editing.liftedNote = 0;
    }
    validateNote(noteIndex);
    m_editing.isDragging = false;
}

// The raw index is capped at kTopRawIndex. A crowded result is still kept for the keyboard note,
// so the user can move it on before Enter refuses it.
ValidationCode ScoreModel::dropNote(int noteIndex, int slot, int rawIndex, bool deleteOnFailure) {
    ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || noteIndex == 0) {
        return ValidationCode::OutsideScore;
    }
    note->left = noteLeftInSlot(slot);
    rawIndex = std::min(rawIndex, kTopRawIndex);
    note->top = rawIndexCentreY(rawIndex) - note->height / 2;
    ValidationCode code = validateNote(noteIndex);
    bool keyboardNote = noteIndex == m_editing.keyboardNote;
    if (code == ValidationCode::Accepted || (keyboardNote && code == ValidationCode::Crowded)) {
        if (m_editing.liftedNote == noteIndex) {
            m_editing.liftedLabels.clear();
            m_editing.liftedNote = 0;
        }
        finishPlacement(noteIndex);
        return code;
    }
    if (deleteOnFailure) {
        deleteNote(noteIndex);
    } else {
        putNoteBack(noteIndex);
    }
    return code;
}

void ScoreModel::finishPlacement(int noteIndex) {
    const ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr) {
        return;
    }
    int pitch = m_score.stepPitchTable()[stepOfY(note->centreY())];
    m_view.status.notePitch = nameOfPitch(pitch, m_score.header().keySignature);
    m_view.status.notePosition =
        std::to_string(barOfX(note->centreX(), m_score.header().beatsPerBar)) + "/" +
        std::to_string(beatOfX(note->centreX(), m_score.header().beatsPerBar));
}

// Given notes are never deleted. The note's symbols and ledger lines are removed, and a displaced
// neighbour goes back to its slot position unless this is the keyboard note. Every EditingState
// field that holds this index is then cleared, since its index becomes a gap in the array.
bool ScoreModel::deleteNote(int noteIndex) {
    ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || noteIndex == 0 || note->isGiven()) {
        return false;
    }
    bool keyboardNote = noteIndex == m_editing.keyboardNote;
    note->visible = false;
    note->left = 0;
    note->top = 0;
    removeNoteSymbols(noteIndex, nullptr);
    m_score.surface(note->surface).ledgerLines.erase(noteIndex);
    if (m_editing.displacedNeighbour != 0 && !keyboardNote) {
        int neighbour = m_editing.displacedNeighbour;
        m_editing.displacedNeighbour = 0;
        if (ScoreItem* other = m_score.notes().find(neighbour);
            other != nullptr && neighbour != noteIndex) {
            other->left = noteLeftInSlot(slotOfX(other->centreX()));
            validateNote(neighbour);
        }
    }
    m_score.notes().remove(noteIndex);
    if (keyboardNote) {
        m_editing.keyboardNote = 0;
    }
    if (m_editing.draggedNote == noteIndex) {
        m_editing.draggedNote = 0;
    }
    if (m_editing.liftedNote == noteIndex) {
        m_editing.liftedNote = 0;
        m_editing.liftedLabels.clear();
    }
    return true;
}

} // namespace velsora
