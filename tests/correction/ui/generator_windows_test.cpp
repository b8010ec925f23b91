// The generator panel and the answer browser with scripted dialogs: files written after the
// question that names their size, Cancel leaving nothing half-written, answers paged from a file
// and from the count.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/app_folder.h"
#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "correction/answer_space.h"
#include "correction/ui/answer_browser_panel.h"
#include "correction/ui/generator_panel.h"
#include "document/exercise_loader.h"
#include "document/ui/file_chooser.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"
#include "support/recording_presenter.h"
#include "support/temp_folder.h"

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

// Loaded once on first call and shared by every test here. The cadence exercise keeps a pointer to
// it and both panels receive it, so the function-local static has to outlive them all.
const ChordCatalogue& catalogue() {
    static const ChordCatalogue loaded = ChordCatalogue::load(appFolder() + "Chord2.crd").value();
    return loaded;
}

// Loaded once like the chord catalogue. Its message 57 gives the expected text for a file that
// cannot be opened.
const TextCatalogue& messages() {
    static const TextCatalogue loaded = TextCatalogue::load(appFolder() + "Message1.mgt").value();
    return loaded;
}

// Chooses the queued paths instead of showing dialogs; an empty queue cancels.
class QueuedChooser : public FileChooser {
public:
    // Open and save dialogs draw from the same queue. A test queues its paths in the order the
    // panel will ask for them.
    std::optional<std::string> chooseOpenPath(const FileDialogRequest& request) override {
        return next(request);
    }
    std::optional<std::string> chooseSavePath(const FileDialogRequest& request) override {
        return next(request);
    }
    // Paths are consumed from the front. `requests` records every dialog asked for, including
    // those that were cancelled because the queue was empty.
    std::deque<std::string> paths;
    std::vector<FileDialogRequest> requests;

private:
    // The request is recorded before the queue is checked, so a cancelled dialog still leaves a
    // trace.
    std::optional<std::string> next(const FileDialogRequest& request) {
        requests.push_back(request);
        if (paths.empty()) {
            return std::nullopt;
        }
        std::string path = paths.front();
        paths.pop_front();
        return path;
    }
};

// A C major bass line; 24 chord sequences with every chord allowed.
GeneratorExercise cadence(std::vector<int> bass = {48, 53, 55, 48}) {
    // The exercise id "t01" matches the "t01.asc" paths the panel tests queue for its files.
    GeneratorExercise exercise;
    exercise.context.catalogue = &catalogue();
    exercise.givenPitches = std::move(bass);
    exercise.exerciseId = "t01";
    return exercise;
}

// Polls up to 3000 times at 10 ms, about 30 seconds in all. `qWait` keeps the event loop running,
// so the panel's timer can collect the finished job. The ASSERT only leaves this helper, so the
// test goes on after a timeout.
void waitUntilIdle(const GeneratorPanel& panel) {
    for (int i = 0; i < 3000 && panel.running(); ++i) {
        QTest::qWait(10);
    }
    ASSERT_FALSE(panel.running());
}

// Sorted so that comparisons do not depend on the order in which the directory lists its entries.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Members are built in declaration order, so `files`, `presenter` and `exercise` exist before
// `panel` uses them. The panel's lambda wraps whatever `exercise` holds when it is called, so
// reassigning `exercise` before a run changes what that run plans.
class GeneratorPanelTest : public TempFolderTest {
protected:
    QueuedChooser files;
    ScriptedMessages presenter;
    GeneratorExercise exercise = cadence();
    GeneratorPanel panel{[this] { return Result<GeneratorExercise>(exercise); }, files, presenter};
};

// Each run takes one queued path from its dialog. The chord run reports 24 sequences and leaves
// only the sequences file behind.
TEST_F(GeneratorPanelTest, ChordRunThenVoicingRunAskWithTheSizeBeforeWriting) {
    files.paths = {file("t01.asc"), file("t01.asc")};
    panel.chordRun();
    waitUntilIdle(panel);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_NE(presenter.shown[0].text.find("和音データ 24 件の候補がありました"),
              std::string::npos);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"t01.asc"});

    // `Yes` answers the question that names the counts and the size, before any answer file is
    // written.
    presenter.answers = {MessageAnswer::Yes};
    panel.voicingRun();
    waitUntilIdle(panel);
    ASSERT_EQ(presenter.shown.size(), 3u);
    const std::string& question = presenter.shown[1].text;
    EXPECT_EQ(presenter.shown[1].buttons, MessageButtons::YesNo);
    EXPECT_NE(question.find("和音データ 24 件、解答 "), std::string::npos) << question;
    EXPECT_NE(question.find("和音データがあと 23 件あります。続行しますか？"), std::string::npos);
    const std::vector<std::string> names = namesIn(folder.path());
    ASSERT_GE(names.size(), 2u);
    // Every file except "t01.asc" holds answers, so the saved count is the number of names minus
    // one.
    EXPECT_EQ(presenter.shown[2].text,
              std::to_string(names.size() - 1) + " 件の解答を保存しました。");
    // Once the run has ended, the panel is back in its idle state: a new chord run is possible and
    // there is nothing left to cancel.
    EXPECT_TRUE(panel.chordRunButton()->isEnabled());
    EXPECT_FALSE(panel.cancelButton()->isEnabled());
}

// Answering `No` to the question ends the run with a closing message. At most one file besides
// "t01.asc" may remain.
TEST_F(GeneratorPanelTest, NoWritesOnlyTheFirstSequencesFile) {
    files.paths = {file("t01.asc"), file("t01.asc")};
    panel.chordRun();
    waitUntilIdle(panel);
    presenter.answers = {MessageAnswer::Ok, MessageAnswer::No};
    panel.voicingRun();
    waitUntilIdle(panel);
    EXPECT_EQ(presenter.shown.back().text, "作業を終了します。");
    EXPECT_LE(namesIn(folder.path()).size(), 2u);
}

TEST_F(GeneratorPanelTest, CancelEndsTheRunWithoutQuestionOrFile) {
    // The panel collects a finished job only from its timer, so a Cancel given before the event
    // loop runs again is seen however fast the planning thread is.
    exercise = cadence({48, 45, 41, 43, 48, 41, 43, 48});
    files.paths = {file("t01.asc"), file("t01.asc")};
    panel.chordRun();
    waitUntilIdle(panel);
    // Cleared so the check below sees only messages from the cancelled run.
    presenter.shown.clear();
    panel.voicingRun();
    ASSERT_TRUE(panel.running());
    EXPECT_TRUE(panel.cancelButton()->isEnabled());
    panel.cancel();
    waitUntilIdle(panel);
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"t01.asc"});
}

// The three figures show that KB divides by 1000 and keeps one decimal: 362703 / 1000 = 362.703,
// shown as 362.7. Dividing by 1024 would give 354.2. Below 1000 bytes the plain byte count is
// kept, and "96.0" keeps its zero decimal.
TEST(GeneratorPanelTexts, SizesAndTheQuestion) {
    EXPECT_EQ(approximateSizeText(950), "約 950 バイト");
    EXPECT_EQ(approximateSizeText(362703), "約 362.7 KB");
    EXPECT_EQ(approximateSizeText(96e9), "約 96.0 GB");
}

class AnswerBrowserPanelTest : public TempFolderTest {
protected:
    // The panel is a member, so it is built before `SetUp` runs. The catalogue is set on the score
    // before the loaded document replaces the score's document, and `openDocumentIntoScore` then
    // builds the score from it.
    void SetUp() override {
        LoadContext context;
        context.chordDefinitionCount = catalogue().definitionCount();
        Result<LoadedExercise> loaded = loadExercise(appFolder() + "st01.hm", context);
        ASSERT_TRUE(loaded.ok());
        model.score().setCatalogue(&catalogue());
        model.score().document() = std::move(loaded->document);
        openDocumentIntoScore(model);
    }

    ScoreModel model;
    QueuedChooser files;
    ScriptedMessages presenter;
    // One entry per call of the surface hook: true when the answer surface is shown, false when it
    // is hidden.
    std::vector<bool> surfaceShown;
    int answersChanged = 0;
    AnswerBrowserPanel panel{
        model,
        catalogue(),
        messages(),
        files,
        presenter,
        AnswerBrowserHooks{[this](bool shown) { surfaceShown.push_back(shown); },
                           [this] { ++answersChanged; }}};
};

// Only the missing file, opened through `openCommand`, produces a message: its path followed by
// message 57. Empty, truncated, non-numeric and overflowing contents, and a directory passed to
// `openFile`, add no message and never show the surface.
TEST_F(AnswerBrowserPanelTest, MissingAndForeignFilesNeverShowAnAnswer) {
    files.paths = {file("none.asn")};
    panel.openCommand();
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].text, file("none.asn") + messages().text(57));

    for (const char* text : {"", "3\r\n8\r\n1,48", "x,y\r\n", "99999999999999999999\r\n1\r\n"}) {
        std::ofstream(file("bad.asn"), std::ios::binary | std::ios::trunc) << text;
        panel.openFile(file("bad.asn"));
    }
    fs::create_directories(folder.path() / "dir.asn");
    panel.openFile(file("dir.asn"));
    EXPECT_EQ(presenter.shown.size(), 1u);
    EXPECT_TRUE(surfaceShown.empty());
}

// `browseAllAnswers` starts at answer 1 of sequence 1, and the position label begins with the
// answer count T.
TEST_F(AnswerBrowserPanelTest, PagesThroughEveryAnswerOfTheExercise) {
    panel.browseAllAnswers();
    ASSERT_NE(panel.space(), nullptr);
    ASSERT_EQ(surfaceShown, std::vector<bool>{true});
    EXPECT_EQ(panel.answerBox()->edit()->text(), "1");
    EXPECT_EQ(panel.sequenceBox()->edit()->text(), "1");
    const std::string T = panel.space()->answerCount().toString();
    EXPECT_TRUE(panel.positionLabel()->text().startsWith(QString::fromStdString("/ " + T)));

    // Typing a number beyond T changes nothing; the arrow moves to the next answer.
    panel.answerBox()->edit()->clear();
    QTest::keyClicks(panel.answerBox()->edit(), "9");
    QTest::keyClicks(panel.answerBox()->edit(), "999");
    EXPECT_EQ(answersChanged, 2);
    // Whatever was typed past T, the box kept 9, so one step of the arrow lands on 10 and calls
    // the answer hook a third time.
    panel.answerBox()->upButton()->click();
    EXPECT_EQ(panel.answerBox()->value(), 10u);
    EXPECT_EQ(answersChanged, 3);

    // Closing hides the surface and leaves score 0 active in the document.
    panel.close();
    EXPECT_EQ(surfaceShown.back(), false);
    EXPECT_EQ(model.score().document().activeScore, 0);
}

} // namespace
} // namespace velsora::testing
