#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include "answer_fixture.h"
#include "core/settings.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "correction/ui/correction_window.h"
#include "editor/ui/playback/chord_tip_driver.h"
#include "editor/ui/playback/congratulation_driver.h"
#include "editor/ui/playback/duckling_widget.h"
#include "editor/ui/playback/piano_controls.h"
#include "editor/ui/playback/playback_controller.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_widget.h"
#include "feedback_test_support.h"
#include "shell/ui/feedback_wiring.h"

namespace velsora {
namespace {

using testing::catalogues;

// The score editor's widget in the score window, with the feedback connected to it as the
// application does.
class FeedbackWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        pane.area.resize(1100, 420);
        pane.scoreWindow->setGeometry(0, 0, 1100, 300);
        panels.setArea(&pane.area, pane.scoreWindow);
        messagePanel = new MessagePanel(&pane.area, panels, settings, presenter);
        editor = new ScoreEditorWidget(document, presenter, pacer, pane.scoreWindow);
        editor->setCatalogue(&catalogues().chords);
        auto* layout = new QVBoxLayout(pane.scoreWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(editor);
        editor->show();
        feedback = std::make_unique<FeedbackController>(scoreEditorFeedbackContext(
            *editor, catalogues().messages, catalogues().chords, midi.port, settings, presenter,
            panels, *messagePanel, [] { return 0.5; },
            [this] { editor->selectMode(EditMode::Edit); },
            [this] { playMenuCaption = editor->editModes().playMenuCaption(); }));
        connectScoreEditor(*editor, *feedback);
        controls = feedback->createPianoControls(pane.scoreWindow);
        controls->move(600, 262);
        controls->raise();
    }

    void write(const std::vector<testing::AnswerChord>& chords, int bars, int beats) {
        testing::writeAnswer(editor->model(), chords, bars, beats);
        editor->model().layoutView(editor->width(), false);
        editor->refresh();
    }

    // Whether the note head on surface 0 shows pixels of the colour.
    bool shows(const QImage& image, int note, QColor colour) {
        const ScoreItem* item = editor->model().score().note(note);
        const QRect box(static_cast<int>(item->centreX()) - 3,
                        static_cast<int>(item->centreY()) - 2, 7, 5);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (image.pixelColor(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    // The open document outlives the widgets that show it.
    ExerciseDocument document;
    testing::PaneArea pane;
    testing::InstantPacer pacer;
    testing::RecordingPresenter presenter;
    testing::RecordingPort midi;
    SlidePanels panels{pacer};
    Settings settings = defaultSettings();
    MessagePanel* messagePanel = nullptr;
    ScoreEditorWidget* editor = nullptr;
    PianoControls* controls = nullptr;
    std::unique_ptr<FeedbackController> feedback;
    std::string playMenuCaption;
};

TEST_F(FeedbackWiringTest, RedMarksShowOnTheFaultyNotesOfTheEngravedScore) {
    // IV to V with bass and tenor rising in fifths.
    write({{"0003", {53, 60, 69, 77}}, {"0004", {55, 62, 67, 71}}}, 1, 2);
    editor->model().score().document().header.isPractice = true;
    feedback->correct();
    ASSERT_TRUE(feedback->correctionWindow().isLoaded());

    const QImage image = editor->surfaceWidget(0)->grab().toImage();
    const QColor red(255, 0, 0);
    for (int note : {1, 2, 5, 6}) {
        EXPECT_TRUE(shows(image, note, red)) << note;
    }
    for (int note : {3, 4, 7, 8}) {
        EXPECT_FALSE(shows(image, note, red)) << note;
    }
    pane.area.grab().save(QDir::temp().filePath("velsora-feedback-red-marks.png"));
}

TEST_F(FeedbackWiringTest, CleanAnswerCelebratesOnTheScore) {
    write(testing::cleanAnswer(24), 6, 4);
    feedback->correct();
    ASSERT_TRUE(feedback->congratulationRunning());
    CongratulationDriver& congratulation = feedback->congratulation();
    // The duckling walks in from beyond the right end: two seconds later it is in view.
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 10; ++j) {
            congratulation.ducklingStep();
        }
        congratulation.congratulationTick();
    }
    EXPECT_TRUE(congratulation.duckling()->isVisible());
    EXPECT_EQ(feedback->correctionWindow().headline()->text(),
              QString::fromStdString(catalogues().messages.text(39)));
    editor->model().setScrollValue(100);
    editor->refresh();
    pane.area.grab().save(QDir::temp().filePath("velsora-feedback-congratulation.png"));
}

TEST_F(FeedbackWiringTest, PianoModeAndTheToolBarDriveThePlayback) {
    write({{"0001", {48, 55, 64, 72}}, {"0004", {55, 59, 62, 67}}}, 1, 2);
    editor->selectMode(EditMode::Piano);
    EXPECT_TRUE(controls->isVisible());
    PlaybackController& playback = feedback->playback();
    EXPECT_TRUE(playback.onAirLabel(0)->isVisible());

    editor->runCommand(Command::Play);
    ASSERT_TRUE(playback.playTimer().isActive());
    EXPECT_EQ(editor->editModes().playButtonState(), PlayButtonState::Playing);
    EXPECT_EQ(playMenuCaption, "一時停止(&P)");
    for (int tick = 0; tick < 8; ++tick) {
        playback.playTimerTick();
    }
    EXPECT_EQ(editor->model().score().note(1)->foreColor, kColourSounding);
    pane.area.grab().save(QDir::temp().filePath("velsora-feedback-playback.png"));

    editor->runCommand(Command::Stop);
    EXPECT_FALSE(playback.playTimer().isActive());
    EXPECT_EQ(playMenuCaption, "再生(&P)");
    editor->selectMode(EditMode::Edit);
    EXPECT_FALSE(controls->isVisible());
}

TEST_F(FeedbackWiringTest, TheChordTipFollowsTheEditorsSignals) {
    write({{"0001", {48, 55, 64, 72}}}, 1, 1);
    emit editor->chordTipArmed();
    EXPECT_TRUE(feedback->chordTip().armed());
    emit editor->chordTipCancelled();
    EXPECT_FALSE(feedback->chordTip().armed());
}

} // namespace
} // namespace velsora
