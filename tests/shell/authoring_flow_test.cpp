// The authoring commands inside the running application: New behind the login, Create Exercises
// with its lock and save, the exercise opened again as a student sees it, and undo and redo of
// the score from the Edit menu.
#include <deque>

#include <gtest/gtest.h>

#include "document/exercise_file.h"
#include "editor/ui/score_editor_widget.h"
#include "shell/ui/application.h"
#include "shell/ui/authoring_commands.h"
#include "shell/ui/authoring_dialogs.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/score_editor.h"
#include "shell/ui/score_window.h"
#include "shell_fixture.h"

namespace velsora::testing {
namespace {

using C = Command;

// Answers the authoring windows from queues; an empty queue cancels.
class ScriptedAuthoring : public AuthoringDialogs {
public:
    // Counts every login request and keeps the text passed for a cancel; the result comes from
    // loginSucceeds, so one test can fail the first login and pass the next.
    bool logIn(QWidget*, const std::string& cancelledText) override {
        ++logins;
        lastCancelledText = cancelledText;
        return loginSucceeds;
    }
    // Keeps the chord limit it was given for checking; the choice comes from the queue, and an
    // empty queue returns nullopt as a cancelled dialog.
    std::optional<NewExerciseChoice> askNewExercise(QWidget*, const ExerciseHeader&,
                                                    int maxChordCount) override {
        lastMaxChordCount = maxChordCount;
        return next(newExercises);
    }
    // Records each header the form was opened with, so tests can see what it was prefilled with,
    // even when the queue is empty and the form cancels.
    std::optional<AuthoringForm> askAuthoring(QWidget*, const ExerciseHeader& header) override {
        offered.push_back(header);
        return next(forms);
    }

    bool loginSucceeds = true;
    int logins = 0;
    std::string lastCancelledText;
    int lastMaxChordCount = 0;
    std::deque<NewExerciseChoice> newExercises;
    std::deque<AuthoringForm> forms;
    std::vector<ExerciseHeader> offered;

private:
    // Moves the front value out before popping it; an empty queue returns nullopt, which is how a
    // test scripts a cancel.
    template <typename T> static std::optional<T> next(std::deque<T>& queue) {
        if (queue.empty()) {
            return std::nullopt;
        }
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

// One bar of 4/4 in D major, all chords allowed.
NewExerciseChoice oneBarInD() {
    NewExerciseChoice choice;
    choice.barCount = 1;
    choice.beatsPerBar = 4;
    choice.beatUnit = 4;
    // 89 is passed to the dialog as the maximum chord count, which NewNeedsTheLoginOncePerRun
    // checks.
    choice.validChordCount = 89;
    choice.keySignature = 2;
    return choice;
}

AuthoringForm bassExerciseForm() {
    AuthoringForm form;
    form.exerciseId = "b7-001";
    form.exerciseName = "バス課題 7-1";
    form.exerciseText = "与えられたバスに上三声を書きなさい。";
    // requiredChordCount is text in the form, so the zero is given as a string.
    form.requiredChordCount = "0";
    return form;
}

class AuthoringFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both the authoring option and the scripted dialogs must be in place before the
        // Application is built, because start() and the later commands read them.
        h.state.options.authoring = true;
        h.services.authoringDialogs = &dialogs;
        app = std::make_unique<Application>(h.state, h.services);
        ASSERT_TRUE(app->start());
    }

    MainFrame& frame() { return app->frame(); }
    // Reaches through the frame and score window to the editor widget and its model, so notes can
    // be placed directly instead of through mouse input.
    ScoreEditorWidget& score() { return frame().scoreWindow().editor().widget(); }
    ScoreModel& model() { return score().model(); }

    // Writes a note as the author does and lets the score take it in.
    int write(int pitch, int slot, bool bassStaff) {
        PlaceNoteRequest req;
        req.pitch = pitch;
        req.slot = slot;
        req.onBassStaff = bassStaff;
        // "U4" tags the note as one the author wrote; the created exercise must show these as 'L'
        // tags, and a cancelled save puts the 'U' back.
        req.tag = "U4";
        // The note must validate as Accepted; marking the score dirty and refreshing then lets the
        // menus and undo see the change, as an edit by hand would.
        const int note = model().placeNote(req);
        EXPECT_EQ(model().validateNote(note), ValidationCode::Accepted);
        model().score().markDirty();
        score().refresh();
        return note;
    }

    void writeChord(int slot, const std::string& key, const std::string& caption) {
        // Puts the chord on the box of the slot with type 'U', then marks the score dirty and
        // refreshes in the same way as write().
        model().score().setChordBoxChord(model().score().chordBoxOfSlot(slot), 'U', key, caption);
        model().score().markDirty();
        score().refresh();
    }

    // New with one bar of 4/4, the bass D3 A2 D3 on beats 1 to 3, chord symbols on 1 and 2.
    void authorBassLine() {
        dialogs.newExercises.push_back(oneBarInD());
        frame().runCommand(C::New);
        // Pitches 50, 45, 50 on slots 1 to 3 of the bass staff; slot 4 gets no note, and the later
        // tests rely on that.
        write(50, 1, true);
        write(45, 2, true);
        write(50, 3, true);
        writeChord(1, "0001", "I");
        writeChord(2, "0005", "V");
    }

    ShellHarness h;
    ScriptedAuthoring dialogs;
    std::unique_ptr<Application> app;
};

TEST_F(AuthoringFlowTest, NewNeedsTheLoginOncePerRun) {
    // A failed login must stop New before the new-exercise dialog, leaving the header untouched.
    dialogs.loginSucceeds = false;
    const ExerciseHeader before = h.state.document.header;
    frame().runCommand(C::New);
    EXPECT_EQ(dialogs.logins, 1);
    EXPECT_EQ(dialogs.lastCancelledText, h.state.message(106));
    EXPECT_EQ(h.state.document.header, before) << "no dialog without the login";

    dialogs.loginSucceeds = true;
    dialogs.newExercises.push_back(oneBarInD());
    frame().runCommand(C::New);
    EXPECT_EQ(dialogs.lastMaxChordCount, 89);
    write(50, 1, true);
    const ExerciseHeader created = h.state.document.header;
    // The dirty new exercise makes New ask about saving first; No lets the command go on.
    h.presenter.answers.push_back(MessageAnswer::No); // do not save the changed new exercise
    // This third New gets no login call and its dialog queue is empty, so it cancels and leaves
    // the note in place.
    frame().runCommand(C::New);
    EXPECT_EQ(dialogs.logins, 2) << "the login lasts for the run";
    EXPECT_EQ(h.state.document.header, created) << "a cancelled dialog keeps the exercise";
    EXPECT_EQ(model().score().notes().count(), 1);
}

TEST_F(AuthoringFlowTest, NewShowsAnEmptyScoreWithOneChordBoxPerBeat) {
    dialogs.newExercises.push_back(oneBarInD());
    frame().runCommand(C::New);

    const ExerciseDocument& document = h.state.document;
    EXPECT_EQ(document.header.barCount, 1);
    EXPECT_EQ(document.header.keySignature, 2);
    EXPECT_TRUE(document.header.exerciseName.empty());
    EXPECT_FALSE(document.isDirty);
    // A new exercise has no path, so the title carries the new-document marker instead.
    EXPECT_EQ(frame().windowTitle().toStdString(), "Velsora[新規]");
    EXPECT_EQ(model().score().notes().count(), 0);
    // One empty chord box is made for each of the four beats, each captioned "Click".
    ASSERT_EQ(model().score().chordBoxes().count(), 4);
    for (int slot = 1; slot <= 4; ++slot) {
        const int box = model().score().chordBoxOfSlot(slot);
        ASSERT_NE(box, 0) << slot;
        EXPECT_EQ(model().score().chordBoxes().find(box)->caption, "Click");
    }
    const MenuState& menus = h.state.menus;
    // Save and Save As stay off until Create Exercise has given the exercise a file.
    EXPECT_FALSE(menus.enabled(C::Save));
    EXPECT_FALSE(menus.enabled(C::SaveAs));
    EXPECT_TRUE(menus.enabled(C::CreateExercise));
    EXPECT_TRUE(menus.checked(C::FreeNoteValue));
    EXPECT_TRUE(menus.checked(C::WriteMode));
}

TEST_F(AuthoringFlowTest, CreateExercisesLocksSavesAndOpensAsAuthored) {
    authorBassLine();
    const std::string path = h.folder.file("b7-001.hm");
    dialogs.forms.push_back(bassExerciseForm());
    h.chooser.paths.push_back(path);
    // Create Exercise locks the written notes and boxes, asks for the form, then saves through the
    // save dialog, here to the queued path.
    frame().runCommand(C::CreateExercise);

    ASSERT_EQ(h.chooser.saveRequests.size(), 1u);
    // The proposed name is the form's exercise id with .hm, and the caption is message 104.
    EXPECT_EQ(h.chooser.saveRequests[0].proposedName, "b7-001.hm");
    EXPECT_EQ(h.chooser.saveRequests[0].caption, h.state.message(104));
    EXPECT_TRUE(h.state.menus.enabled(C::Save));
    EXPECT_FALSE(h.state.document.isDirty);

    auto file = readExerciseFile(path);
    ASSERT_TRUE(file.ok()) << file.error().message;
    EXPECT_EQ(file->header.exerciseName, "バス課題 7-1");
    // The exercise file is written with a saveCount of 0, unlike the student saves in
    // application_test, which count up from 1.
    EXPECT_EQ(file->header.saveCount, 0);
    EXPECT_TRUE(file->header.isBassExercise);
    int notes = 0;
    std::vector<std::string> boxes;
    for (const NoteRecord& record : file->noteRecords) {
        // Every note is written with an 'L' tag, and the chord boxes are collected by tag to check
        // which ones were kept.
        if (record.labelType == LabelType::Note) {
            ++notes;
            EXPECT_EQ(record.tag[0], 'L');
        } else if (record.labelType == LabelType::ChordBox) {
            boxes.push_back(record.tag);
        }
    }
    EXPECT_EQ(notes, 3);
    EXPECT_EQ(boxes, (std::vector<std::string>{"L0001", "L0005", ""}))
        << "beat 4 had no note: its box went";

    // A student opens it: the given notes cannot be deleted.
    ASSERT_TRUE(frame().scoreWindow().loadExercise(path));
    const int given = model().score().notes().indices().front();
    model().selectNote(given);
    score().deleteSelection();
    EXPECT_NE(model().score().note(given), nullptr);
}

TEST_F(AuthoringFlowTest, DroppingChordSymbolsIsAskedFirst) {
    authorBassLine();
    // Slot 4 has a chord symbol but no note, so Create Exercise has to ask before dropping that
    // symbol.
    writeChord(4, "0004", "IV");
    h.presenter.answers.push_back(MessageAnswer::Cancel);
    frame().runCommand(C::CreateExercise);
    ASSERT_FALSE(h.presenter.shown.empty());
    // The question lists the slots whose symbols would go, here only slot 4.
    EXPECT_EQ(h.presenter.shown.back().text, droppedChordSymbolsQuestion({4}));
    EXPECT_TRUE(dialogs.offered.empty()) << "cancelled before the dialog";
    // Cancelling keeps all four boxes, because nothing was locked or removed.
    EXPECT_EQ(model().score().chordBoxes().count(), 4);
}

TEST_F(AuthoringFlowTest, CancelledSaveTakesTheLockBack) {
    authorBassLine();
    dialogs.forms.push_back(bassExerciseForm());
    // No path is queued, so the save dialog cancels and the lock has to be undone.
    frame().runCommand(C::CreateExercise); // the save dialog is cancelled (no path queued)

    EXPECT_TRUE(h.state.document.header.exerciseName.empty()) << "still a new exercise";
    EXPECT_EQ(model().score().chordBoxes().count(), 4);
    for (int note : model().score().notes().indices()) {
        // Every note gets its 'U' tag back, so the author can go on editing as before.
        EXPECT_EQ(model().score().note(note)->tag[0], 'U');
    }
    EXPECT_FALSE(h.state.menus.enabled(C::Save));

    frame().runCommand(C::CreateExercise);
    ASSERT_EQ(dialogs.offered.size(), 2u);
    // The second run prefills the form with the id entered in the first run.
    EXPECT_EQ(dialogs.offered[1].exerciseId, "b7-001") << "the entries are offered again";
}

TEST_F(AuthoringFlowTest, UndoAndRedoFromTheEditMenu) {
    dialogs.newExercises.push_back(oneBarInD());
    frame().runCommand(C::New);
    // New starts with an empty undo history.
    EXPECT_FALSE(h.state.menus.enabled(C::Undo));
    const int first = write(50, 1, true);
    const int second = write(45, 2, true);
    EXPECT_TRUE(h.state.menus.enabled(C::Undo));
    EXPECT_FALSE(h.state.menus.enabled(C::Redo));

    // Undo removes the most recent note first and leaves the earlier one.
    frame().runCommand(C::Undo);
    EXPECT_EQ(model().score().note(second), nullptr);
    EXPECT_NE(model().score().note(first), nullptr);
    EXPECT_TRUE(h.state.menus.enabled(C::Redo));
    frame().runCommand(C::Undo);
    EXPECT_EQ(model().score().notes().count(), 0);
    // Undoing every step brings back the unchanged new exercise, so the dirty flag clears as well.
    EXPECT_FALSE(h.state.document.isDirty) << "back to the new, unchanged exercise";
    EXPECT_FALSE(h.state.menus.enabled(C::Undo));

    frame().runCommand(C::Redo);
    frame().runCommand(C::Redo);
    // Redo replays both notes in order and marks the document dirty again; the redo history is
    // then empty.
    EXPECT_EQ(model().score().notes().count(), 2);
    EXPECT_TRUE(h.state.document.isDirty);
    EXPECT_FALSE(h.state.menus.enabled(C::Redo));
}

} // namespace
} // namespace velsora::testing
