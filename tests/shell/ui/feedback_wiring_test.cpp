/*
 * Builds a score editor inside a test pane, connects a FeedbackController to it the way the
 * application does, and checks what the student would see. Each test writes an answer through
 * write(), so note positions are laid out before any pixels are grabbed. The scenarios covered
 * are: correction results as red marks on the score, a fault picked from the correction window
 * being scrolled into view with an amber halo, tool tips on red notes, the congratulation run,
 * piano-mode playback, and the chord tip. The pacer, presenter and MIDI port are recording or
 * instant test doubles, so no real timing, dialogs or sound are involved.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "answer_fixture.h"
#include "core/settings.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "correction/fault_notes.h"
#include "correction/ui/correction_window.h"
#include "editor/fault_marks.h"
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
        // The score window covers only the top 300 of the area's 420 pixels, and the piano
        // controls are later placed at y 262 inside it.
        pane.area.resize(1100, 420);
        pane.scoreWindow->setGeometry(0, 0, 1100, 300);
        panels.setArea(&pane.area, pane.scoreWindow);
        // The message panel must exist before the feedback context is built, since the context
        // takes it by reference.
        messagePanel = new MessagePanel(&pane.area, panels, settings, presenter);
        editor = new ScoreEditorWidget(document, presenter, pacer, pane.scoreWindow);
        editor->setCatalogue(&catalogues().chords);
        auto* layout = new QVBoxLayout(pane.scoreWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(editor);
        editor->show();
        // Besides the collaborators, the context takes three callables: one returning a fixed 0.5,
        // one that switches the editor back to Edit mode, and one that copies the play menu
        // caption into playMenuCaption, which the playback test reads.
        feedback = std::make_unique<FeedbackController>(scoreEditorFeedbackContext(
            *editor, catalogues().messages, catalogues().chords, midi.port, settings, presenter,
            panels, *messagePanel, [] { return 0.5; },
            [this] { editor->selectMode(EditMode::Edit); },
            [this] { playMenuCaption = editor->editModes().playMenuCaption(); }));
        // This wiring is what lets the editor's own signals and commands reach the controller; the
        // chord-tip test emits those signals directly and relies on it.
        connectScoreEditor(*editor, *feedback);
        // The controls get the score window as parent and are raised above the editor so that the
        // layout's only child does not cover them.
        controls = feedback->createPianoControls(pane.scoreWindow);
        controls->move(600, 262);
        controls->raise();
    }

    // The layout at the editor's current width gives every note its centre coordinates; shows()
    // and hasNear() read those centres.
    void write(const std::vector<testing::AnswerChord>& chords, int bars, int beats) {
        testing::writeAnswer(editor->model(), chords, bars, beats);
        editor->model().layoutView(editor->width(), false);
        editor->refresh();
    }

    // Whether the note head on surface 0 shows pixels of the colour.
    bool shows(const QImage& image, int note, QColor colour) {
        // Checks a 7×5 box around the note head for an exact colour match, e.g. a centre (100, 50)
        // covers x 97..103 and y 48..52.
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
    // Declared after the pane and widgets, so it is destroyed before them.
    std::unique_ptr<FeedbackController> feedback;
    std::string playMenuCaption;
};

TEST_F(FeedbackWiringTest, RedMarksShowOnTheFaultyNotesOfTheEngravedScore) {
    // IV to V with bass and tenor rising in fifths.
    write({{"0003", {53, 60, 69, 77}}, {"0004", {55, 62, 67, 71}}}, 1, 2);
    // Both correction tests set this header flag before correct(); the clean-answer test does not.
    editor->model().score().document().header.isPractice = true;
    // Pitches {53,60,…} then {55,62,…}: bass to tenor is 7 semitones in both chords, so notes 1
    // and 2 of chord one and notes 5 and 6 of chord two form the fault.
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
    // The saved screenshot is for inspection only; nothing asserts on it.
    pane.area.grab().save(QDir::temp().filePath("velsora-feedback-red-marks.png"));
}

// Whether a pixel near the note head shows the colour (within a tolerance).
bool hasNear(const QImage& image, QPointF centre, int radius, QColor colour) {
    // Scans a (2r+1)² square, 25×25 for r = 12, and accepts any pixel whose channels each differ
    // by less than 24. For example, (250,140,10) matches amber (235,130,0) because the differences
    // are 15, 10 and 10.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QColor pixel = image.pixelColor(static_cast<int>(centre.x()) + dx,
                                                  static_cast<int>(centre.y()) + dy);
            if (std::abs(pixel.red() - colour.red()) < 24 &&
                std::abs(pixel.green() - colour.green()) < 24 &&
                std::abs(pixel.blue() - colour.blue()) < 24) {
                return true;
            }
        }
    }
    return false;
}

// Rests the pointer at a point of the exercise score and returns the tool tip that came up.
QString restPointer(ScoreWidget* surface, QPointF point) {
    const QPoint local = point.toPoint();
    // Sends a ToolTip help event synchronously, with local and global positions that agree, and
    // then reads whatever tip text Qt is showing.
    QHelpEvent help(QEvent::ToolTip, local, surface->mapToGlobal(local));
    QApplication::sendEvent(surface, &help);
    return QToolTip::text();
}

TEST_F(FeedbackWiringTest, APickedFaultStandsOutOnTheScoreAndRedNotesNameTheirFaults) {
    // Twenty-three clean chords, then I to II with bass and tenor in octaves and tenor and
    // soprano (and bass and soprano) in fifths: the faults lie beyond the right edge.
    std::vector<testing::AnswerChord> chords = testing::cleanAnswer(23);
    chords.push_back({"0002", {50, 62, 65, 69}});
    // Twenty-four chords over 6 bars of 4 beats make the score wider than the view, so a scroll
    // bar appears and the last chord starts out of sight.
    write(chords, 6, 4);
    editor->model().score().document().header.isPractice = true;
    ScoreModel& model = editor->model();
    ASSERT_TRUE(model.view().scroll.visible);
    feedback->correct();

    CorrectionWindow& window = feedback->correctionWindow();
    ASSERT_TRUE(window.lastRun().has_value());
    const CorrectionRun& run = *window.lastRun();
    ASSERT_EQ(run.report.row, VerdictRow::Parallels);
    ASSERT_EQ(window.faultList()->count(), 2);
    const std::vector<int> octaves = notesOfListLine(run.report, run.faults, 0);
    const std::vector<int> fifths = notesOfListLine(run.report, run.faults, 1);
    ASSERT_FALSE(octaves.empty());
    for (int note : octaves) {
        ASSERT_FALSE(model.isVisibleInView(*model.score().note(note))) << note;
    }

    QListWidget* list = window.faultList();
    // Clicking the first row must emphasise exactly its notes, move the scroll bar to the model's
    // scroll value, and shift surface 0 to the model's left edge.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(model.view().faults.emphasised, octaves);
    EXPECT_EQ(editor->scrollBar()->value(), model.view().scroll.value);
    EXPECT_EQ(editor->surfaceWidget(0)->x(), static_cast<int>(model.score().surface(0).left));
    for (int note : octaves) {
        EXPECT_TRUE(model.isVisibleInView(*model.score().note(note))) << note;
    }

    // An amber halo stands behind the picked notes, not behind the other red notes.
    const QImage image = editor->surfaceWidget(0)->grab().toImage();
    const QColor amber(235, 130, 0);
    // Bass and tenor appear in both lists and must carry the halo; the soprano, which is only in
    // the fifths, must not.
    for (int note : fifths) {
        const ScoreItem* item = model.score().note(note);
        const bool picked = std::find(octaves.begin(), octaves.end(), note) != octaves.end();
        EXPECT_EQ(hasNear(image, QPointF(item->centreX(), item->centreY()), 12, amber), picked)
            << note;
    }
    pane.area.grab().save(QDir::temp().filePath("velsora-feedback-picked-fault.png"));

    // The soprano of the last chord takes part in the fifths only and says so.
    const ScoreItem* soprano = model.score().note(fifths.back());
    ASSERT_EQ(soprano->foreColor, kColourFault);
    ScoreWidget* surface = editor->surfaceWidget(0);
    const QPointF head(soprano->centreX(), soprano->centreY());
    const QString fifthsText = QString::fromStdString(catalogues().messages.text(35));
    EXPECT_EQ(surface->tipAt(head), fifthsText);
    EXPECT_EQ(restPointer(surface, head), fifthsText);
    // The same x, but at y 20 away from the head, gives no tip, so tips are tied to the note head
    // itself.
    EXPECT_EQ(surface->tipAt(QPointF(soprano->centreX(), 20)), QString());
    // Nor does a note that is not red.
    const ScoreItem* firstBass = model.score().note(1);
    EXPECT_EQ(surface->tipAt(QPointF(firstBass->centreX(), firstBass->centreY())), QString());

    // Closing the window takes the emphasis away and keeps the red marks.
    window.closeButton()->click();
    EXPECT_TRUE(model.view().faults.emphasised.empty());
    EXPECT_EQ(soprano->foreColor, kColourFault);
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
    // This scroll value only frames the screenshot.
    editor->model().setScrollValue(100);
    editor->refresh();
    pane.area.grab().save(QDir::temp().filePath("velsora-feedback-congratulation.png"));
}

TEST_F(FeedbackWiringTest, PianoModeAndTheToolBarDriveThePlayback) {
    write({{"0001", {48, 55, 64, 72}}, {"0004", {55, 59, 62, 67}}}, 1, 2);
    // Entering Piano mode is what shows the controls and the on-air label.
    editor->selectMode(EditMode::Piano);
    EXPECT_TRUE(controls->isVisible());
    PlaybackController& playback = feedback->playback();
    EXPECT_TRUE(playback.onAirLabel(0)->isVisible());

    editor->runCommand(Command::Play);
    ASSERT_TRUE(playback.playTimer().isActive());
    EXPECT_EQ(editor->editModes().playButtonState(), PlayButtonState::Playing);
    // This caption arrives through the callback given in SetUp, not by reading the menu.
    EXPECT_EQ(playMenuCaption, "一時停止(&P)");
    // Eight manual ticks advance playback far enough that note 1 is coloured as sounding.
    for (int tick = 0; tick < 8; ++tick) {
        playback.playTimerTick();
    }
    EXPECT_EQ(editor->model().score().note(1)->foreColor, kColourSounding);
    pane.area.grab().save(QDir::temp().filePath("velsora-feedback-playback.png"));

    editor->runCommand(Command::Stop);
    EXPECT_FALSE(playback.playTimer().isActive());
    EXPECT_EQ(playMenuCaption, "再生(&P)");
    editor->selectMode(EditMode::Edit);
    // Leaving Piano mode hides the controls again.
    EXPECT_FALSE(controls->isVisible());
}

TEST_F(FeedbackWiringTest, TheChordTipFollowsTheEditorsSignals) {
    write({{"0001", {48, 55, 64, 72}}}, 1, 1);
    // Emitting the editor's signals directly checks only the connectScoreEditor wiring, without
    // any mouse input.
    emit editor->chordTipArmed();
    EXPECT_TRUE(feedback->chordTip().armed());
    emit editor->chordTipCancelled();
    EXPECT_FALSE(feedback->chordTip().armed());
}

} // namespace
} // namespace velsora
