#pragma once

#include <vector>

#include "document/note_record.h"
#include "score_model.h"

namespace velsora {

// Rebuilds the note records from the labels: notes, symbols, chord boxes, each in index order,
// skipping templates, "fix" labels and surface 2.
std::vector<NoteRecord> buildNoteRecords(const ScoreModel& model);

// Replaces the document's note records with those the labels give now, ready to be saved.
void storeNoteRecords(ScoreModel& model);

} // namespace velsora
