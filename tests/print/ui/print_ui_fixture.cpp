/*
 * Gives the print UI tests printer dialogs that write a PDF file, and a score model opened from a
 * composed answer.
 */
#include "print_ui_fixture.h"

#include <QPrinter>

namespace velsora::testing {

bool PdfPrinting::choosePrinter(QPrinter& printer) {
    // An empty file name means the dialog was cancelled, and the printer is left unchanged.
    if (file.empty()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    return true;
}

void PdfPrinting::previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    // Counts every preview, cancelled or not, and paints only when a printer was chosen.
    ++previews;
    if (choosePrinter(printer)) {
        paint(printer);
    }
}

void PrintUiTest::SetUp() {
    Result<ChordCatalogue> loaded = ChordCatalogue::load(appFolder() + "Chord2.crd");
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    catalogue = std::move(loaded).value();
    // The score keeps a pointer to this fixture's catalogue, so the catalogue must stay alive as
    // long as the model.
    model.score().setCatalogue(&catalogue);
}

// Parses the text and composes it against the loaded catalogue. It then copies the result into the
// model's document with a path in the temp folder, opens it into the score, and exports it with a
// 9-point Sans Serif font.
ExportSource PrintUiTest::source(const std::string& composeText) {
    Result<ComposeSource> parsed = parseComposeSource(composeText);
    EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.error().message);
    Result<ExerciseFileContent> content = composeExercise(*parsed, catalogue);
    EXPECT_TRUE(content.ok()) << (content.ok() ? "" : content.error().message);
    model.score().document().fileHeader = content->fileHeader;
    model.score().document().header = content->header;
    model.score().document().noteRecords = content->noteRecords;
    model.score().document().documentPath = folder.file("print-1.hm");
    openDocumentIntoScore(model);
    return exportSourceOf(model, 0, TextFont{"Sans Serif", 9}, 120);
}

} // namespace velsora::testing
