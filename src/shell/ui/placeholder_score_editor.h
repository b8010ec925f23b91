#pragma once

#include <memory>
#include <vector>

#include "document/note_record.h"
#include "score_editor.h"

class QLabel;

namespace velsora {

// Stands in for the score editor until it is plugged in: an empty white score strip that names
// the open exercise, and a document whose items pass through unchanged, so that opening and
// saving keep every note.
class PlaceholderScoreEditor : public ScoreEditor {
public:
    explicit PlaceholderScoreEditor(QWidget* parent);

    QWidget* scoreWidget() override;
    void showDocument(const ExerciseDocument& document) override;
    std::vector<NoteRecord> collectNoteRecords() override;

private:
    QLabel* m_strip;
    std::vector<NoteRecord> m_records;
};

std::unique_ptr<ScoreEditor> makePlaceholderScoreEditor(ScoreEditorContext& context);

} // namespace velsora
