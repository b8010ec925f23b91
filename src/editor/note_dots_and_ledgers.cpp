// The marks a note carries beside its head: the dot of a dotted value and the ledger lines of a
// note above or below the staff.
#include "core/pitch.h"
#include "glyph_metrics.h"
#include "note_placement.h"
#include "note_value.h"
#include "score_model.h"

namespace velsora {

void ScoreModel::addDot(int noteIndex) {
    removeDot(noteIndex);
    const ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || !isDottedTag(note->tag)) {
        return;
    }
    ScoreItem dot = m_score.symbols().templateItem();
    GlyphBox box = glyphBox(".");
    dot.surface = note->surface;
    // Assigned by count: GCC 12 misreads the plain assignment of a literal here as an overlap.
    dot.caption.assign(1, '.');
    dot.tag = std::to_string(noteIndex);
    dot.width = box.width;
    dot.height = box.height;
    dot.left = note->left + 9;
    // A note on a line has its dot in the space above.
    dot.top = stepOfY(note->centreY()) % 2 == 1 ? note->top - 4 : note->top;
    dot.visible = true;
    m_score.symbols().add(std::move(dot));
}

void ScoreModel::removeDot(int noteIndex) {
    std::string owner = std::to_string(noteIndex);
    for (int index : m_score.symbols().indices()) {
        const ScoreItem* symbol = m_score.symbols().find(index);
        if (symbol->tag == owner && symbol->isDot()) {
            m_score.symbols().remove(index);
        }
    }
}

void ScoreModel::drawLedgerLines(int noteIndex) {
    const ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || noteIndex == 0) {
        return;
    }
    auto lines = ledgerLinesFor(note->left, rawIndexOfY(note->centreY()));
    auto& drawn = m_score.surface(note->surface).ledgerLines;
    if (lines.empty()) {
        drawn.erase(noteIndex);
    } else {
        drawn[noteIndex] = std::move(lines);
    }
}

void ScoreModel::eraseLedgerLines(int noteIndex) {
    const ScoreItem* note = m_score.notes().find(noteIndex);
    if (note == nullptr || noteIndex == 0) {
        return;
    }
    int surface = note->surface;
    m_score.surface(surface).ledgerLines.erase(noteIndex);
    // Neighbouring notes may share a line that was just erased: draw theirs again.
    const ExerciseHeader& h = m_score.header();
    for (const auto& [index, other] : m_score.notes().elements()) {
        if (index == 0 || index == noteIndex || other.surface != surface) {
            continue;
        }
        if (insideScore(other.centreX(), other.centreY(), h.barCount, h.beatsPerBar)) {
            drawLedgerLines(index);
        }
    }
}

} // namespace velsora
