/*
 * Turns the score's glyph labels into the flat note records the document stores. buildNoteRecords
 * walks the notes, then the symbols, then the chord boxes. For each label it copies the shared
 * display properties with copyLabel. It then adds a slot taken from the label's centre, and for
 * notes also a raw index and the sounding pitch. storeNoteRecords swaps that list into the
 * document; only labels with a positive index, not tagged fix and not on surface 2 are kept.
 */
#include "record_builder.h"

#include "core/glyph.h"
#include "note_value.h"

namespace velsora {

namespace {

// Copies the fields every record kind shares. Integer properties are narrowed to 16 bits and
// geometry to float. The font size goes through roundHalfEven, iCaption holds the glyph code of
// the caption, and linkItem is the surface number as decimal text.
NoteRecord copyLabel(const ScoreItem& item, LabelType type) {
    NoteRecord record;
    record.alignment = static_cast<std::int16_t>(item.alignment);
    record.appearance = static_cast<std::int16_t>(item.appearance);
    record.backColor = item.backColor;
    record.backStyle = static_cast<std::int16_t>(item.backStyle);
    record.borderStyle = static_cast<std::int16_t>(item.borderStyle);
    record.caption = item.caption;
    record.fontName = item.fontName;
    record.fontSize = static_cast<std::int16_t>(roundHalfEven(item.fontSize));
    record.foreColor = item.foreColor;
    record.height = static_cast<float>(item.height);
    record.iCaption = static_cast<std::int16_t>(codeOfGlyph(item.caption));
    record.index = static_cast<std::int16_t>(item.index);
    record.labelType = type;
    record.left = static_cast<float>(item.left);
    record.linkItem = item.linkItem();
    record.tag = item.tag;
    record.top = static_cast<float>(item.top);
    record.visible = item.visible;
    record.width = static_cast<float>(item.width);
    return record;
}

// Index 0 is each family's hidden template, and fix-tagged items are furniture that drawFurniture
// rebuilds from the header, so neither is stored; labels on surface 2 are left out as well.
bool belongsToDocument(const ScoreItem& item) {
    return item.index > 0 && !item.isFix() && item.surface != 2;
}

} // namespace

std::vector<NoteRecord> buildNoteRecords(const ScoreModel& model) {
    std::vector<NoteRecord> records;
    for (const auto& [index, note] : model.score().notes().elements()) {
        if (!belongsToDocument(note)) {
            continue;
        }
        NoteRecord record = copyLabel(note, LabelType::Note);
        // Slot and raw index come from the label's centre, not its left and top, which is the same
        // derivation Score::slotOfItem and rawIndexOfItem use.
        record.absNoteNum = static_cast<std::int16_t>(rawIndexOfY(note.centreY()));
        record.absTime = static_cast<std::int16_t>(slotOfX(note.centreX()));
        record.stdNoteNum = static_cast<std::int16_t>(model.score().soundingPitch(index));
        records.push_back(std::move(record));
    }
    for (const auto& [index, symbol] : model.score().symbols().elements()) {
        if (!belongsToDocument(symbol)) {
            continue;
        }
        NoteRecord record = copyLabel(symbol, LabelType::Symbol);
        // A symbol takes the slot of the note it belongs to, wherever it was drawn.
        const ScoreItem* owner = model.score().note(symbol.ownerIndex());
        // ownerIndex is 0 when the tag is no positive number; then, or when no note has that
        // index, the symbol's own centre gives the slot.
        double x =
            owner != nullptr && symbol.ownerIndex() > 0 ? owner->centreX() : symbol.centreX();
        record.absTime = static_cast<std::int16_t>(slotOfX(x));
        records.push_back(std::move(record));
    }
    for (const auto& [index, box] : model.score().chordBoxes().elements()) {
        if (!belongsToDocument(box)) {
            continue;
        }
        NoteRecord record = copyLabel(box, LabelType::ChordBox);
        record.absTime = static_cast<std::int16_t>(slotOfX(box.centreX()));
        records.push_back(std::move(record));
    }
    return records;
}

void storeNoteRecords(ScoreModel& model) {
    // The list is replaced, not merged, so records of labels deleted since the last store
    // disappear.
    model.score().document().noteRecords = buildNoteRecords(model);
}

} // namespace velsora
