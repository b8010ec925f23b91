/*
 * Rebuilds the score from stored records in two passes. Note records become place-note requests,
 * which the model places and validates as one batch; each placed note then takes its record's
 * look. Chord-box records are added afterwards, directly, with their stored caption, tag, surface
 * and visibility. openDocumentIntoScore redraws the score empty before the rebuild and clears the
 * document's dirty flag after it, so opening a document does not leave it marked as changed.
 */
#include "score_rebuild.h"

#include "core/glyph.h"

namespace velsora {

namespace {

// The surface a record names, or -1 for a LinkItem that names none.
int surfaceOfLink(const std::string& linkItem) {
    if (linkItem == "0") {
        return 0;
    }
    if (linkItem == "1") {
        return 1;
    }
    if (linkItem == "2") {
        return 2;
    }
    return -1;
}

// Copies only the record's alignment, colours, styles and font; position and caption are set
// elsewhere.
void takeRecordLook(ScoreItem& item, const NoteRecord& record) {
    item.alignment = record.alignment;
    item.appearance = record.appearance;
    item.backColor = record.backColor;
    item.backStyle = record.backStyle;
    item.borderStyle = record.borderStyle;
    item.fontName = record.fontName;
    item.fontSize = record.fontSize;
    item.foreColor = record.foreColor;
}

} // namespace

void rebuildScore(ScoreModel& model, const std::vector<NoteRecord>& records) {
    std::vector<PlaceNoteRequest> requests;
    std::vector<const NoteRecord*> noteRecords;
    std::vector<const NoteRecord*> boxRecords;
    for (const NoteRecord& record : records) {
        int surface = surfaceOfLink(record.linkItem);
        // Records of no known surface and symbol records reach neither pass.
        if (surface < 0 || record.labelType == LabelType::Symbol) {
            continue;
        }
        // A non-zero iCaption wins over the stored caption text; chord boxes work out their
        // caption again in the second pass.
        std::string caption = record.iCaption != 0 ? glyphOfCode(record.iCaption) : record.caption;
        if (record.labelType == LabelType::ChordBox) {
            boxRecords.push_back(&record);
            continue;
        }
        if (record.labelType != LabelType::Note) {
            continue;
        }
        PlaceNoteRequest req;
        req.pitch = record.stdNoteNum;
        req.slot = record.absTime;
        // Below 17 is the bass staff, the same split rawIndexCentreY uses.
        req.onBassStaff = record.absNoteNum < 17;
        req.glyph = caption;
        req.tag = record.tag;
        req.surface = surface;
        req.colour = record.foreColor;
        // The stored Top goes in as the hint, so the note keeps its saved spelling.
        req.topHint = record.top;
        requests.push_back(std::move(req));
        noteRecords.push_back(&record);
    }

    // The indices come back in request order, so placed[i] and noteRecords[i] describe the same
    // note.
    std::vector<int> placed = model.placeNotes(requests, true);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        takeRecordLook(*model.score().note(placed[i]), *noteRecords[i]);
    }

    for (const NoteRecord* record : boxRecords) {
        std::string caption =
            record->iCaption != 0 ? glyphOfCode(record->iCaption) : record->caption;
        int index = model.score().addChordBox(record->absTime, caption, record->tag,
                                              surfaceOfLink(record->linkItem));
        ScoreItem* box = model.score().chordBoxes().find(index);
        // Centres the box on the record's middle: top 225, record height 30 and box height 20 give
        // 225 + 15 - 10 = 230.
        box->top = record->top + record->height / 2.0 - box->height / 2;
        box->visible = record->visible;
        takeRecordLook(*box, *record);
    }
}

void openDocumentIntoScore(ScoreModel& model) {
    model.redraw();
    rebuildScore(model, model.score().document().noteRecords);
    model.score().document().isDirty = false;
}

} // namespace velsora
