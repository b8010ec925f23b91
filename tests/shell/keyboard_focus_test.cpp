// The score's keys and the menu shortcuts reach the score whatever widget of the main frame was
// clicked or shown last: the panels beside the score, the bars of the score window, the tempo
// slider.
#include <QCheckBox>
#include <QSlider>
#include <QToolButton>

#include "editor/ui/playback/playback_controller.h"
#include "score_flow_fixture.h"

namespace velsora::testing {
namespace {

class KeyboardFocusTest : public ScoreFlowMidiTest {
protected:
    // A click on a widget of the score window that takes no keys of its own.
    void clickOn(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    CorrectionWindow& correction() { return scoreEditor().feedback().correctionWindow(); }
    PlaybackTransport& transport() { return scoreEditor().feedback().playback().transport(); }
};

TEST_F(KeyboardFocusTest, F9CorrectsAgainRightAfterTheCorrectionWindowClosed) {
    ASSERT_TRUE(start());
    writeAnswer();
    type(Qt::Key_F9);
    ASSERT_EQ(app->panels().openPanel(), SlidePanels::Panel::Correction);
    QTest::mouseClick(correction().closeButton(), Qt::LeftButton);
    ASSERT_EQ(app->panels().openPanel(), SlidePanels::Panel::None);

    type(Qt::Key_F9);
    EXPECT_EQ(app->panels().openPanel(), SlidePanels::Panel::Correction);
    // The score still takes its keys: Home selects the first chord box.
    type(Qt::Key_Home);
    EXPECT_EQ(model().editing().selectedChordSlot, 1);
}

// F5 to F7 after a click on a bar of the score window, on the tempo slider or beside the score,
// and when the frame was activated with no widget holding the focus.
TEST_F(KeyboardFocusTest, PlaybackKeysWorkAfterAClickBesideTheScore) {
    ASSERT_TRUE(start());
    type(Qt::Key_F4);
    ASSERT_TRUE(model().editing().editMode == EditMode::Piano);
    QSlider* tempo = scoreEditor().pianoControls()->findChild<QSlider*>();
    const std::vector<std::pair<const char*, std::function<void()>>> places = {
        {"status bar", [this] { clickOn(&scoreWindow().statusBar()); }},
        {"tool bar", [this] { clickOn(scoreWindow().toolBar()); }},
        {"tempo slider", [this, tempo] { clickOn(tempo); }},
        {"score window", [this] { clickOn(&scoreWindow()); }},
        {"no focus",
         [] {
             if (QWidget* focused = QApplication::focusWidget()) {
                 focused->clearFocus();
             }
         }},
    };
    for (const auto& [name, act] : places) {
        act();
        type(Qt::Key_F5);
        EXPECT_TRUE(transport().clockRunning()) << name;
        type(Qt::Key_F6);
        EXPECT_FALSE(transport().clockRunning()) << name;
        type(Qt::Key_F5);
        type(Qt::Key_F7);
        EXPECT_EQ(transport().clock().position(), 0) << name;
        type(Qt::Key_F6);
    }
}

TEST_F(KeyboardFocusTest, KeysGoToTheScoreWhileTheChordTipIsShown) {
    ASSERT_TRUE(start());
    click(chordBoxPoint(2));
    MessagePanel& panel = frame().messagePanel();
    for (int waited = 0; waited < 3000 && !panel.isOpen(); waited += 50) {
        QTest::qWait(50);
    }
    ASSERT_TRUE(panel.isOpen());
    type(Qt::Key_Right);
    EXPECT_EQ(model().editing().selectedChordSlot, 3);
    // A tick in the panel's box does not keep the keys either.
    auto* box = panel.findChild<QCheckBox*>("dontShowAgain");
    ASSERT_NE(box, nullptr);
    clickOn(box);
    type(Qt::Key_Right);
    EXPECT_EQ(model().editing().selectedChordSlot, 4);
}

TEST_F(KeyboardFocusTest, RFlipsTheStemOfTheNoteBeingPlaced) {
    ASSERT_TRUE(start());
    editor().focusScore();
    type(Qt::Key_Home);
    type(Qt::Key_Space);
    const int placed = model().editing().keyboardNote;
    ASSERT_NE(placed, 0);
    const std::string caption = model().score().note(placed)->caption;
    type(Qt::Key_R);
    EXPECT_EQ(model().score().note(placed)->caption, flippedStemCaption(caption));
    type(Qt::Key_Return);
    EXPECT_EQ(model().editing().keyboardNote, 0);
    EXPECT_EQ(model().score().note(placed)->caption, flippedStemCaption(caption));
}

} // namespace
} // namespace velsora::testing
