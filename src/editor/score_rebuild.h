#pragma once

#include <vector>

#include "document/note_record.h"
#include "score_model.h"

namespace velsora {

// Recreates notes and chord boxes from the records after the score was redrawn empty: notes by
// the place-note operation with the stored Top as hint (then validated), chord boxes as stored.
// Records with an empty or unknown LinkItem and symbol records are skipped.
void rebuildScore(ScoreModel& model, const std::vector<NoteRecord>& records);

// Redraws the score for the document's header and rebuilds it from the document's NoteRecords.
void openDocumentIntoScore(ScoreModel& model);

} // namespace velsora
