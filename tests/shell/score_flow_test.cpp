// The score editor inside the running application: notes written and moved with the mouse and the
// keys, chords through the chord symbol dialog, the menus and tool bar reaching the score, and a
// complete answer saved, the program restarted and the answer opened again.
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "score_flow_fixture.h"

namespace velsora::testing {
namespace {

TEST_F(ScoreFlowTest, NoteWrittenWithTheMouseIsMovedWithKeysAndDraggedInEditMode) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(frame().action(C::WriteMode)->isChecked()) << "an opened exercise is in Write";
    EXPECT_FALSE(enabled(C::Delete));

    click(pointOf(1, 64));
    ASSERT_EQ(userPitches(1), std::vector<int>{64});
    EXPECT_TRUE(h.state.document.isDirty) << "the program knows the answer changed";
    for (MenuSlot item :
         std::initializer_list<MenuSlot>{C::Delete, C::FlipStems, C::SemitoneUp, C::SemitoneDown}) {
        EXPECT_TRUE(enabled(item)) << menuEntry(item).name;
    }
    EXPECT_EQ(panel(StatusPanel::PlacedPitch), "E");
    EXPECT_EQ(panel(StatusPanel::PlacedPosition), "1/1");

    // Up twice: a third higher.
    type(Qt::Key_Up);
    type(Qt::Key_Up);
    EXPECT_EQ(userPitches(1), std::vector<int>{67});

    // F2 is Edit mode; the note is dragged by its head into slot 3, a step lower.
    type(Qt::Key_F2);
    EXPECT_TRUE(frame().action(C::EditMode)->isChecked());
    EXPECT_TRUE(toolBar().action(Command::EditMode)->isChecked());
    const ScoreItem* note = userNotes().at(0);
    const QPoint grip(static_cast<int>(note->centreX()) - 3, static_cast<int>(note->centreY()) - 2);
    QTest::mousePress(surface(), Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(surface(), pointOf(3, 65) - QPoint(3, 0));
    QTest::mouseRelease(surface(), Qt::LeftButton, Qt::NoModifier, pointOf(3, 65) - QPoint(3, 0));
    EXPECT_TRUE(userPitches(1).empty());
    EXPECT_EQ(userPitches(3), std::vector<int>{65});

    // Ctrl+F11 raises it a semitone, Ctrl+F12 lowers it again.
    type(Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(userPitches(3), std::vector<int>{66});
    type(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(userPitches(3), std::vector<int>{65});

    // Del is the Edit menu's Delete: the selected note goes and so do the commands.
    type(Qt::Key_Delete);
    EXPECT_TRUE(userNotes().empty());
    EXPECT_FALSE(enabled(C::Delete));
    EXPECT_EQ(h.presenter.beeps, 0);
}

TEST_F(ScoreFlowTest, KeyboardPlacesANoteAndTheFunctionKeysChooseNoteValues) {
    ASSERT_TRUE(start());
    editor().focusScore();
    type(Qt::Key_Home);
    type(Qt::Key_Space);
    ASSERT_NE(model().editing().keyboardNote, 0);
    EXPECT_FALSE(enabled(C::SemitoneUp)) << "no accidentals while a note is being placed";
    type(Qt::Key_Down);
    type(Qt::Key_Return);
    EXPECT_EQ(model().editing().keyboardNote, 0);
    ASSERT_EQ(userNotes().size(), 1u);

    // F12 flips the stem of the selected note, through the Edit menu.
    const std::string caption = userNotes()[0]->caption;
    type(Qt::Key_F12);
    EXPECT_EQ(userNotes()[0]->caption, flippedStemCaption(caption));

    // With the free note value on, F6 and F8 choose half and eighth notes: the menu ticks follow,
    // and F8 stays the score's key rather than the hidden auto-rewind item's.
    frame().action(C::FreeNoteValue)->trigger();
    EXPECT_TRUE(toolBar().noteAction()->isVisible());
    type(Qt::Key_F6);
    EXPECT_TRUE(frame().action(C::HalfNote)->isChecked());
    type(Qt::Key_F8);
    EXPECT_TRUE(frame().action(C::EighthNote)->isChecked());
    EXPECT_FALSE(frame().action(C::HalfNote)->isChecked());
    EXPECT_FALSE(frame().action(C::AutoRewind)->isChecked());
    EXPECT_EQ(model().editing().noteValueLetter, "e");

    // Ctrl+D ticks the dot, which the tool bar mirrors.
    type(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(frame().action(C::Dotted)->isChecked());
    EXPECT_TRUE(toolBar().action(Command::Dotted)->isChecked());
}

TEST_F(ScoreFlowTest, ChordChosenInTheDialogFromTheViewMenu) {
    ASSERT_TRUE(start());
    EXPECT_FALSE(enabled(C::ChordInput));
    click(chordBoxPoint(3));
    ASSERT_EQ(model().editing().selectedChordSlot, 3);
    EXPECT_TRUE(enabled(C::ChordInput));

    whenChordDialogOpens([](ChordDialogWindow& dialog) {
        QTest::keyClicks(dialog.inputBox(), "5");
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    frame().action(C::ChordInput)->trigger();
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_EQ(chordCaption(3), "V");
    EXPECT_TRUE(h.state.document.isDirty);

    // Cancelled: the box keeps its chord.
    whenChordDialogOpens([](ChordDialogWindow& dialog) { dialog.pressCancel(); });
    frame().action(C::ChordInput)->trigger();
    EXPECT_EQ(dialogsSeen, 2);
    EXPECT_EQ(chordCaption(3), "V");
}

TEST_F(ScoreFlowTest, CompleteAnswerIsSavedAndOpensAgainAfterARestart) {
    ASSERT_TRUE(start());
    writeAnswer();
    EXPECT_EQ(dialogsSeen, 8);
    EXPECT_EQ(h.presenter.beeps, 0);
    for (int slot = 1; slot <= 8; ++slot) {
        const AnswerChord& chord = kAnswer[slot - 1];
        EXPECT_EQ(userPitches(slot), (std::vector<int>{chord.tenor, chord.alto, chord.soprano}))
            << "slot " << slot;
        EXPECT_EQ(chordCaption(slot), kAnswerSymbols[slot - 1]) << "slot " << slot;
    }

    // F9 corrects the answer: it is clean.
    type(Qt::Key_F9);
    CorrectionWindow& correction = scoreEditor().feedback().correctionWindow();
    ASSERT_TRUE(correction.lastRun().has_value());
    EXPECT_TRUE(correction.lastRun()->report.isClean())
        << correction.lastRun()->report.headlineText;
    EXPECT_EQ(app->panels().openPanel(), SlidePanels::Panel::Correction);

    // Ctrl+S asks for a name the first time and writes what the score shows.
    const std::string answerPath = h.folder.file("解答済課題/b1-answer.hm");
    h.chooser.paths.push_back(answerPath);
    type(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(h.chooser.saveRequests.size(), 1u);
    EXPECT_FALSE(h.state.document.isDirty);
    auto saved = readExerciseFile(answerPath);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->noteRecords, editor().collectNoteRecords());

    // Quitting asks nothing now; the next start opens the saved answer through File > Open.
    const std::size_t boxes = h.presenter.shown.size();
    ASSERT_TRUE(restart());
    EXPECT_EQ(h.presenter.shown.size(), boxes);
    h.chooser.paths.push_back(answerPath);
    frame().action(C::Open)->trigger();
    EXPECT_EQ(h.state.document.documentPath, answerPath);
    EXPECT_EQ(&model().score().document(), &h.state.document)
        << "the score edits the one open document";
    for (int slot = 1; slot <= 8; ++slot) {
        const AnswerChord& chord = kAnswer[slot - 1];
        EXPECT_EQ(userPitches(slot), (std::vector<int>{chord.tenor, chord.alto, chord.soprano}))
            << "slot " << slot;
        EXPECT_EQ(chordCaption(slot), kAnswerSymbols[slot - 1]) << "slot " << slot;
    }
    EXPECT_EQ(editor().collectNoteRecords(), saved->noteRecords);
    EXPECT_FALSE(h.state.document.isDirty);
    EXPECT_TRUE(frame().close()) << "an unchanged answer closes without a question";
}

// A file that is no exercise, or one the program must not read, is reported once by File > Open;
// the exercise stays open with its unsaved notes, which are still asked about on closing.
TEST_F(ScoreFlowTest, BadFilesLeaveTheOpenExerciseAndItsUnsavedNotes) {
    // An exercise of the course rather than the start-up sample.
    ExerciseFileContent named = composedBassExercise();
    named.header.exerciseId = "b1-001";
    writeExercise(exercisePath, named);
    ASSERT_TRUE(start());
    const AnswerChord& chord = kAnswer[0];
    click(pointOf(1, chord.soprano));
    ASSERT_EQ(userPitches(1), std::vector<int>{chord.soprano});
    ASSERT_TRUE(h.state.document.isDirty);
    const std::vector<NoteRecord> notes = editor().collectNoteRecords();

    const auto writeBytes = [this](const std::string& name, const std::vector<std::uint8_t>& b) {
        const std::string path = h.folder.file(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        return path;
    };
    const std::vector<std::uint8_t> valid = *encodeExerciseFile(composedBassExercise());
    ExerciseFileContent crowded = composedBassExercise();
    crowded.noteRecords.assign(kMaxRecordsPerSlot + 1, crowded.noteRecords.front());
    const std::string text = "1e400";
    std::filesystem::create_directory(h.folder.file("folder.hm"));
    ASSERT_EQ(::mkfifo(h.folder.file("pipe.hm").c_str(), 0600), 0);
    const std::string badFiles[] = {
        writeBytes("cut.hm", {valid.begin(), valid.end() - 3}),
        writeBytes("crowded.hm", *encodeExerciseFile(crowded)),
        writeBytes("table.json", {text.begin(), text.end()}),
        writeBytes("huge.hm", std::vector<std::uint8_t>(kMaxExerciseFileBytes + 1, 0)),
        h.folder.file("folder.hm"),
        h.folder.file("pipe.hm"),
    };
    for (const std::string& bad : badFiles) {
        h.presenter.shown.clear();
        h.chooser.paths.push_back(bad);
        frame().action(C::Open)->trigger();
        // The question whether to save (answered No), then the one report.
        ASSERT_EQ(h.presenter.shown.size(), 2u) << bad;
        EXPECT_EQ(h.presenter.shown[0].icon, MessageIcon::Question) << bad;
        EXPECT_FALSE(h.presenter.shown[1].text.empty()) << bad;
        EXPECT_EQ(h.state.document.documentPath, exercisePath) << bad;
        EXPECT_EQ(editor().collectNoteRecords(), notes) << bad;
        EXPECT_EQ(userPitches(1), std::vector<int>{chord.soprano}) << bad;
        EXPECT_TRUE(h.state.document.isDirty) << bad;
    }
}

TEST_F(ScoreFlowTest, ToolBarButtonsRunTheMenuCommands) {
    ASSERT_TRUE(start());
    toolBar().action(Command::EditMode)->trigger();
    EXPECT_TRUE(frame().action(C::EditMode)->isChecked());
    toolBar().action(Command::WriteMode)->trigger();
    EXPECT_TRUE(frame().action(C::WriteMode)->isChecked());

    // "Reverse" is the stem-down switch of the Select menu.
    const bool reversed = frame().action(C::StemsDown)->isChecked();
    toolBar().action(Command::StemsDown)->trigger();
    EXPECT_EQ(frame().action(C::StemsDown)->isChecked(), !reversed);
    EXPECT_EQ(toolBar().action(Command::StemsDown)->isChecked(), !reversed);

    // "Check" corrects: an incomplete answer is refused with a message and no correction window.
    toolBar().action(Command::Correct)->trigger();
    EXPECT_FALSE(h.presenter.shown.empty());
    EXPECT_NE(app->panels().openPanel(), SlidePanels::Panel::Correction);

    // "Save" saves as the menu does.
    click(pointOf(1, 64));
    h.chooser.paths.push_back(h.folder.file("a.hm"));
    toolBar().action(Command::Save)->trigger();
    EXPECT_EQ(h.state.document.documentPath, h.folder.file("a.hm"));
    EXPECT_FALSE(h.state.document.isDirty);
    // The next change is noticed again.
    click(pointOf(2, 65));
    EXPECT_TRUE(h.state.document.isDirty);
}

TEST_F(ScoreFlowTest, StatusBarNamesTheKeyInTheStyleOfTheSettings) {
    ASSERT_TRUE(start());
    const QString german = panel(StatusPanel::Key);
    h.state.settings.keyNameStyle = 2;
    frame().menusChanged();
    EXPECT_NE(panel(StatusPanel::Key), german);
    EXPECT_EQ(panel(StatusPanel::Key).toStdString(), statusKeyText(h.state.document.header, 2));
}

TEST_F(ScoreFlowTest, ClickOnAnEmptyChordBoxExplainsChordInputAfterASecond) {
    ASSERT_TRUE(start());
    click(chordBoxPoint(2));
    MessagePanel& panel = frame().messagePanel();
    EXPECT_FALSE(panel.isOpen());
    for (int waited = 0; waited < 3000 && !panel.isOpen(); waited += 50) {
        QTest::qWait(50);
    }
    ASSERT_TRUE(panel.isOpen());
    EXPECT_EQ(panel.tag(), MessagePanel::kChordTag);

    // A double click opens the dialog at once and the tip does not come.
    app->panels().closePanel();
    whenChordDialogOpens([](ChordDialogWindow& dialog) { dialog.pressCancel(); });
    QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, chordBoxPoint(3));
    QTest::mouseDClick(surface(), Qt::LeftButton, Qt::NoModifier, chordBoxPoint(3));
    EXPECT_EQ(dialogsSeen, 1);
    QTest::qWait(1200);
    EXPECT_FALSE(panel.isOpen());
}

// Availability of the menu items as the user goes, with the items each step must leave
// available and unavailable.
TEST_F(ScoreFlowTest, MenuAvailabilityFollowsWhatTheUserDoes) {
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<MenuSlot> on;
        std::vector<MenuSlot> off;
    };
    const std::vector<MenuSlot> noteItems = {C::Delete, C::FlipStems, C::SemitoneUp,
                                             C::SemitoneDown};
    auto with = [](std::vector<MenuSlot> a, const std::vector<MenuSlot>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Step> steps = {
        {"started without an exercise",
         [] {},
         {C::Open, C::Exit, C::EditMode, C::WriteMode},
         with({C::Save, C::SaveAs, C::Correct, C::PrintScore, C::Hint, C::ChordInput, C::PianoMode},
              noteItems)},
        {"exercise opened",
         [this] {
             h.chooser.paths.push_back(exercisePath);
             frame().action(C::Open)->trigger();
         },
         {C::Save, C::SaveAs, C::Correct, C::PrintScore, C::Hint},
         with({C::ChordInput, C::PianoMode}, noteItems)},
        {"note written", [this] { click(pointOf(2, 65)); }, noteItems, {}},
        {"keyboard note being placed",
         [this] {
             type(Qt::Key_Home);
             type(Qt::Key_Space);
         },
         {C::Delete, C::FlipStems},
         {C::SemitoneUp, C::SemitoneDown}},
        {"keyboard note confirmed", [this] { type(Qt::Key_Return); }, noteItems, {}},
        {"chord box selected", [this] { click(chordBoxPoint(4)); }, {C::ChordInput}, noteItems},
        {"exercise opened again",
         [this] {
             h.chooser.paths.push_back(exercisePath);
             frame().action(C::Open)->trigger();
         },
         {C::Save},
         with({C::ChordInput}, noteItems)},
    };
    ASSERT_TRUE(start(false));
    for (const Step& step : steps) {
        step.act();
        for (MenuSlot item : step.on) {
            EXPECT_TRUE(enabled(item)) << step.name << ": " << menuEntry(item).name;
        }
        for (MenuSlot item : step.off) {
            EXPECT_FALSE(enabled(item)) << step.name << ": " << menuEntry(item).name;
        }
    }
}

TEST_F(ScoreFlowMidiTest, PianoModePlaysAndStopsFromTheMenusAndKeys) {
    ASSERT_TRUE(start());
    writeAnswer();
    ASSERT_TRUE(enabled(C::PianoMode));
    type(Qt::Key_F4);
    EXPECT_TRUE(frame().action(P::PlayMenu)->isVisible());
    EXPECT_TRUE(toolBar().action(Command::Play)->isVisible());
    EXPECT_FALSE(toolBar().action(Command::SemitoneUp)->isVisible());
    ASSERT_NE(scoreEditor().pianoControls(), nullptr);
    EXPECT_TRUE(scoreEditor().pianoControls()->isVisible());

    frame().action(C::Play)->trigger();
    EXPECT_EQ(frame().action(C::Play)->text(), "一時停止(&P)");
    // F6 on the score is Stop.
    type(Qt::Key_F6);
    EXPECT_EQ(frame().action(C::Play)->text(), "再生(&P)");
    // F5 plays again, the tool bar's Stop stops.
    type(Qt::Key_F5);
    EXPECT_EQ(frame().action(C::Play)->text(), "一時停止(&P)");
    toolBar().action(Command::Stop)->trigger();
    EXPECT_EQ(frame().action(C::Play)->text(), "再生(&P)");

    // Back to Write: the transport and the tempo go.
    type(Qt::Key_F3);
    EXPECT_FALSE(frame().action(P::PlayMenu)->isVisible());
    EXPECT_FALSE(scoreEditor().pianoControls()->isVisible());
    EXPECT_FALSE(toolBar().action(Command::Play)->isVisible());
}

} // namespace
} // namespace velsora::testing
