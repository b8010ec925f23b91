/*
 * Edits and reads accidental labels, which are symbols whose tag holds the decimal index of their
 * note. Score finds the label that applies to a note in three ways: the note's own label, a unison
 * note's label in the same slot, or the nearest earlier label in the bar at the same height.
 * applyAccidental feeds these into newAccidentalValue, writes the result as the note's own label
 * and then removes later labels at that height in the bar. soundingPitch reuses the same three
 * lookups.
 */
#include <cmath>

#include "accidental_rules.h"
#include "core/glyph.h"
#include "glyph_metrics.h"
#include "score_model.h"

namespace velsora {

namespace {

// Items marked isDot or isFix also live in the symbol list; only the rest with a positive owner
// count as accidental labels.
bool isAccidentalLabel(const ScoreItem& symbol) {
    return !symbol.isDot() && !symbol.isFix() && symbol.ownerIndex() > 0;
}

} // namespace

int Score::accidentalOf(int noteIndex) const {
    // The owner is matched as text against the tag, e.g. note 12 owns a label tagged "12"; the
    // first match in list order wins and 0 means none.
    std::string owner = std::to_string(noteIndex);
    for (const auto& [index, symbol] : m_symbols.elements()) {
        if (index > 0 && symbol.tag == owner && !symbol.isDot()) {
            return index;
        }
    }
    return 0;
}

int Score::unisonAccidental(int noteIndex) const {
    const ScoreItem* note = m_notes.find(noteIndex);
    // A unison partner is another note whose label sits on the same surface and top and whose
    // centre falls in the same slot.
    int slot = slotOfX(note->centreX());
    for (const auto& [index, symbol] : m_symbols.elements()) {
        if (index == 0 || !isAccidentalLabel(symbol) || symbol.surface != note->surface ||
            symbol.top != note->top) {
            continue;
        }
        int owner = symbol.ownerIndex();
        const ScoreItem* ownerNote = m_notes.find(owner);
        if (owner != noteIndex && ownerNote != nullptr && slotOfX(ownerNote->centreX()) == slot) {
            return index;
        }
    }
    return 0;
}

int Score::earlierAccidental(int noteIndex) const {
    const ScoreItem* note = m_notes.find(noteIndex);
    if (note->surface > 1) {
        return 0;
    }
    int beats = header().beatsPerBar;
    int bar = barOfX(note->centreX(), beats);
    int slot = slotOfX(note->centreX());
    int found = 0;
    double foundLeft = 0;
    for (const auto& [index, symbol] : m_symbols.elements()) {
        if (index == 0 || !isAccidentalLabel(symbol) || symbol.surface != note->surface ||
            symbol.top != note->top) {
            continue;
        }
        int owner = symbol.ownerIndex();
        const ScoreItem* ownerNote = m_notes.find(owner);
        if (owner == noteIndex || ownerNote == nullptr) {
            continue;
        }
        // Bar and beat are those of the owning note: a shifted accidental may reach into the
        // slot before.
        if (barOfX(ownerNote->centreX(), beats) != bar || slotOfX(ownerNote->centreX()) >= slot) {
            continue;
        }
        // The rightmost candidate wins, so it is the nearest earlier one: labels at left 40 and 75
        // before the note's slot give the one at 75.
        if (found == 0 || symbol.left > foundLeft) {
            found = index;
            foundLeft = symbol.left;
        }
    }
    return found;
}

bool ScoreModel::applyAccidental(int noteIndex, AccidentalCommand command) {
    const ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || noteIndex == 0) {
        return false;
    }
    const int k = m_score.header().keySignature;
    AccidentalContext context;
    if (int e = m_score.earlierAccidental(noteIndex); e != 0) {
        // E is read against the key signature; A below is read against E when one exists, so a
        // natural takes E's sign.
        context.earlier = accidentalCode(m_score.symbols().find(e)->caption, k);
    }
    int own = m_score.accidentalOf(noteIndex);
    // Without a label of its own the note borrows its unison partner's, but only own is ever
    // rewritten or removed below.
    int a = own != 0 ? own : m_score.unisonAccidental(noteIndex);
    if (a != 0) {
        context.own = accidentalCode(m_score.symbols().find(a)->caption,
                                     context.earlier ? *context.earlier : k);
    }
    int stepPitch = m_score.stepPitchTable()[stepOfY(note->centreY())];
    context.keyAltered = m_score.isKeyAltered(stepPitch);
    context.keySign = k > 0 ? 1 : -1;

    auto value = newAccidentalValue(context, command == AccidentalCommand::Flat);
    if (!value) {
        return false;
    }
    if (*value == 0) {
        // Value 0 means no own label; when A came from a unison partner there is nothing to
        // delete.
        if (own != 0) {
            m_score.symbols().remove(own);
        }
    } else if (own != 0) {
        ScoreItem* label = m_score.symbols().find(own);
        label->caption = accidentalGlyph(*value);
        GlyphBox box = glyphBox(label->caption);
        label->width = box.width;
        label->height = box.height;
    } else {
        addAccidental(noteIndex, accidentalGlyph(*value));
    }
    // Only surface 0 marks the document changed; edits on other surfaces leave the dirty flag as
    // it was.
    if (note->surface == 0) {
        m_score.markDirty();
    }
    // Runs after every accepted change, including a removal, so later notes in the bar at this
    // height no longer keep their own labels.
    removeLaterAccidentals(noteIndex);
    return true;
}

int ScoreModel::addAccidental(int noteIndex, const std::string& glyph) {
    const ScoreItem* note = m_score.notes().find(noteIndex);
    int slot = slotOfX(note->centreX());
    ScoreItem label = m_score.symbols().templateItem();
    GlyphBox box = glyphBox(glyph);
    label.surface = note->surface;
    label.caption = glyph;
    label.tag = std::to_string(noteIndex);
    label.width = box.width;
    label.height = box.height;
    label.left = slotLeft(slot);
    label.top = note->top;
    label.visible = true;
    // If another note's label in the same slot is within 4 units vertically, this one moves 7
    // left: tops 100 and 103 give slotLeft(slot) - 7. Only one shift is applied.
    for (const auto& [index, other] : m_score.symbols().elements()) {
        if (index == 0 || !isAccidentalLabel(other) || other.surface != label.surface) {
            continue;
        }
        const ScoreItem* owner = m_score.notes().find(other.ownerIndex());
        if (owner != nullptr && slotOfX(owner->centreX()) == slot &&
            std::abs(other.top - label.top) <= 4) {
            label.left -= 7;
            break;
        }
    }
    return m_score.symbols().add(std::move(label)).index;
}

void ScoreModel::removeLaterAccidentals(int noteIndex) {
    const ScoreItem* note = m_score.notes().find(noteIndex);
    int beats = m_score.header().beatsPerBar;
    int bar = barOfX(note->centreX(), beats);
    int slot = slotOfX(note->centreX());
    for (int index : m_score.symbols().indices()) {
        const ScoreItem* symbol = m_score.symbols().find(index);
        if (!isAccidentalLabel(*symbol) || symbol->surface != note->surface ||
            symbol->top != note->top) {
            continue;
        }
        const ScoreItem* owner = m_score.notes().find(symbol->ownerIndex());
        if (owner == nullptr || owner->index == noteIndex || owner->isGiven()) {
            continue;
        }
        if (barOfX(owner->centreX(), beats) == bar && slotOfX(owner->centreX()) > slot) {
            m_score.symbols().remove(index);
        }
    }
}

int Score::soundingPitch(int noteIndex) const {
    const ScoreItem* note = m_notes.find(noteIndex);
    if (note == nullptr) {
        return 0;
    }
    int stepPitch = m_stepPitches[stepOfY(note->centreY())];
    // Lookup order is own label, unison partner, then nearest earlier label in the bar; the first
    // non-zero index decides.
    int label = accidentalOf(noteIndex);
    if (label == 0) {
        label = unisonAccidental(noteIndex);
    }
    if (label == 0) {
        label = earlierAccidental(noteIndex);
    }
    std::optional<int> value;
    if (label != 0) {
        value = accidentalCode(m_symbols.find(label)->caption, header().keySignature);
    }
    return soundingPitchOf(stepPitch, value, isKeyAltered(stepPitch));
}

} // namespace velsora
