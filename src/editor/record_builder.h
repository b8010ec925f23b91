#pragma once

#include <vector>

#include "document/note_record.h"
#include "score_model.h"

namespace velsora {

// Rebuilds the note records from the labels: notes, symbols, chord boxes, each in control-array
// order, skipping templates, "fix" labels and surface 2.
std::vector<NoteRecord> buildNoteRecords(const ScoreModel& model);

// Replaces the document's NoteRecords with buildNoteRecords (the mode argument of the original
// procedure is not used).
void addcolnClass(ScoreModel& model);

} // namespace velsora
