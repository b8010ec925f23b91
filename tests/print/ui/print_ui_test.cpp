/*
 * Checks the print and export paths from a score opened in the model. These cover the preview
 * image and bitmaps, sheet fitting and PDF pages, MIDI output and its refusal, the preview
 * window's print and bitmap jobs, and file exports. Each test builds its export source through
 * PrintUiTest::source and hands it to layout, rendering, exportBytes or the windows. The fixture's
 * recording types answer the printer and file dialogs.
 */
#include <QAbstractButton>
#include <QFile>
#include <QSignalSpy>

#include <filesystem>
#include <fstream>

#include "../midi_reader.h"
#include "print/ui/file_exports.h"
#include "print/ui/page_images.h"
#include "print/ui/page_sheets.h"
#include "print/ui/preview_window.h"
#include "print_ui_fixture.h"

namespace velsora {
namespace {

using testing::PrintUiTest;

// Message numbers become "message n", so a test can see which message an error used. A failed
// export is reported and yields an empty vector.
std::vector<std::uint8_t> exported(ExportFormat format, const ExportSource& source) {
    SilentProgress progress;
    Result<std::vector<std::uint8_t>> bytes = exportBytes(
        format, source, [](int n) { return "message " + std::to_string(n); }, progress);
    EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.error().message);
    return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
}

int count(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    const std::string all(bytes.begin(), bytes.end());
    int found = 0;
    // The search restarts one byte after each hit, so overlapping matches are counted too.
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) {
        ++found;
    }
    return found;
}

TEST_F(PrintUiTest, ThePreviewImageIsTheSurfaceWithTheScoreInBlack) {
    const ExportSource answer = source();
    const PageLayout layout =
        *layoutPage(answer.header, answer.viewportWidth, PageVariant::Normal, false);
    const QImage image = renderPageImage(answer.pageContent(), layout);
    EXPECT_EQ(image.width(), static_cast<int>(layout.surfaceWidth));
    // Three bars fit in one system, and a one-system surface is 250 pixels high.
    EXPECT_EQ(image.height(), 250);
    // A staff line and a bar line are pure black; the margin above the title is white.
    EXPECT_EQ(image.pixel(200, 70) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(30, 150) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);

    const std::vector<std::uint8_t> bitmap = exported(ExportFormat::Bitmap, answer);
    ASSERT_GE(bitmap.size(), 62u);
    // The untrimmed bitmap holds every row of the image, 62 header bytes plus 250 padded rows;
    // trimming drops rows.
    EXPECT_EQ(bitmap.size(), 62u + static_cast<std::size_t>(bitmapRowBytes(image.width())) * 250);
    const std::vector<std::uint8_t> trimmed = exported(ExportFormat::TrimmedBitmap, answer);
    EXPECT_LT(trimmed.size(), bitmap.size());
}

TEST_F(PrintUiTest, PagesFitAFourAndLetterBothWays) {
    const ExportSource answer = source();
    const PageLayout layout =
        *layoutPage(answer.header, answer.viewportWidth, PageVariant::Normal, true);
    struct Paper {
        QPageSize::PageSizeId id;
        QPageLayout::Orientation orientation;
    };
    for (const Paper paper :
         {Paper{QPageSize::A4, QPageLayout::Portrait}, Paper{QPageSize::A4, QPageLayout::Landscape},
          Paper{QPageSize::Letter, QPageLayout::Portrait},
          Paper{QPageSize::Letter, QPageLayout::Landscape}}) {
        // The printable area of each sheet with 15 mm margins, in pixels at 1200 dpi.
        const QRectF sheet = QPageLayout(QPageSize(paper.id), paper.orientation,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter)
                                 .paintRectPixels(1200);
        const SheetFit fit =
            fitOnSheets(layout, SheetArea{sheet.width(), sheet.height(), 1200}, true);
        // The surface is measured at 96 dpi, so it grows by 1200 / 96 = 12.5 before the shrink.
        // The height counts 250 for the first system and 224 for each further one.
        EXPECT_LE(layout.surfaceWidth * 1200 / 96 * fit.shrink, sheet.width() + 1e-6);
        EXPECT_LE((224 * (layout.systems.size() - 1) + 250) * 1200 / 96 * fit.shrink,
                  sheet.height() + 1e-6);
        // Fitting must not shrink these three bars to half size or less.
        EXPECT_GT(fit.shrink, 0.5);

        Result<QByteArray> pdf =
            pdfDocument(answer.pageContent(), layout, paper.id, paper.orientation);
        ASSERT_TRUE(pdf.ok());
        EXPECT_TRUE(pdf->startsWith("%PDF"));
    }
}

TEST_F(PrintUiTest, ALongScoreFlowsOverSeveralPdfPages) {
    std::string text = testing::kPrintedAnswer;
    // Turns the three-bar answer into 24 bars by writing each part eight times over.
    text.replace(text.find("bars: 3"), 7, "bars: 24");
    // Replaces the rest of the key's line with that text repeated, joined by " |" so that each
    // copy starts a new bar.
    auto repeat = [&](const std::string& key, int times) {
        const auto at = text.find(key);
        const auto end = text.find('\n', at);
        const std::string line = text.substr(at + key.size(), end - at - key.size());
        std::string longer;
        for (int i = 0; i < times; ++i) {
            longer += (i ? " |" : "") + line;
        }
        text.replace(at + key.size(), end - at - key.size(), longer);
    };
    for (const char* key : {"given:", "tenor:", "alto:", "soprano:", "symbols:"}) {
        repeat(key, 8);
    }
    const ExportSource longScore = source(text);
    ASSERT_EQ(longScore.header.barCount, 24);
    // Pages are counted by "/Type /Page" followed by a newline or a space, which keeps "/Type
    // /Pages" out of the count.
    const std::vector<std::uint8_t> pdf = exported(ExportFormat::Pdf, longScore);
    // Six systems: five on the first A4 sheet, one on the second.
    EXPECT_EQ(count(pdf, "/Type /Page\n") + count(pdf, "/Type /Page "), 2) << "pages";
}

TEST_F(PrintUiTest, MidiHoldsFourNoteOnsPerChordAtThePlaybackTempo) {
    const ExportSource answer = source();
    const auto midi = testing::readMidi(exported(ExportFormat::Midi, answer));
    ASSERT_TRUE(midi.has_value());
    EXPECT_EQ(midi->trackCount, 5);
    // 500000 microseconds a quarter is 120 beats a minute.
    EXPECT_EQ(midi->microsPerQuarter, 500000u);
    // Eleven chords; the final half note is struck again on its second beat.
    EXPECT_EQ(midi->noteOns.size(), 4u * 12);
    std::map<std::uint32_t, int> perSlot;
    for (const auto& on : midi->noteOns) {
        ++perSlot[on.tick];
    }
    // Twelve distinct onset ticks with four note-ons each, one per voice.
    EXPECT_EQ(perSlot.size(), 12u);
    for (const auto& [tick, ons] : perSlot) {
        EXPECT_EQ(ons, 4) << tick;
    }
}

TEST_F(PrintUiTest, MidiIsRefusedWhenPlaybackWouldBe) {
    ExportSource overrun = source();
    // Whole notes overrun every beat but the first of a bar of 4/4.
    for (PlaybackNote& note : overrun.playbackNotes) {
        note.tag = "U1";
    }
    SilentProgress progress;
    Result<std::vector<std::uint8_t>> bytes = exportBytes(
        ExportFormat::Midi, overrun, [](int n) { return "message " + std::to_string(n); },
        progress);
    // Only the first three overruns are named, followed by "など" and message 53 from the lookup.
    ASSERT_FALSE(bytes.ok());
    // The four voices' whole notes of a beat read alike and are named once.
    EXPECT_EQ(bytes.error().message,
              "1小節2拍目の全音符、1小節3拍目の全音符、1小節4拍目の全音符など：message 53");
}

TEST_F(PrintUiTest, ThePreviewPrintsIntoTheChosenPrinter) {
    testing::RecordingMessages messages;
    testing::QueuedFiles files;
    testing::PdfPrinting printing;
    PreviewWindow window(messages, files, printing);
    window.open(PreviewJob::Print, source(), "", "");
    window.show();
    EXPECT_EQ(window.windowTitle(), "PRINT-1");
    auto* action = window.findChild<QAbstractButton*>("actionButton");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), kPrintButtonText);
    EXPECT_FALSE(action->icon().isNull());
    EXPECT_FALSE(window.preview().isNull());

    // No file is set yet, so choosePrinter reports a cancel and nothing is printed.
    window.runAction(); // cancelled: nothing happens
    printing.file = folder.file("printed.pdf");
    // With a file set, the second run prints into it; no message is shown and the window stays
    // open.
    window.runAction();
    QFile printed(QString::fromStdString(printing.file));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PrintUiTest, AScoreOfFiveSystemsIsNotPrinted) {
    testing::RecordingMessages messages;
    testing::QueuedFiles files;
    testing::PdfPrinting printing;
    printing.file = folder.file("never.pdf");
    PreviewWindow window(messages, files, printing);
    ExportSource longScore = source();
    // Seventeen bars give five systems, one more than printing accepts. The action shows one
    // information message, and no file is written.
    longScore.header.barCount = 17;
    window.open(PreviewJob::Print, longScore, "", "");
    window.runAction();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kTooLongToPrintText);
    EXPECT_EQ(messages.shown[0].caption, kTooLongToPrintTitle);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_FALSE(std::filesystem::exists(printing.file));
    // The preview itself shows all five systems.
    EXPECT_EQ(window.preview().height(), 1130);
}

TEST_F(PrintUiTest, TheBitmapJobSavesUnderTheExerciseNameAndCloses) {
    testing::RecordingMessages messages;
    testing::QueuedFiles files;
    testing::PdfPrinting printing;
    PreviewWindow window(messages, files, printing);
    QSignalSpy saved(&window, &PreviewWindow::bitmapSaved);
    window.open(PreviewJob::TrimmedBitmap, source(), "/home/student/st01.answer.hm",
                "/home/student/bitmaps");
    window.show();
    auto* action = window.findChild<QAbstractButton*>("actionButton");
    EXPECT_EQ(action->text(), kBitmapButtonText);
    EXPECT_TRUE(action->icon().isNull());

    window.runAction(); // the save dialog is cancelled: the window stays
    ASSERT_EQ(files.requests.size(), 1u);
    // The proposed name drops only the last extension of the document path, and the initial folder
    // is the one passed to open.
    EXPECT_EQ(files.requests[0].proposedName, "st01.answer");
    EXPECT_EQ(files.requests[0].initialFolder, "/home/student/bitmaps");
    EXPECT_EQ(files.requests[0].filter, kBitmapFilter);
    EXPECT_TRUE(window.isVisible());

    const std::string path = folder.file("trimmed.bmp");
    files.paths.push_back(path);
    window.runAction();
    // Once the file is saved, the window hides and bitmapSaved fires once.
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(saved.count(), 1);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 62u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // Trimmed: fewer rows than the preview surface.
    const std::uint32_t rows = bytes[22] | (bytes[23] << 8);
    // The row count is read from the low 16 bits of the field at offset 22.
    EXPECT_LT(rows, static_cast<std::uint32_t>(window.preview().height()));
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace velsora

namespace velsora {
namespace {

TEST_F(PrintUiTest, FileExportsWriteTheChosenFileOrSayWhyNot) {
    testing::RecordingMessages messages;
    testing::QueuedFiles files;
    // The message lookup gives the same numbered text as in exported.
    FileExports exports(messages, files, [](int n) { return "message " + std::to_string(n); });
    const ExportSource answer = source();

    // No path is queued, so the save dialog cancels and nothing is exported; the proposed name is
    // the document path's stem.
    EXPECT_FALSE(exports.exportTo(ExportFormat::MusicXml, answer, "/x/print-1.hm", "/x"));
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].proposedName, "print-1");
    EXPECT_EQ(files.requests[0].filter, "MusicXML (*.musicxml)|*.musicxml");

    const std::string path = folder.file("answer.musicxml");
    files.paths.push_back(path);
    // With a path queued, exportTo returns that path even though no document path or folder was
    // given.
    EXPECT_EQ(exports.exportTo(ExportFormat::MusicXml, answer, "", ""), path);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Every note of the eleven four-part chords.
    EXPECT_EQ(count(bytes, "<pitch>"), 44);

    files.paths.push_back(folder.file("no-such-folder/answer.mid"));
    // Writing into a missing folder fails with one exclamation message, and the folder is not
    // created.
    EXPECT_FALSE(exports.exportTo(ExportFormat::Midi, answer, "", ""));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(folder.file("no-such-folder")));
}

} // namespace
} // namespace velsora
