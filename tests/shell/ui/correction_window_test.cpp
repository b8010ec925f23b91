/*
 * Exercises the feedback controller's correction flow on an offscreen pane area. Each test writes
 * an answer into a score model, runs correct(), and checks the result. The checks cover the
 * sliding correction window's texts and colours, the red marks on faulty notes, beeps and message
 * boxes, and, for clean answers, the congratulation with its fanfare and walking duckling. The
 * fixture builds the controller from a FeedbackContext whose callbacks give a repeatable random
 * sequence, resync the score widget's size and count edit-mode selections. Its steps object counts
 * animation steps instead of waiting. Tests drive the timers by hand through the congratulation
 * driver's tick and step methods, not through the event loop.
 */
#include <gtest/gtest.h>

#include <set>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "answer_fixture.h"
#include "core/settings.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "correction/ui/correction_window.h"
#include "editor/congratulation.h"
#include "editor/ui/playback/congratulation_driver.h"
#include "editor/ui/playback/duckling_widget.h"
#include "editor/ui/score_scale.h"
#include "editor/ui/score_widget.h"
#include "feedback_test_support.h"
#include "shell/ui/feedback_controller.h"

namespace velsora {
namespace {

using testing::catalogues;

// The score window's feedback on an offscreen pane area, with recorded MIDI and message boxes
// and animations that do not wait.
class CorrectionWindowTest : public ::testing::Test {
protected:
    // The order matters. The panels need their area before the message panel is made, and the
    // context refers to the message panel. The context reaches surface only through a lambda, so
    // surface can be created after the controller. attachScore comes last, once both exist.
    void SetUp() override {
        panels.setArea(&pane.area, pane.scoreWindow);
        messagePanel = new MessagePanel(&pane.area, panels, settings, presenter);
        FeedbackContext context{model,
                                modes,
                                catalogues().messages,
                                catalogues().chords,
                                midi.port,
                                settings,
                                presenter,
                                panels,
                                *messagePanel,
                                &pane.area,
                                [this] { return nextRandom(); },
                                [this] { surface->syncSize(); },
                                {},
                                {},
                                [this] { ++editModeSelections; },
                                &steps};
        controller = std::make_unique<FeedbackController>(context);
        // The panels ask the controller whether a congratulation is running, and the null check
        // keeps that query valid after the controller is reset, as the last test does.
        panels.setCongratulationRunning(
            [this] { return controller && controller->congratulationRunning(); });
        surface = new ScoreWidget(model, scale, 0, pane.scoreWindow);
        surface->show();
        controller->attachScore(0, surface, pane.scoreWindow, scale);
    }

    // Adds 0.37 and keeps only the fraction, giving 0.47, 0.84, 0.21 and so on, the same sequence
    // in every test.
    double nextRandom() {
        m_random = (m_random + 0.37);
        m_random -= static_cast<int>(m_random);
        return m_random;
    }

    CorrectionWindow& window() { return controller->correctionWindow(); }
    CongratulationDriver& congratulation() { return controller->congratulation(); }

    // Indices of the notes painted in the fault colour.
    std::set<int> redNotes() const {
        std::set<int> red;
        for (int index : model.score().notes().indices()) {
            if (model.score().note(index)->foreColor == kColourFault) {
                red.insert(index);
            }
        }
        return red;
    }

    // Plays the congratulation to its end and counts the notes struck.
    int playFanfareToTheEnd() {
        int strikes = 0;
        // The 10000-tick bound ends the loop if the congratulation never stops. Before each
        // fanfare tick, up to ten duckling steps run. The MIDI record is then cleared, so only
        // that tick's notes are counted, by their fanfare velocity.
        for (int tick = 0; tick < 10000 && congratulation().running(); ++tick) {
            for (int i = 0; i < 10 && congratulation().ducklingTimer().isActive(); ++i) {
                congratulation().ducklingStep();
            }
            midi.output->clear();
            congratulation().congratulationTick();
            for (const auto& sent : midi.sent()) {
                strikes += sent.velocity == kFanfareVelocity ? 1 : 0;
            }
        }
        return strikes;
    }

    testing::PaneArea pane;
    testing::InstantPacer pacer;
    testing::InstantSteps steps;
    testing::RecordingPresenter presenter;
    testing::RecordingPort midi;
    SlidePanels panels{pacer};
    Settings settings = defaultSettings();
    ScoreModel model;
    EditModes modes;
    MessagePanel* messagePanel = nullptr;
    ScoreScale scale;
    ScoreWidget* surface = nullptr;
    std::unique_ptr<FeedbackController> controller;
    int editModeSelections = 0;
    double m_random = 0.1;
};

QString message(int number) {
    return QString::fromStdString(catalogues().messages.text(number));
}

TEST_F(CorrectionWindowTest, CleanAnswerSlidesInBlueAndPlaysItsFanfare) {
    testing::writeAnswer(model, testing::cleanFourBars(), 4, 4);
    controller->correct();

    // An empty record means no message box appeared; gtest evaluates the streamed front() only
    // when the assertion fails, and then the record is not empty.
    ASSERT_TRUE(presenter.shown.empty()) << presenter.shown.front().text;
    ASSERT_TRUE(window().lastRun().has_value());
    EXPECT_TRUE(window().lastRun()->report.isClean());
    EXPECT_TRUE(window().isLoaded());
    EXPECT_EQ(panels.openPanel(), SlidePanels::Panel::Correction);
    // The window is docked against the area's right edge, and the score window shrinks to end
    // where the window begins.
    EXPECT_EQ(window().x(), pane.area.width() - window().width());
    EXPECT_EQ(pane.scoreWindow->width(), window().x());
    EXPECT_EQ(window().headline()->text(), message(39));
    EXPECT_EQ(window().headline()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(window().details()->text(), message(112));
    EXPECT_FALSE(window().faultList()->isVisibleTo(&window()));
    EXPECT_EQ(presenter.beeps, 0);
    // The tag reads "Congratulation" while the congratulation runs and "None" once it has ended.
    EXPECT_EQ(window().tag(), "Congratulation");

    ASSERT_TRUE(congratulation().running());
    EXPECT_TRUE(congratulation().fanfareTimer().isActive());
    // The fanfare ticks every 100 ms; the duckling timer stays off for this four-bar answer,
    // unlike the 24-chord answer used later.
    EXPECT_EQ(congratulation().fanfareTimer().interval(), 100);
    EXPECT_FALSE(congratulation().ducklingTimer().isActive());
    EXPECT_TRUE(redNotes().empty());

    // Four bars of 4/4: 4 x 4 x 4 + 1 notes, and the tick after the last ends it.
    EXPECT_EQ(playFanfareToTheEnd(), 65);
    EXPECT_FALSE(congratulation().running());
    EXPECT_FALSE(congratulation().fanfareTimer().isActive());
    EXPECT_EQ(window().tag(), "None");
    EXPECT_TRUE(window().details()->text().isEmpty());
    for (int index : model.score().notes().indices()) {
        EXPECT_EQ(model.score().note(index)->foreColor, kColourBlack);
    }
    // Each note hopped in five steps.
    EXPECT_EQ(steps.steps, 65 * 5);
}

// IV to V with bass and tenor rising in fifths, F3-C4 to G3-D4; alto and soprano fall. A practice
// exercise, so that beginning on IV and ending on V are allowed.
std::vector<testing::AnswerChord> consecutiveFifths() {
    return {{"0003", {53, 60, 69, 77}}, {"0004", {55, 62, 67, 71}}};
}

TEST_F(CorrectionWindowTest, FaultyAnswerPaintsExactlyItsNotesAndBeeps) {
    testing::writeAnswer(model, consecutiveFifths(), 1, 2);
    model.score().document().header.isPractice = true;
    controller->correct();

    ASSERT_TRUE(window().lastRun().has_value());
    const CorrectionRun& run = *window().lastRun();
    // ASSERT here because the texts checked below hold only for the parallels verdict.
    ASSERT_EQ(run.report.row, VerdictRow::Parallels);
    EXPECT_EQ(window().headline()->text(), message(25));
    EXPECT_EQ(window().headline()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(window().details()->text(), message(26) + "\n" + message(27));
    ASSERT_EQ(window().faultList()->count(), 1);
    EXPECT_EQ(window().faultList()->item(0)->text(), message(35));
    EXPECT_TRUE(window().faultList()->isVisibleTo(&window()));
    // A faulty answer beeps once and starts no congratulation; only notes are painted, and the
    // chord boxes keep their normal colour.
    EXPECT_EQ(presenter.beeps, 1);
    EXPECT_EQ(window().tag(), "None");
    EXPECT_FALSE(congratulation().running());

    // Bass and tenor of both chords, in the order the notes were placed.
    EXPECT_EQ(redNotes(), (std::set<int>{1, 2, 5, 6}));
    for (int box : model.score().chordBoxes().indices()) {
        EXPECT_EQ(model.score().chordBoxes().find(box)->backColor, kColourChordBoxNormal);
    }
    // The report panel holds the headline, the details and the list.
    EXPECT_GE(window().reportArea()->geometry().bottom(),
              window().faultList()->geometry().bottom());
    EXPECT_GT(window().details()->y(), window().headline()->geometry().bottom());
    EXPECT_GT(window().faultList()->y(), window().details()->geometry().bottom());

    // Saves a picture of the pane area in the temporary folder for inspection; no check is made
    // against it.
    pane.area.grab().save(QDir::temp().filePath("velsora-correction-faulty.png"));
}

TEST_F(CorrectionWindowTest, PreparationErrorNamesItsNumberAndLeavesTheWindowClosed) {
    // A half note in the last beat of the bar runs over the bar line.
    testing::writeAnswer(model, {{"0001", {48, 60, 64, 67}}}, 1, 4);
    // The index is kept to check that this very note is marked.
    const int longNote = testing::writeHalfNote(model, 72, 4);
    controller->correct();

    // A preparation error appears as one information box, and no window opens.
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].icon, MessageIcon::Information);
    // The number comes after the message and the error's Japanese name.
    EXPECT_EQ(presenter.shown[0].text,
              catalogues().messages.text(1) + "\n音符の長さの誤り Error No. 1");
    EXPECT_TRUE(redNotes().contains(longNote));
    EXPECT_FALSE(window().isLoaded());
    EXPECT_EQ(panels.openPanel(), SlidePanels::Panel::None);
}

TEST_F(CorrectionWindowTest, SecondCorrectClearsTheMarksAndClosesTheWindow) {
    testing::writeAnswer(model, consecutiveFifths(), 1, 2);
    model.score().document().header.isPractice = true;
    controller->correct();
    ASSERT_FALSE(redNotes().empty());
    ASSERT_TRUE(window().isLoaded());

    // A second correct() while the window is loaded closes the window instead of correcting again,
    // and the tag becomes empty rather than "None".
    controller->correct();
    EXPECT_FALSE(window().isLoaded());
    EXPECT_EQ(window().tag(), "");
    EXPECT_EQ(panels.openPanel(), SlidePanels::Panel::None);
    // The score window gets back the area's full width.
    EXPECT_EQ(pane.scoreWindow->width(), pane.area.width());
    // The second run prepared the answer again: the marks of the first are gone.
    EXPECT_TRUE(redNotes().empty());
}

TEST_F(CorrectionWindowTest, CloseButtonSlidesOutAndKeepsTheMarks) {
    testing::writeAnswer(model, consecutiveFifths(), 1, 2);
    model.score().document().header.isPractice = true;
    controller->correct();
    const std::set<int> marks = redNotes();
    // Closing with the button, unlike a second correct(), keeps the red marks.
    window().closeButton()->click();
    EXPECT_FALSE(window().isLoaded());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(panels.openPanel(), SlidePanels::Panel::None);
    EXPECT_EQ(redNotes(), marks);
}

TEST_F(CorrectionWindowTest, CleanAnswerWithoutMidiShowsNoSecondLine) {
    // With the MIDI port closed, no congratulation runs and the details line stays empty; the blue
    // headline remains.
    midi.port.close();
    testing::writeAnswer(model, testing::cleanFourBars(), 4, 4);
    controller->correct();
    EXPECT_EQ(window().headline()->text(), message(39));
    EXPECT_EQ(window().headline()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(window().details()->text().isEmpty());
    EXPECT_FALSE(congratulation().running());
}

TEST_F(CorrectionWindowTest, ActivationsEndTheCongratulationThenCloseTheWindow) {
    testing::writeAnswer(model, testing::cleanFourBars(), 4, 4);
    controller->correct();
    // One tick first, so the congratulation is under way when the clicks arrive.
    congratulation().congratulationTick();
    ASSERT_TRUE(congratulation().running());

    // The first click into the window only ends the congratulation.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(window().tag(), "None");
    EXPECT_TRUE(window().isLoaded());
    congratulation().congratulationTick();
    EXPECT_FALSE(congratulation().running());
    EXPECT_TRUE(window().isLoaded());

    // Only after the congratulation has ended does a click close the window.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_FALSE(window().isLoaded());
}

TEST_F(CorrectionWindowTest, ClickingTheDucklingEndsTheCongratulationAtTheNextTick) {
    testing::writeAnswer(model, testing::cleanAnswer(24), 6, 4);
    // The surface width is kept to check that the congratulation leaves it unchanged.
    const double width = model.score().surface(0).width;
    controller->correct();
    ASSERT_TRUE(congratulation().running());
    ASSERT_TRUE(congratulation().ducklingTimer().isActive());
    DucklingWidget* duckling = congratulation().duckling();
    ASSERT_NE(duckling, nullptr);
    EXPECT_TRUE(duckling->isVisibleTo(surface));
    // The duckling starts one duckling width past the surface's right edge and moves one pixel
    // left per step, so thirty steps put it 30 pixels further left.
    EXPECT_EQ(duckling->x(),
              static_cast<int>(model.score().surface(0).width) + DucklingWidget::kWidth);

    for (int i = 0; i < 30; ++i) {
        congratulation().ducklingStep();
    }
    EXPECT_EQ(duckling->x(),
              static_cast<int>(model.score().surface(0).width) + DucklingWidget::kWidth - 30);
    congratulation().congratulationTick();
    const int top = duckling->y();
    const int stepsBefore = steps.steps;
    // The click makes the duckling hop in five animation steps and land at the height it started
    // from; the congratulation ends only at the next tick.
    QTest::mouseClick(duckling, Qt::LeftButton);
    EXPECT_EQ(steps.steps - stepsBefore, 5);
    EXPECT_EQ(duckling->y(), top);
    EXPECT_EQ(window().tag(), "None");

    midi.output->clear();
    congratulation().congratulationTick();
    EXPECT_FALSE(congratulation().running());
    EXPECT_FALSE(congratulation().ducklingTimer().isActive());
    EXPECT_FALSE(duckling->isVisibleTo(surface));
    EXPECT_EQ(model.score().surface(0).width, width);
    // The ending tick sends exactly one MIDI message, with velocity 0.
    ASSERT_EQ(midi.sent().size(), 1u);
    EXPECT_EQ(midi.sent()[0].velocity, 0);
}

// The duckling still walks for a moment after the window was closed by its button; a click on it
// then must not leave the next correction closing the window instead of correcting.
TEST_F(CorrectionWindowTest, DucklingClickedAfterTheWindowClosedLeavesTheNextCorrectionWhole) {
    testing::writeAnswer(model, testing::cleanAnswer(24), 6, 4);
    controller->correct();
    ASSERT_TRUE(congratulation().ducklingTimer().isActive());
    // The window closes while the duckling is still walking; then the duckling is clicked and one
    // tick runs.
    window().closeButton()->click();
    ASSERT_FALSE(window().isLoaded());
    QTest::mouseClick(congratulation().duckling(), Qt::LeftButton);
    congratulation().congratulationTick();

    // The next correct() must open the window again, not act as a close.
    controller->correct();
    EXPECT_TRUE(window().isLoaded());
    EXPECT_EQ(panels.openPanel(), SlidePanels::Panel::Correction);
}

TEST_F(CorrectionWindowTest, CorrectingClosesAnOpenMessagePanelFirst) {
    messagePanel->showPanel("hint", MessagePanel::kHintTag);
    ASSERT_EQ(panels.openPanel(), SlidePanels::Panel::Message);
    testing::writeAnswer(model, testing::cleanFourBars(), 4, 4);
    controller->correct();
    // Correcting closes the open message panel before the correction window slides in.
    EXPECT_FALSE(messagePanel->isOpen());
    EXPECT_EQ(panels.openPanel(), SlidePanels::Panel::Correction);

    // While the congratulation runs no other panel opens.
    messagePanel->showPanel("hint", MessagePanel::kHintTag);
    EXPECT_FALSE(messagePanel->isOpen());
    // The refused panel is the source of the one beep, since a clean answer on its own does not
    // beep.
    EXPECT_EQ(presenter.beeps, 1);
}

TEST_F(CorrectionWindowTest, CorrectingInPianoModeReturnsToEditMode) {
    testing::writeAnswer(model, testing::cleanFourBars(), 4, 4);
    // In piano mode, correct() asks once for edit mode through the context's callback.
    model.editing().editMode = EditMode::Piano;
    controller->correct();
    EXPECT_EQ(editModeSelections, 1);
}

TEST_F(CorrectionWindowTest, NothingIsCorrectedWithoutMessageTexts) {
    // With an empty message catalogue, correct() shows an exclamation warning and loads no window;
    // the context's callbacks are left empty.
    const TextCatalogue empty;
    FeedbackContext context{model,
                            modes,
                            empty,
                            catalogues().chords,
                            midi.port,
                            settings,
                            presenter,
                            panels,
                            *messagePanel,
                            &pane.area,
                            {},
                            {},
                            {},
                            {},
                            {},
                            &steps};
    // A second controller on the same panels and message panel; the fixture's controller is not
    // used here.
    FeedbackController bare(context);
    testing::writeAnswer(model, testing::cleanFourBars(), 4, 4);
    bare.correct();
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].text, kNoMessageCatalogueWarning);
    EXPECT_EQ(presenter.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(bare.correctionWindow().isLoaded());
}

TEST_F(CorrectionWindowTest, TheWindowGoesWithItsController) {
    testing::writeAnswer(model, testing::cleanFourBars(), 4, 4);
    controller->correct();
    QPointer<CorrectionWindow> shown = &window();
    // Resetting the controller destroys its window, which the QPointer sees, and frees the panels,
    // so a hint can open again.
    controller.reset();
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(panels.openPanel(), SlidePanels::Panel::None);
    messagePanel->showPanel("hint", MessagePanel::kHintTag);
    EXPECT_TRUE(messagePanel->isOpen());
}

} // namespace
} // namespace velsora
