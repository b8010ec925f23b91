// Printing and export from the running application: the menu commands and the tool bar's
// printer open the preview, the bitmap is saved from it, and the file exports write their files.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPrinter>
#include <QTest>

#include "editor/compose_source.h"
#include "editor/exercise_composer.h"
#include "print/ui/print_dialogs.h"
#include "shell/ui/application.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/score_printing.h"
#include "shell_fixture.h"

namespace velsora::testing {
namespace {

using C = Command;

// A complete answer of one bar, so that every export has four voices to write.
constexpr const char* kAnswer = R"(key: F
time: 3/4
bars: 1
exercise: soprano
limit: 9
id: s2-007
name: soprano
text: -
advice: 1
given:   A4/q Bb4/q C5/q
alto:    F4/q F4/q E4/q
tenor:   C4/q D4/q C4/q
bass:    F3/q Bb2/q C3/q
symbols: I IV V
)";

// Prints into a PDF file instead of asking for a printer.
class FilePrinting : public PrintDialogs {
public:
    // Sends the print into a PDF at file and returns true, so the print path runs on without a
    // printer dialog.
    bool choosePrinter(QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file));
        return true;
    }
    // Does nothing. The tests drive the preview window's own button instead.
    void previewPrint(QPrinter&, const std::function<void(QPrinter&)>&) override {}
    // Set in SetUp before the Application exists.
    std::string file;
};

// Reads the first count bytes in binary mode. A missing or shorter file leaves the remaining bytes
// as '\0', so the comparison with a file signature fails rather than throwing.
std::string head(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

class PrintingFlowTest : public ::testing::Test {
protected:
    // Composes kAnswer with the chord catalogue and writes it as s2-007.hm, to be opened at
    // start-up. The path and the printing service are set before the Application is constructed
    // from h.state and h.services.
    void SetUp() override {
        auto source = parseComposeSource(kAnswer);
        auto chords = ChordCatalogue::load(std::string(VELSORA_TEST_DATA_DIR) + "/Chord2.crd");
        ASSERT_TRUE(source.ok() && chords.ok());
        auto content = composeExercise(*source, *chords);
        ASSERT_TRUE(content.ok()) << content.error().message;
        const std::string path = h.folder.file("s2-007.hm");
        writeExercise(path, *content);
        h.state.options.exercisePath = path;
        printing.file = h.folder.file("printed.pdf");
        h.services.printing = &printing;
        app = std::make_unique<Application>(h.state, h.services);
        ASSERT_TRUE(app->start());
    }
    // Fires the frame's action directly, as a menu click would, without any key handling.
    void trigger(C command) { app->frame().action(command)->trigger(); }
    // Dereferences the preview window, so call it only after a command has opened one. The tests
    // assert it is non-null first.
    PreviewWindow& preview() { return *app->printing()->previewWindow(); }
    void runPreviewAction() { preview().findChild<QAbstractButton*>("actionButton")->click(); }

    ShellHarness h;
    FilePrinting printing;
    std::unique_ptr<Application> app;
};

// All four commands are enabled and visible as soon as the start-up exercise is open.
TEST_F(PrintingFlowTest, TheExportsAreOfferedOnceAnExerciseIsOpen) {
    for (C command : {C::PrintScore, C::ExportPdf, C::ExportMusicXml, C::ExportMidi}) {
        EXPECT_TRUE(app->frame().action(command)->isEnabled()) << commandInfo(command).name;
        EXPECT_TRUE(app->frame().action(command)->isVisible()) << commandInfo(command).name;
    }
}

// The preview is titled with the exercise id. Its action prints through FilePrinting, so the file
// begins with the PDF signature, and no message is shown.
TEST_F(PrintingFlowTest, ThePrinterPrintsThePreviewedPage) {
    trigger(C::PrintScore);
    ASSERT_NE(app->printing()->previewWindow(), nullptr);
    EXPECT_TRUE(preview().isVisible());
    EXPECT_EQ(preview().windowTitle(), "s2-007");
    EXPECT_EQ(preview().job(), PreviewJob::Print);
    runPreviewAction();
    EXPECT_EQ(head(printing.file, 4), "%PDF");
    EXPECT_TRUE(h.presenter.shown.empty());
}

TEST_F(PrintingFlowTest, TheBitmapIsSavedWhereTheUserSaysAndTheNextDialogStartsThere) {
    // The bitmap export belongs to the authoring commands.
    trigger(C::AuthoringView);
    app->frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->frame()));
    // Typed through the window handle so the shortcut is dispatched like a real key. That needs
    // the frame active, hence the wait above.
    QTest::keyClick(app->frame().windowHandle(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_NE(app->printing()->previewWindow(), nullptr);
    EXPECT_EQ(preview().job(), PreviewJob::TrimmedBitmap);
    const std::string path = h.folder.file("page.bmp");
    // The chooser answers the save dialog with this path. A BMP file begins with "BM", and the
    // saved path is remembered for the next dialog.
    h.chooser.paths.push_back(path);
    runPreviewAction();
    EXPECT_EQ(head(path, 2), "BM");
    EXPECT_EQ(h.state.lastSavePath, path);
    EXPECT_FALSE(preview().isVisible());
    ASSERT_EQ(h.chooser.saveRequests.size(), 1u);
    EXPECT_EQ(h.chooser.saveRequests[0].proposedName, "s2-007");
}

TEST_F(PrintingFlowTest, MusicXmlAndMidiAreWrittenFromTheFileMenu) {
    const std::string xml = h.folder.file("answer.musicxml");
    const std::string midi = h.folder.file("answer.mid");
    // The chooser hands out paths in order: the first to the MusicXML export, the second to the
    // MIDI one. lastSavePath therefore ends on the MIDI file.
    h.chooser.paths = {xml, midi};
    trigger(C::ExportMusicXml);
    trigger(C::ExportMidi);
    EXPECT_EQ(head(xml, 5), "<?xml");
    EXPECT_EQ(head(midi, 4), "MThd");
    EXPECT_EQ(h.state.lastSavePath, midi);
    EXPECT_TRUE(h.presenter.shown.empty());
}

} // namespace
} // namespace velsora::testing
