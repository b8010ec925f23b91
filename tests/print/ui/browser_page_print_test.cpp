// Printing a browser page: the choice between the explanation and the exercise frame, and the
// page-print window that loads a frame's address and prints it (here into a PDF file).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QWebEngineView>

#include "core/app_folder.h"
#include "print/ui/frame_choice_dialog.h"
#include "print/ui/page_print_window.h"
#include "print_ui_fixture.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

// Answers the modal dialog once it is shown: picks an option (or none) and presses a button.
std::optional<int> chooseWith(int option, bool ok) {
    // The answer is queued on a zero timer so that it runs inside the modal loop that choose
    // starts; clicking before choose would leave the dialog waiting. An option of -1 keeps the
    // default choice.
    FrameChoiceDialog dialog(nullptr);
    QTimer::singleShot(0, &dialog, [&dialog, option, ok] {
        if (option >= 0) {
            dialog.option(option)->setChecked(true);
        }
        (ok ? dialog.okButton() : dialog.cancelButton())->click();
    });
    return dialog.choose();
}

TEST(FrameChoiceDialog, ExplanationIsOneAndExercisesTwoBelowTheFirstChoice) {
    FrameChoiceDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "印刷");
    EXPECT_EQ(dialog.option(0)->text(), "解説");
    EXPECT_EQ(dialog.option(1)->text(), "課題");
    EXPECT_TRUE(dialog.option(0)->isChecked()) << "the explanation is chosen at first";
    // The exercise option sits below the explanation option.
    EXPECT_GT(dialog.option(1)->y(), dialog.option(0)->y());

    // OK with nothing picked returns the default 0, the explanation; picking 1 returns 1, and
    // Cancel returns no choice.
    EXPECT_EQ(chooseWith(-1, true), 0);
    EXPECT_EQ(chooseWith(1, true), 1);
    EXPECT_EQ(chooseWith(1, false), std::nullopt) << "cancelled: nothing is printed";
}

class PagePrintWindowTest : public ::testing::Test {
protected:
    // A page of the course as the build installs it.
    std::string page() const {
        // The page path is built from the application folder and turned into a file URL before it
        // is handed to the window.
        return QUrl::fromLocalFile(QString::fromStdString(appFolder() + "VLS01/lesson01_text.html"))
            .toString()
            .toStdString();
    }

    // Answers the print dialogs: a set file makes printing go into that PDF, and an empty one
    // cancels.
    PdfPrinting dialogs;
    TempFolder folder;
};

TEST_F(PagePrintWindowTest, PrintsTheFramesPageIntoAPdf) {
    auto* window = new PagePrintWindow(dialogs, nullptr);
    window->setStartingAddress(page());
    window->load();
    // Loading runs in the web view, so the test polls until the window is no longer busy.
    ASSERT_TRUE(waitFor([window] { return !window->isBusy(); }));
    EXPECT_EQ(window->windowTitle(), "第1課 基本形の三和音") << "the page's title once loaded";

    dialogs.file = folder.file("page.pdf");
    bool printed = false;
    bool ok = false;
    // The result arrives through the printed signal; the flags are read only after waitFor sees
    // printed set.
    QObject::connect(window, &PagePrintWindow::printed, [&](bool success) {
        printed = true;
        ok = success;
    });
    window->printButton()->click();
    ASSERT_TRUE(waitFor([&printed] { return printed; }));
    EXPECT_TRUE(ok);
    std::ifstream pdf(dialogs.file, std::ios::binary);
    std::string head(4, '\0');
    pdf.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    // More than 10000 bytes shows that the page came out with its content and not as an empty PDF.
    EXPECT_GT(fs::file_size(dialogs.file), 10000u) << "the page with its pictures";
    window->close();
}

TEST_F(PagePrintWindowTest, TheSameWindowPrintsFromThePreview) {
    auto* window = new PagePrintWindow(dialogs, nullptr);
    window->setStartingAddress(page());
    window->load();
    ASSERT_TRUE(waitFor([window] { return !window->isBusy(); }));
    dialogs.file = folder.file("preview.pdf");
    // Preview goes through previewPrint, counted once, whose paint callback writes the file; the
    // file is awaited because it may appear after preview returns.
    window->preview();
    EXPECT_EQ(dialogs.previews, 1);
    EXPECT_TRUE(
        waitFor([this] { return fs::exists(dialogs.file) && fs::file_size(dialogs.file) > 0; }));
    window->close();
}

TEST_F(PagePrintWindowTest, AFrameNeverLoadedPrintsNothing) {
    auto* window = new PagePrintWindow(dialogs, nullptr);
    window->setStartingAddress("");
    window->load();
    EXPECT_EQ(window->windowTitle(), "");
    dialogs.file = folder.file("none.pdf");
    window->printButton()->click();
    // Lets queued work run, so that a late print would show up before the file is checked.
    QApplication::processEvents();
    EXPECT_FALSE(fs::exists(dialogs.file));
    EXPECT_EQ(window->view()->url(), QUrl());
    window->close();
}

} // namespace
} // namespace velsora::testing
