/*
 * Drives the score editor window through Qt test events (clicks, drags, keys, wheel turns, tool
 * bar actions and scroll bar moves) and checks the model, the status fields, the presenter's beeps
 * and the visible widgets afterwards. Most tests first open the fixture's two-bar C major bass
 * exercise and select a mode, because what a click or key does depends on the mode. Pointer
 * positions are surface pixels at zoom 1 in the fixture's 900×280 window. In these tests x 132,
 * 182 and 232 fall in successive slots, y 235 is the chord-box row, and one staff step is 4 px, so
 * E4 at y 102 becomes G4 at y 94.
 */
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

#include "editor/chord_boxes.h"
#include "editor/ui/chord_dialog_window.h"
#include "editor/ui/chord_member_controls.h"
#include "editor/ui/hover_label.h"
#include "editor/ui/lamp_panel.h"
#include "editor/ui/score_tool_bar.h"
#include "score_editor_widget_fixture.h"

namespace velsora {
namespace {

using testing::ScoreEditorWidgetTest;

// Pointer positions of a note head: 3 px left of and 2 px above its centre still hit it.
QPoint grip(const ScoreItem& note) {
    // The offset keeps the pointer off the exact centre, so hit-testing must accept a point near
    // the head rather than only its centre.
    return QPoint(static_cast<int>(note.centreX()) - 3, static_cast<int>(note.centreY()) - 2);
}

TEST_F(ScoreEditorWidgetTest, ClickInWriteModeWritesASelectedNoteAtThePointer) {
    openBassExercise();
    window.selectMode(EditMode::Write);
    // The spy counts emissions of modified, so the check below proves that one click emits it
    // exactly once.
    QSignalSpy modified(&window, &ScoreEditorWidget::modified);

    // The bottom line of the treble staff in the first slot: E4 over the given C3.
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(132, 102));

    auto notes = userNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(window.model().score().slotOfItem(*notes[0]), 1);
    EXPECT_EQ(window.model().score().soundingPitch(notes[0]->index), 64);
    EXPECT_EQ(notes[0]->foreColor, kColourSelected);
    EXPECT_EQ(notes[0]->caption, "q");
    EXPECT_TRUE(window.isDirty());
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(window.model().editing().selectedChordSlot, 1);
    EXPECT_EQ(window.status().notePitch, "E");
    // The note is in slot 1, which reads "1/1" here; the pitch field holds the letter only.
    EXPECT_EQ(window.status().notePosition, "1/1");
    EXPECT_TRUE(window.editCommandsEnabled());
    EXPECT_EQ(presenter.beeps, 0);
}

TEST_F(ScoreEditorWidgetTest, NoteDraggedBelowTheGivenBassIsRemovedWithABeep) {
    openBassExercise();
    window.selectMode(EditMode::Write);
    // Written above the given C3 of slot 1, then dragged down to G2 before the release.
    QTest::mousePress(score(), Qt::LeftButton, Qt::NoModifier, at(132, 162));
    QTest::mouseMove(score(), at(132, 190));
    QTest::mouseRelease(score(), Qt::LeftButton, Qt::NoModifier, at(132, 190));

    EXPECT_TRUE(userNotes().empty());
    // Leaving a note under the bass removes it with exactly one beep and no message box.
    EXPECT_EQ(presenter.beeps, 1);
}

TEST_F(ScoreEditorWidgetTest, DraggingANoteInEditModeMovesIt) {
    openBassExercise();
    window.selectMode(EditMode::Write);
    // The note is written in Write mode; switching to Edit mode below lets a press grab it instead
    // of writing another note.
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(182, 102));
    window.selectMode(EditMode::Edit);
    const ScoreItem* note = userNotes().at(0);

    // Up a third to G4 (the second line), and over into slot 3: the pointer's height decides.
    QPoint from = grip(*note);
    // Minus 3 mirrors grip's offset. y 94 is two staff steps above the y 102 where E4 was written.
    QPoint to(232 - 3, 94);
    QTest::mousePress(score(), Qt::LeftButton, Qt::NoModifier, from);
    // Dragging starts on the press itself, before any move.
    EXPECT_TRUE(window.model().editing().isDragging);
    QTest::mouseMove(score(), to);
    QTest::mouseRelease(score(), Qt::LeftButton, Qt::NoModifier, to);

    auto notes = userNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FALSE(window.model().editing().isDragging);
    EXPECT_EQ(window.model().score().slotOfItem(*notes[0]), 3);
    EXPECT_EQ(window.model().score().soundingPitch(notes[0]->index), 67);
    EXPECT_EQ(presenter.beeps, 0);
}

TEST_F(ScoreEditorWidgetTest, AClickSelectsTheSameNoteAtEveryZoom) {
    openBassExercise();
    window.selectMode(EditMode::Write);
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(132, 102));
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(182, 86));
    window.selectMode(EditMode::Edit);
    auto notes = userNotes();
    ASSERT_EQ(notes.size(), 2u);
    const int first = notes[0]->index;
    const int second = notes[1]->index;
    auto selected = [this](int index) {
        return window.model().score().note(index)->foreColor == kColourSelected;
    };

    // The non-integer zooms check that both the widget width and the scaled pointer round the same
    // way as the hit test.
    for (double zoom : {1.0, 2.0, 1.5, 0.75}) {
        window.setZoom(zoom);
        EXPECT_EQ(score()->width(),
                  static_cast<int>(std::ceil(window.model().score().surface(0).width * zoom)));
        for (int index : {first, second}) {
            const QPoint grip100 = grip(*window.model().score().note(index));
            // The zoom-1 grip is scaled and rounded to the nearest pixel, as a user's pointer over
            // the zoomed head would be.
            const QPoint pointer = (QPointF(grip100) * zoom).toPoint();
            QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, pointer);
            EXPECT_TRUE(selected(index)) << "zoom " << zoom << ", note " << index;
            // Selecting one note must deselect the other, so exactly one is selected after each
            // click.
            EXPECT_FALSE(selected(index == first ? second : first)) << "zoom " << zoom;
        }
    }
    // Clicks in Edit mode select notes and never write new ones.
    EXPECT_EQ(userNotes().size(), 2u);
    EXPECT_EQ(presenter.beeps, 0);
}

TEST_F(ScoreEditorWidgetTest, CtrlWheelAsksForZoomStepsAndThePlainWheelDoesNot) {
    std::vector<Command> commands;
    window.setCommandHandler([&commands](Command command) { commands.push_back(command); });
    auto turn = [this](int angle, Qt::KeyboardModifiers mods) {
        // The angle is in Qt's eighths of a degree, so 120 is one standard notch.
        QWheelEvent event(QPointF(200, 100), window.mapToGlobal(QPointF(200, 100)), QPoint(),
                          QPoint(0, angle), Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window, &event);
    };
    turn(120, Qt::ControlModifier);
    // Two notches at once give two ZoomOut commands.
    turn(-240, Qt::ControlModifier);
    // A fine wheel's small turns add up to one notch.
    turn(60, Qt::ControlModifier);
    turn(60, Qt::ControlModifier);
    // Without Ctrl the wheel sends no zoom command, so the list ends with the ZoomIn of the two
    // half notches.
    turn(120, Qt::NoModifier);
    EXPECT_EQ(commands, (std::vector<Command>{Command::ZoomIn, Command::ZoomOut, Command::ZoomOut,
                                              Command::ZoomIn}));
}

TEST_F(ScoreEditorWidgetTest, KeyboardPlacesMovesAndConfirmsANote) {
    openBassExercise();
    window.model().score().document().header.exerciseId = "B1";
    window.selectMode(EditMode::Write);
    window.focusScore();

    // Home selects the chord slot of slot 1, which Space then uses as the place for the keyboard
    // note.
    key(Qt::Key_Home);
    EXPECT_EQ(window.model().editing().selectedChordSlot, 1);
    key(Qt::Key_Space);
    // While a keyboard note is pending, keyboardNote holds its index; zero means none.
    int placed = window.model().editing().keyboardNote;
    ASSERT_NE(placed, 0);
    EXPECT_EQ(window.model().score().note(placed)->foreColor, kColourKeyboardNote);
    // E5, then down to C5; every other key only beeps meanwhile, and so does a click.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Home);
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(300, 120));
    // Both beeps come from the Home key and the click sent while the keyboard note was pending.
    EXPECT_EQ(presenter.beeps, 2);
    key(Qt::Key_Return);

    EXPECT_EQ(window.model().editing().keyboardNote, 0);
    // After Return the note keeps the pitch it was moved to, C5 (72), and takes the caption "q".
    EXPECT_EQ(window.model().score().soundingPitch(placed), 72);
    EXPECT_EQ(window.model().score().note(placed)->caption, "q");
    // Right confirms and moves the chord-box selection on.
    key(Qt::Key_Right);
    EXPECT_EQ(window.model().editing().selectedChordSlot, 2);
}

TEST_F(ScoreEditorWidgetTest, UpAndDownKeysMoveTheSelectedNote) {
    openBassExercise();
    window.selectMode(EditMode::Write);
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(132, 102));
    int note = userNotes().at(0)->index;
    window.focusScore();
    // Steps follow the staff, not semitones: E4 (64) goes to F4 (65) and then G4 (67).
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(window.model().score().soundingPitch(note), 67);
    key(Qt::Key_Down);
    EXPECT_EQ(window.model().score().soundingPitch(note), 65);
}

TEST_F(ScoreEditorWidgetTest, DigitKeyChoosesAChordThroughTheDialog) {
    openBassExercise();
    window.selectMode(EditMode::Write);
    // The click on slot 1's chord box selects it, which the digit key needs.
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(130, 235));
    ASSERT_EQ(window.model().editing().selectedChordSlot, 1);

    bool dialogSeen = false;
    // The zero-delay timer fires inside the modal dialog's event loop, while the digit key below
    // is still blocked. An ASSERT failing here only leaves the lambda, so dialogSeen records
    // whether the dialog appeared.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ChordDialogWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogSeen = true;
        EXPECT_EQ(dialog->inputBox()->text().toStdString(), "I");
        dialog->pressOk();
    });
    window.focusScore();
    key(Qt::Key_1);

    EXPECT_TRUE(dialogSeen);
    const ScoreItem* box =
        window.model().score().chordBoxes().find(window.model().score().chordBoxOfSlot(1));
    EXPECT_EQ(box->caption, "I");
    EXPECT_EQ(box->tag, "U0001");
    // Confirming a chord moves the chord-box selection on to the next slot.
    EXPECT_EQ(window.model().editing().selectedChordSlot, 2);
    EXPECT_TRUE(window.isDirty());
}

TEST_F(ScoreEditorWidgetTest, ADialogResultTheBoxCannotTakeLeavesTheBoxAndBeeps) {
    openBassExercise();
    // The runner returns a result in place of the dialog, so the double click below takes this
    // value without showing anything.
    window.setChordDialogRunner(
        [](QWidget*, int, bool, std::optional<char>) { return std::string("1A??"); });
    const ScoreItem before =
        *window.model().score().chordBoxes().find(window.model().score().chordBoxOfSlot(1));
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(130, 235));
    // The count is taken after the single click, so only what the double click adds is compared.
    const int beeps = presenter.beeps;
    QTest::mouseDClick(score(), Qt::LeftButton, Qt::NoModifier, at(130, 235));

    const ScoreItem* box =
        window.model().score().chordBoxes().find(window.model().score().chordBoxOfSlot(1));
    EXPECT_EQ(box->caption, before.caption);
    EXPECT_EQ(box->tag, before.tag);
    // A rejected result leaves the document unmodified as well as the box.
    EXPECT_FALSE(window.isDirty());
    EXPECT_EQ(presenter.beeps, beeps + 1);
}

TEST_F(ScoreEditorWidgetTest, ChordWithoutTheGivenBassOpensThePanelWithItsWarning) {
    openBassExercise();
    window.setChordDialogRunner(
        [](QWidget*, int, bool, std::optional<char>) { return chordDialogResultOf("c0013"); });
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(130, 235));
    QTest::mouseDClick(score(), Qt::LeftButton, Qt::NoModifier, at(130, 235));

    const ScoreItem* box =
        window.model().score().chordBoxes().find(window.model().score().chordBoxOfSlot(1));
    EXPECT_EQ(box->caption, "V7");
    EXPECT_TRUE(window.chordMemberPanelOpen());
    // Opening the panel shifts the score container right to x 130; closing it returns the
    // container to 0.
    EXPECT_EQ(window.container(0)->x(), 130);
    ChordMemberControls* controls = window.chordMemberControls();
    // The opener's caption is "Close"; its tool tip says so in Japanese.
    EXPECT_EQ(controls->opener()->text(), "Close");
    EXPECT_EQ(controls->opener()->toolTip(), "和音の構成音のパネルを閉じます");
    EXPECT_FALSE(controls->warning()->isHidden());
    EXPECT_EQ(controls->chordName(0)->text().toStdString(), "V7");
    EXPECT_EQ(window.chordMemberPanel().chosenSelector(), VoiceSelector::Bass);

    // The tenor selector shows what the chord offers the tenor.
    QTest::mouseClick(controls->selector(3), Qt::LeftButton);
    EXPECT_EQ(window.chordMemberPanel().chosenSelector(), VoiceSelector::Tenor);
    EXPECT_EQ(controls->selector(3)->styleSheet().contains("#fffadc"), true);
    bool memberShown = false;
    // Index 0 is skipped as in the other loops over notes; the chord member must show on surface
    // 2.
    for (const auto& [index, note] : window.model().score().notes().elements()) {
        memberShown = memberShown || (index > 0 && note.surface == 2 && note.isChordMember());
    }
    EXPECT_TRUE(memberShown);

    // The opener slides it shut again.
    QTest::mouseClick(controls->opener(), Qt::LeftButton);
    EXPECT_FALSE(window.chordMemberPanelOpen());
    EXPECT_EQ(window.container(0)->x(), 0);
    EXPECT_EQ(controls->opener()->toolTip(), "和音の構成音のパネルを開きます");
}

TEST_F(ScoreEditorWidgetTest, ClickOnAnEmptyChordBoxArmsTheTipAndKeysCancelIt) {
    openBassExercise();
    QSignalSpy armed(&window, &ScoreEditorWidget::chordTipArmed);
    QSignalSpy cancelled(&window, &ScoreEditorWidget::chordTipCancelled);
    // x 180 is the box of slot 2, which is still empty, so the click arms the chord tip.
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(180, 235));
    EXPECT_EQ(armed.count(), 1);
    window.focusScore();
    key(Qt::Key_Escape);
    EXPECT_EQ(cancelled.count(), 1);
    // Escape also clears the chord-box selection back to none (0).
    EXPECT_EQ(window.model().editing().selectedChordSlot, 0);
}

TEST_F(ScoreEditorWidgetTest, ToolBarMirrorsModesSwitchesAndLamps) {
    openBassExercise();
    ScoreToolBar* bar = window.toolBar();
    bar->action(Command::WriteMode)->trigger();
    EXPECT_EQ(window.model().editing().editMode, EditMode::Write);
    EXPECT_TRUE(bar->action(Command::WriteMode)->isChecked());
    EXPECT_FALSE(bar->action(Command::EditMode)->isChecked());
    // Lamp 1 is compared by the colour property the lamp panel sets, not by its painted pixels.
    EXPECT_TRUE(bar->lamps()->modeLamp(1)->property("colour").toString() == "#c8ff00");

    // The dotted button stays hidden until free note values are switched on.
    EXPECT_FALSE(bar->action(Command::Dotted)->isVisible());
    bar->action(Command::FreeNoteValue)->trigger();
    EXPECT_TRUE(window.model().editing().switches.freeChoice);
    EXPECT_TRUE(bar->action(Command::Dotted)->isVisible());
    EXPECT_TRUE(bar->noteAction()->isVisible());

    // The transport buttons belong to Piano mode only.
    EXPECT_FALSE(bar->action(Command::Play)->isVisible());
    // Piano mode can be entered only after the piano is marked available.
    window.setPianoAvailable(true);
    bar->action(Command::PianoMode)->trigger();
    EXPECT_TRUE(bar->action(Command::Play)->isVisible());
    // In Piano mode the semitone buttons give way to the transport buttons.
    EXPECT_FALSE(bar->action(Command::SemitoneUp)->isVisible());
}

TEST_F(ScoreEditorWidgetTest, ScrollBarAppearsForAWideScoreAndMovesBothScores) {
    ScoreModel& model = window.model();
    // Eight bars are opened without openBassExercise, to make the score wider than the window
    // narrowed below.
    testing::openExercise(model, 0, false, 8, 4, 4, true);
    window.refresh();
    window.resize(400, 280);
    QScrollBar* bar = window.scrollBar();
    ASSERT_FALSE(bar->isHidden());
    // The bar's range is 0 to 100 however wide the score is; the page step comes from the model's
    // scroll state.
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->pageStep(), model.view().scroll.largeChange);

    bar->setValue(100);
    // The right end of the score meets the right edge of the view.
    double scoreWidth = model.score().surface(0).width;
    // At value 100 the surface is shifted left by its overflow, so x is negative: the window width
    // minus the score width.
    EXPECT_EQ(window.surfaceWidget(0)->x(), static_cast<int>(400 - scoreWidth));
    // The second surface's left edge gets the same offset, which shows that both scores scroll
    // together.
    EXPECT_EQ(window.surfaceWidget(0)->x(), static_cast<int>(model.score().surface(1).left));

    window.resize(2000, 280);
    EXPECT_TRUE(bar->isHidden());
    // Once the whole score fits, the bar hides and the offset returns to 0.
    EXPECT_EQ(window.surfaceWidget(0)->x(), 0);
}

TEST_F(ScoreEditorWidgetTest, PointerOverTheScoreNamesItsPitchAndPosition) {
    openBassExercise();
    window.selectMode(EditMode::Write);
    window.setNotePanel(true);
    // y 94 is the G4 line, and x 240 falls in slot 3, shown as "1/3".
    QTest::mouseMove(score(), at(240, 94));
    EXPECT_EQ(window.status().pointerPitch, "G");
    EXPECT_EQ(window.status().pointerPosition, "1/3");
    QLabel* name = window.noteNameLabel();
    EXPECT_FALSE(name->isHidden());
    EXPECT_EQ(name->text().toStdString(), "G");
    // The name label follows the pointer's height.
    EXPECT_EQ(name->y(), 94);
    EXPECT_EQ(score()->cursor().shape(), Qt::BitmapCursor);

    // Outside the score the name and the panels go, and the pointer is the default one.
    QTest::mouseMove(score(), at(60, 20));
    EXPECT_TRUE(name->isHidden());
    EXPECT_EQ(window.status().pointerPitch, "");
    EXPECT_EQ(score()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ScoreEditorWidgetTest, WrittenNotesAreInkedInTheGrabbedSurface) {
    openBassExercise();
    window.selectMode(EditMode::Write);
    QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(182, 94));
    // Clearing the selection draws every note in its normal colour when the image is grabbed.
    window.clearSelectionFull();
    QImage image = score()->grab().toImage();
    for (const auto& [index, note] : window.model().score().notes().elements()) {
        if (index == 0 || note.surface != 0) {
            continue;
        }
        // The grabbed image is in device pixels, so centres at zoom 1 are scaled by its pixel
        // ratio before sampling.
        double ratio = image.devicePixelRatio();
        QPoint centre(static_cast<int>((note.centreX() + 0.5) * ratio),
                      static_cast<int>((note.centreY() + 0.5) * ratio));
        EXPECT_LT(qGray(image.pixel(centre)), 96) << "note " << index;
    }
    // Setting the environment variable also saves the whole window's image for inspection.
    if (QByteArray out = qgetenv("VELSORA_WINDOW_PNG"); !out.isEmpty()) {
        window.grab().save(QString::fromLocal8Bit(out));
    }
}

} // namespace
} // namespace velsora
