#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app_folder.h"
#include "core/chord_catalogue.h"
#include "core/ui/message_presenter.h"
#include "document/ui/file_chooser.h"
#include "editor/compose_source.h"
#include "editor/exercise_composer.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"
#include "print/ui/print_dialogs.h"
#include "print/ui/score_exports.h"
#include "support/temp_folder.h"

namespace velsora::testing {

// A complete answer of three bars in D major: accidentals beside the key, a ledger-line note,
// half notes and a chord symbol under every chord.
inline constexpr const char* kPrintedAnswer = R"(key: D
time: 4/4
bars: 3
exercise: bass
limit: 56
id: PRINT-1
name: print
text: -
advice: 1
given:   D3/q G2/q A2/q B2/q | E3/q A2/q D3/q G2/q | A2/q A2/q D3/h
tenor:   A3/q B3/q C#4/q B3/q | B3/q A3/q A3/q B3/q | A3/q G3/q F#3/h
alto:    D4/q D4/q E4/q F#4/q | G#4/q E4/q F#4/q D4/q | E4/q E4/q D4/h
soprano: F#5/q G5/q A5/q D5/q | B4/q C#5/q D5/q D5/q | C#5/q C#5/q D5/h
symbols: I IV V VI D7 V I IV V V7 I
)";

// Records message boxes; answers OK.
class RecordingMessages : public MessagePresenter {
public:
    MessageAnswer show(const MessageRequest& request) override {
        shown.push_back(request);
        return MessageAnswer::Ok;
    }
    void beep() override {}
    std::vector<MessageRequest> shown;
};

// Chooses queued paths instead of showing a dialog; an empty queue cancels.
class QueuedFiles : public FileChooser {
public:
    std::optional<std::string> chooseOpenPath(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseSavePath(const FileDialogRequest& request) override {
        requests.push_back(request);
        if (paths.empty()) {
            return std::nullopt;
        }
        std::string path = paths.front();
        paths.pop_front();
        return path;
    }
    std::deque<std::string> paths;
    std::vector<FileDialogRequest> requests;
};

// Prints into a PDF file instead of asking for a printer; cancels when no file is given.
class PdfPrinting : public PrintDialogs {
public:
    bool choosePrinter(QPrinter& printer) override;
    void previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
    std::string file;
    int previews = 0;
};

// The answer opened into a score as the score window holds it.
class PrintUiTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The export source of the composed answer, or of another compose text.
    ExportSource source(const std::string& composeText = kPrintedAnswer);

    ChordCatalogue catalogue;
    ScoreModel model;
    TempFolder folder;
};

} // namespace velsora::testing
