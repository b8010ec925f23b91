/*
 * Keeps the score strip as a centred grey-on-white label and holds the note records of the last
 * shown document, so collectNoteRecords hands back exactly what showDocument received. The factory
 * parents the label to the score window.
 */
#include "placeholder_score_editor.h"

#include <QLabel>

#include "document/exercise_document.h"

namespace velsora {

PlaceholderScoreEditor::PlaceholderScoreEditor(QWidget* parent) : m_strip(new QLabel(parent)) {
    m_strip->setObjectName("picVLS");
    m_strip->setAlignment(Qt::AlignCenter);
    // Auto-fill makes the label paint the palette's Window colour; without it the white background
    // would not show.
    m_strip->setAutoFillBackground(true);
    QPalette palette = m_strip->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(150, 150, 150));
    m_strip->setPalette(palette);
    m_strip->setText("楽譜");
}

QWidget* PlaceholderScoreEditor::scoreWidget() {
    return m_strip;
}

void PlaceholderScoreEditor::showDocument(const ExerciseDocument& document) {
    m_records = document.noteRecords;
    const ExerciseHeader& header = document.header;
    // For example, id "ex1", 8 bars in 4/4 with 12 records shows "楽譜  ex1  8小節 4/4  (12)".
    m_strip->setText(QString("楽譜  %1  %2小節 %3/%4  (%5)")
                         .arg(QString::fromStdString(header.exerciseId))
                         .arg(header.barCount)
                         .arg(header.beatsPerBar)
                         .arg(header.beatUnit)
                         .arg(m_records.size()));
}

std::vector<NoteRecord> PlaceholderScoreEditor::collectNoteRecords() {
    return m_records;
}

std::unique_ptr<ScoreEditor> makePlaceholderScoreEditor(ScoreEditorContext& context) {
    return std::make_unique<PlaceholderScoreEditor>(context.scoreWindow);
}

} // namespace velsora
