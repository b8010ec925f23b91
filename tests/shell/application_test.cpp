/*
 * Exercises the whole Application in the ShellHarness, which has no real dialogs: start-up with
 * and without a settings file, missing data files, exercises from the command line or handed over
 * later, save and open, closing, authoring and MIDI menus, slide-in panels and the pane layout.
 * The fixture builds the Application only inside start(), so any file, option or setting a test
 * puts in the harness beforehand is what start-up sees. Shown messages are read from
 * h.presenter.shown. Answers are queued in h.presenter.answers and chosen paths in
 * h.chooser.paths, and a save dialog with no queued path returns as cancelled. Closing the frame
 * is what writes the settings file.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/fixed_texts.h"
#include "core/settings.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "document/exercise_file.h"
#include "shell/menu_tree.h"
#include "shell/ui/application.h"
#include "shell/ui/browser_pane.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/score_status_bar.h"
#include "shell/ui/score_window.h"
#include "shell/ui/sound_notice.h"
#include "shell_fixture.h"

namespace velsora::testing {
namespace {

using C = Command;
using P = MenuPart;

// Shared fixture; the MIDI tests further down build their own harness instead, because the MIDI
// output has to be chosen when the harness is constructed.
class ApplicationTest : public ::testing::Test {
protected:
    // Returns the start-up result rather than asserting it, so failure tests can check the exit
    // code and messages that follow a false result.
    bool start() {
        // Each call replaces the previous Application, and it is built over the same harness state
        // and services that the test has already prepared.
        app = std::make_unique<Application>(h.state, h.services);
        return app->start();
    }
    MainFrame& frame() { return app->frame(); }
    ScoreWindow& score() { return app->frame().scoreWindow(); }
    // Start-up reads this file and a successful close writes it, both inside the harness folder.
    std::string settingsFile() const { return h.folder.file(settingsFileName()); }
    bool shown(const std::string& text) const {
        for (const MessageRequest& request : h.presenter.shown) {
            if (request.text == text) {
                return true;
            }
        }
        return false;
    }

    ShellHarness h;
    std::unique_ptr<Application> app;
};

TEST_F(ApplicationTest, StartsWithoutSettingsAndWritesThemAtExit) {
    // With no settings file, start-up has to fall back to defaultSettings() and must not show any
    // message about it.
    ASSERT_TRUE(start());
    EXPECT_TRUE(h.presenter.shown.empty());
    EXPECT_TRUE(h.state.pendingCommand.isStart()) << "no command line: stays Start";
    EXPECT_EQ(frame().windowTitle(), "Velsora");
    EXPECT_TRUE(h.state.menus.checked(C::ShowStatusBar));
    EXPECT_TRUE(h.state.menus.checked(C::ShowScoreToolBar));
    EXPECT_TRUE(h.state.menus.checked(C::ShowBrowserToolBar));
    EXPECT_TRUE(h.state.menus.checked(C::IntroPageAtStart));
    EXPECT_TRUE(h.state.menus.checked(C::EditMode));
    // The default harness has no MIDI output, so piano mode starts disabled and the Play menu
    // starts hidden.
    EXPECT_FALSE(h.state.menus.enabled(C::PianoMode));
    EXPECT_FALSE(h.state.menus.visible(P::PlayMenu));
    EXPECT_FALSE(frame().action(C::Save)->isEnabled());
    EXPECT_FALSE(frame().action(C::New)->isVisible());
    EXPECT_EQ(h.state.document.header.barCount, 0);
    // browserStartPage in the default settings selects vlstop.html; the next test sets it to 2 and
    // gets commframe.html instead.
    EXPECT_EQ(frame().browserPane().startingAddress(), h.folder.path() + "VLS01/vlstop.html");
    // Start-up only reads the settings; the file must not exist until the close below.
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));

    EXPECT_TRUE(frame().close());
    EXPECT_TRUE(h.state.pendingCommand.isEnd());
    auto written = readRegularFile(settingsFile(), kMaxSettingsFileBytes);
    ASSERT_TRUE(written);
    // The byte size is checked as well as the decoded value, so a change to the encoded layout
    // fails here even when decoding still round-trips.
    EXPECT_EQ(written->size(), 68u);
    EXPECT_EQ(*decodeSettings(*written), defaultSettings());
}

TEST_F(ApplicationTest, AppliesASettingsFileAndWritesItBack) {
    Settings settings = defaultSettings();
    // The reserved fields get arbitrary values so the test can show that start-up and close carry
    // them through untouched.
    settings.browserToolbarState = 0;
    settings.statusBarVisible = false;
    settings.toolbarVisible = false;
    settings.notePanelVisible = true;
    settings.browserStartPage = 2;
    settings.reserved6 = {1, 2, 3, 4, 5, 6, 7, 8};
    settings.reserved16to19[2] = "keep";
    ASSERT_TRUE(saveSettings(settingsFile(), settings));

    ASSERT_TRUE(start());
    EXPECT_FALSE(h.state.menus.checked(C::ShowStatusBar));
    EXPECT_FALSE(h.state.menus.checked(C::ShowScoreToolBar));
    EXPECT_TRUE(h.state.menus.checked(C::ShowBrowserToolBar));
    EXPECT_TRUE(h.state.menus.checked(C::ShowNoteNamePanel));
    EXPECT_FALSE(h.state.menus.checked(C::IntroPageAtStart));
    // The checked menu items and the score window's bars must both follow the file, not only the
    // menu state.
    EXPECT_FALSE(score().isBarVisible(ScoreBar::StatusBar));
    EXPECT_FALSE(score().isBarVisible(ScoreBar::ToolBar));
    // With both score bars hidden, the score height and the browser's top edge are both 5000 - 300
    // - 650 = 4050.
    EXPECT_EQ(frame().paneLayout().scoreHeight, 5000 - 300 - 650);
    EXPECT_EQ(frame().paneLayout().browserTop, 5000 - 300 - 650);
    EXPECT_EQ(frame().browserPane().startingAddress(), h.folder.path() + "VLS01/commframe.html");

    ASSERT_TRUE(frame().close());
    auto written = loadSettings(settingsFile());
    ASSERT_TRUE(written);
    // Every field is expected back as written except browserToolbarState, which goes in as 0 and
    // comes out as 1 while the browser toolbar shows as checked.
    Settings expected = settings;
    expected.browserToolbarState = 1;
    EXPECT_EQ(*written, expected);
}

TEST_F(ApplicationTest, ViewMenuTogglesBarsAndStoresThem) {
    ASSERT_TRUE(start());
    const PaneLayout before = frame().paneLayout();
    // Triggering the QAction runs the same path as the menu, so the window, the stored setting and
    // the layout all have to change together.
    frame().action(C::ShowStatusBar)->trigger();
    EXPECT_FALSE(score().isBarVisible(ScoreBar::StatusBar));
    EXPECT_FALSE(h.state.settings.statusBarVisible);
    // The 300 that the status bar gave up goes to the browser pane's height.
    EXPECT_EQ(frame().paneLayout().browserHeight, before.browserHeight + 300);
    frame().action(C::ShowBrowserToolBar)->trigger();
    EXPECT_FALSE(frame().browserPane().isToolbarVisible());
    // A hidden browser toolbar is stored as state 2.
    EXPECT_EQ(h.state.settings.browserToolbarState, 2);
    frame().action(C::ShowStatusBar)->trigger();
    // Turning the status bar back on must restore the layout exactly, so the toggle adds and
    // removes the same amount.
    EXPECT_EQ(frame().paneLayout(), before);
}

TEST_F(ApplicationTest, MissingMessageFileEndsAfterTheSplash) {
    // Removing Message1.mgt makes start-up fail after the splash has been shown.
    h.folder.remove("Message1.mgt");
    double clockAtMessage = 0;
    // Records the harness clock at the moment the box appears, so the assertion below can measure
    // how long the splash stayed up.
    h.presenter.onShow = [&](const MessageRequest&) { clockAtMessage = h.clockSeconds; };
    EXPECT_FALSE(start());
    // A failed start leaves an exit code of 1 for the caller.
    EXPECT_EQ(app->exitCode(), 1);
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    EXPECT_EQ(h.presenter.shown[0].text, fixed_texts::kMessageFileMissing);
    EXPECT_EQ(h.presenter.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_GE(clockAtMessage - 100.0, 2.0) << "the splash stays up two seconds first";
    // The splash has to be destroyed even when start-up fails.
    EXPECT_EQ(app->splash(), nullptr);
}

TEST_F(ApplicationTest, MissingChordFileEndsWithMessage45) {
    // Unlike the message file, a missing chord file is reported through the message table, and
    // start-up ends with the pending command set to End.
    h.folder.remove("Chord2.crd");
    EXPECT_FALSE(start());
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    EXPECT_EQ(h.presenter.shown[0].text, h.state.message(45));
    EXPECT_TRUE(h.state.pendingCommand.isEnd());
}

TEST_F(ApplicationTest, MissingHintFileIsReportedAndStartGoesOn) {
    // A missing hint file is reported but does not stop start-up; the hint table is simply left
    // empty.
    h.folder.remove("Hint.mgt");
    ASSERT_TRUE(start());
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    EXPECT_EQ(h.presenter.shown[0].text, h.state.message(50));
    EXPECT_EQ(h.state.hintTexts.count(), 0);
}

TEST_F(ApplicationTest, CommandLineExerciseIsOpenedAfterTheSample) {
    // st01.hm is the start-up sample. It is written too so the test shows that the command-line
    // file is loaded after it and replaces it.
    writeExercise(h.folder.file("st01.hm"), exercise("st01"));
    const std::string named = h.folder.file("answer.hm");
    writeExercise(named, exercise("s2-005"));
    h.state.options.exercisePath = named;
    ASSERT_TRUE(start());
    EXPECT_TRUE(h.presenter.shown.empty());
    EXPECT_EQ(h.state.document.documentPath, named);
    EXPECT_EQ(h.state.document.header.exerciseId, "s2-005");
    // The command-line path is consumed during start-up, so nothing remains pending and no
    // deferred report is armed.
    EXPECT_TRUE(h.state.pendingCommand.isNone());
    EXPECT_FALSE(score().deferredReportTimer().isActive());
    // The title is the plain name with the document path in brackets; the authoring test below
    // expects a different prefix.
    EXPECT_EQ(frame().windowTitle().toStdString(), "Velsora[" + named + "]");
    EXPECT_EQ(score().statusBar().panelText(StatusPanel::File), "s2-005");
    EXPECT_EQ(score().statusBar().panelText(StatusPanel::Key), "G :");
    // Opening the soprano exercise also switches the menus to write mode with stems down.
    EXPECT_TRUE(h.state.menus.checked(C::WriteMode));
    EXPECT_TRUE(h.state.menus.checked(C::StemsDown)) << "soprano given";
    EXPECT_EQ(h.state.settings.latestHomePageAddress, "0102https://example.org/harmony/");
}

TEST_F(ApplicationTest, StartupSampleWithoutCommandLine) {
    writeExercise(h.folder.file("st01.hm"), exercise("st01"));
    ASSERT_TRUE(start());
    EXPECT_EQ(h.state.document.header.exerciseId, "st01");
    // Without a command line the sample is loaded, and the pending command keeps its initial Start
    // value.
    EXPECT_TRUE(h.state.pendingCommand.isStart());
}

TEST_F(ApplicationTest, FailedCommandLineOpenIsDropped) {
    // A command-line path that does not exist is dropped silently: no message, no pending path and
    // no deferred report.
    h.state.options.exercisePath = h.folder.file("missing.hm");
    ASSERT_TRUE(start());
    EXPECT_TRUE(h.presenter.shown.empty());
    EXPECT_TRUE(h.state.pendingCommand.isNone());
    EXPECT_FALSE(score().pendingReport());
}

TEST_F(ApplicationTest, HandedOverMissingFileIsReportedByTheTimer) {
    writeExercise(h.folder.file("st01.hm"), exercise("st01"));
    ASSERT_TRUE(start());
    const std::string missing = h.folder.file("gone.hm");
    // Simulates a path handed over after start-up; activation is what consumes it.
    h.state.pendingCommand = PendingCommand::path(missing);
    // The file is missing, so activation arms a 2000 ms timer instead of showing the message, and
    // the path stays pending until then.
    score().activate();
    EXPECT_TRUE(h.presenter.shown.empty()) << "deferred, not shown at once";
    EXPECT_TRUE(score().deferredReportTimer().isActive());
    EXPECT_EQ(score().deferredReportTimer().interval(), 2000);
    EXPECT_TRUE(h.state.pendingCommand.isPath());

    // Calls the timer's slot directly rather than waiting the two seconds.
    score().showDeferredReport();
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    // The report is the missing path followed by a fixed suffix, shown with the exclamation icon.
    EXPECT_EQ(h.presenter.shown[0].text, missing + "が見つかりません｡");
    EXPECT_EQ(h.presenter.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(score().deferredReportTimer().isActive());
    EXPECT_TRUE(h.state.pendingCommand.isNone());
    // A failed handover must not replace the document that is already loaded.
    EXPECT_EQ(h.state.document.header.exerciseId, "st01") << "the previous document stays";

    // With nothing pending, activating again must not arm the timer a second time.
    score().activate();
    EXPECT_FALSE(score().deferredReportTimer().isActive());
}

TEST_F(ApplicationTest, HandedOverExerciseOpensAtActivation) {
    ASSERT_TRUE(start());
    const std::string path = h.folder.file("b.hm");
    writeExercise(path, exercise("b1"));
    // An existing file handed over is opened at once on activation, without the deferred timer.
    h.state.pendingCommand = PendingCommand::path(path);
    score().activate();
    EXPECT_EQ(h.state.document.documentPath, path);
    EXPECT_TRUE(h.state.pendingCommand.isNone());
    EXPECT_FALSE(score().deferredReportTimer().isActive());
}

TEST_F(ApplicationTest, FocusFromTheBrowserActivatesAfterTheHandler) {
    ASSERT_TRUE(start());
    const std::string path = h.folder.file("b.hm");
    writeExercise(path, exercise("b1"));
    // The frame has to be the active window before focus changes are accepted offscreen.
    QApplication::setActiveWindow(&frame());
    auto* address = frame().browserPane().findChild<QComboBox*>("addressBox");
    ASSERT_NE(address, nullptr);
    address->setFocus();
    // Lets the focus change settle before the test checks it.
    QCoreApplication::processEvents();
    ASSERT_TRUE(address->hasFocus());

    // The handler gives the focus first and hands the path over afterwards.
    score().setFocus();
    h.state.pendingCommand = PendingCommand::path(path);
    score().requestActivation();
    // requestActivation only queues the activation, so nothing has been opened until the event
    // loop runs.
    EXPECT_TRUE(h.state.document.documentPath.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(h.state.document.documentPath, path);
    EXPECT_TRUE(h.state.pendingCommand.isNone());
}

TEST_F(ApplicationTest, OldFormatQuestion) {
    ExerciseFileContent old = exercise("old");
    // formatVersion 0 marks the file as the old format, which loadExercise refuses to open.
    old.fileHeader.formatVersion = 0;
    const std::string path = h.folder.file("old.hm");
    writeExercise(path, old);
    ASSERT_TRUE(start());

    // No answer is queued, so after the Yes/No question the load ends with a second message and no
    // conversion window.
    EXPECT_FALSE(score().loadExercise(path));
    ASSERT_EQ(h.presenter.shown.size(), 2u);
    EXPECT_EQ(h.presenter.shown[0].text, h.state.message(59));
    EXPECT_EQ(h.presenter.shown[0].caption, h.state.message(60));
    EXPECT_EQ(h.presenter.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(h.presenter.shown[1].text, h.state.message(61));
    EXPECT_EQ(h.conversionWindows, 0);

    // Answering Yes opens one conversion window and adds a single message, and the load still
    // returns false.
    h.presenter.answers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(score().loadExercise(path));
    EXPECT_EQ(h.presenter.shown.size(), 3u);
    EXPECT_EQ(h.conversionWindows, 1);
}

TEST_F(ApplicationTest, SaveAsThenSaveAndReopen) {
    const std::string original = h.folder.file("s1.hm");
    writeExercise(original, exercise("s1-001"));
    h.state.options.exercisePath = original;
    ASSERT_TRUE(start());
    // Marked dirty by hand so that Save has unsaved changes to write.
    h.state.document.isDirty = true;

    // The first Save asks for a name in the answered-exercises folder.
    const std::string answer = h.folder.file("解答済課題/s1-answer.hm");
    h.chooser.paths.push_back(answer);
    // The document still points at the original exercise, so this first Save goes through the Save
    // As dialog.
    frame().runCommand(C::Save);
    ASSERT_EQ(h.chooser.saveRequests.size(), 1u);
    const FileDialogRequest& request = h.chooser.saveRequests[0];
    EXPECT_EQ(request.caption, h.state.message(105));
    EXPECT_EQ(request.initialFolder, h.folder.path() + "解答済課題");
    // The proposed name is the opened file's name, while the folder switches to the
    // answered-exercises folder.
    EXPECT_EQ(request.proposedName, "s1.hm");
    EXPECT_EQ(request.filter, "Harmony file (*.hm)|*.hm");
    // That folder has to exist once the dialog has been requested, so the chooser can start inside
    // it.
    EXPECT_TRUE(std::filesystem::is_directory(request.initialFolder));
    EXPECT_EQ(h.state.document.documentPath, answer);
    EXPECT_EQ(h.state.lastSavePath, answer);
    EXPECT_FALSE(h.state.document.isDirty);
    EXPECT_EQ(frame().windowTitle().toStdString(), "Velsora[" + answer + "]");
    // Each save increments the saveCount in the written header: 1 here and 2 after the second
    // save.
    EXPECT_EQ(readExerciseFile(answer)->header.saveCount, 1);

    // The second Save writes to the same file without asking.
    frame().runCommand(C::Save);
    EXPECT_EQ(h.chooser.saveRequests.size(), 1u);
    EXPECT_EQ(readExerciseFile(answer)->header.saveCount, 2);

    // Reopen through the Open command, starting in the application folder.
    const ExerciseDocument saved = h.state.document;
    // The document is cleared so that the header and notes compared below can only come from the
    // reopened file.
    h.state.document = ExerciseDocument();
    h.chooser.paths.push_back(answer);
    frame().runCommand(C::Open);
    ASSERT_EQ(h.chooser.openRequests.size(), 1u);
    EXPECT_EQ(h.chooser.openRequests[0].initialFolder, h.folder.path());
    // The Open dialog uses the plain caption "Open", while Save As took its caption from message
    // 105.
    EXPECT_EQ(h.chooser.openRequests[0].caption, "Open");
    EXPECT_EQ(h.state.lastOpenPath, answer);
    EXPECT_EQ(h.state.document.header, saved.header);
    EXPECT_EQ(h.state.document.noteRecords, saved.noteRecords);
    EXPECT_TRUE(h.presenter.shown.empty());
}

TEST_F(ApplicationTest, CancelledSaveDialogWritesNothing) {
    const std::string original = h.folder.file("s1.hm");
    writeExercise(original, exercise("s1-001"));
    h.state.options.exercisePath = original;
    ASSERT_TRUE(start());
    // No path is queued, so the chooser cancels; fileSave returns false and the document path
    // stays on the original file.
    EXPECT_FALSE(score().fileSave(SaveMode::SaveAs));
    EXPECT_EQ(h.state.document.documentPath, original);
    EXPECT_TRUE(h.presenter.shown.empty());
}

TEST_F(ApplicationTest, OpenOfAMissingPathAppendsMessage57) {
    ASSERT_TRUE(start());
    h.chooser.paths.push_back(h.folder.file("nothing.hm"));
    frame().runCommand(C::Open);
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    // The message is the chosen path followed directly by message 57.
    EXPECT_EQ(h.presenter.shown[0].text, h.folder.file("nothing.hm") + h.state.message(57));
}

TEST_F(ApplicationTest, ClosingAsksToSaveAChangedAnswer) {
    const std::string original = h.folder.file("s1.hm");
    writeExercise(original, exercise("s1-001"));
    h.state.options.exercisePath = original;
    ASSERT_TRUE(start());
    h.state.document.isDirty = true;

    // Cancel on the save question keeps the window open and does not set End.
    h.presenter.answers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(frame().close());
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    // The question names the exercise id of the loaded document.
    EXPECT_EQ(h.presenter.shown[0].text, "課題 s1-001 の解答を保存しますか？");
    EXPECT_EQ(h.presenter.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_FALSE(h.state.pendingCommand.isEnd());

    // Yes with a cancelled save dialog keeps the window open as well.
    h.presenter.answers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(frame().close());

    // No discards the changes; the close succeeds, sets End and writes the settings file.
    h.presenter.answers.push_back(MessageAnswer::No);
    EXPECT_TRUE(frame().close());
    EXPECT_TRUE(h.state.pendingCommand.isEnd());
    EXPECT_TRUE(std::filesystem::exists(settingsFile()));
}

TEST_F(ApplicationTest, AuthoringSetUp) {
    // The authoring option must be set before start() for the extra menu items and the title
    // prefix to appear.
    h.state.options.authoring = true;
    const std::string path = h.folder.file("s.hm");
    writeExercise(path, exercise("s1"));
    h.state.options.exercisePath = path;
    ASSERT_TRUE(start());
    for (MenuSlot item :
         std::initializer_list<MenuSlot>{C::AuthoringView, C::New, C::ModifyExercise,
                                         C::FileDetails, P::AnswersSubmenu, P::ExportSubmenu}) {
        EXPECT_TRUE(frame().action(item)->isVisible()) << menuEntry(item).name;
    }
    EXPECT_EQ(frame().windowTitle().toStdString(), "Velsora Creator Version[" + path + "]");
    // In authoring mode the text panel shows a description built from the exercise's header.
    EXPECT_EQ(score().statusBar().panelText(StatusPanel::Text), "基本形 ソプラノ課題 長調 ");

    // Turning AuthoringView off hides the authoring items again, for example New.
    frame().action(C::AuthoringView)->trigger();
    EXPECT_FALSE(frame().action(C::New)->isVisible());
}

TEST_F(ApplicationTest, MenuAvailabilityFollowsTheMidiOutput) {
    const std::string path = h.folder.file("s.hm");
    writeExercise(path, exercise("s1"));
    h.state.options.exercisePath = path;
    ASSERT_TRUE(start());
    // Only piano mode depends on the MIDI output; the file and exercise commands checked below are
    // enabled once an exercise is loaded.
    EXPECT_FALSE(frame().action(C::PianoMode)->isEnabled()) << "no MIDI output";
    for (MenuSlot item :
         std::initializer_list<MenuSlot>{C::Save, C::SaveAs, C::Correct, C::Hint, C::PrintScore}) {
        EXPECT_TRUE(frame().action(item)->isEnabled()) << menuEntry(item).name;
    }
}

TEST(ApplicationMidi, PianoModeWithAMidiOutput) {
    // The constructor argument gives this harness a working MIDI output, which start-up opens.
    ShellHarness h(/*midiAvailable=*/true);
    const std::string path = h.folder.file("s.hm");
    writeExercise(path, exercise("s1"));
    h.state.options.exercisePath = path;
    Application app(h.state, h.services);
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(h.state.midiPort.available());
    QAction* piano = app.frame().action(C::PianoMode);
    ASSERT_TRUE(piano->isEnabled());
    // Piano mode shows the Play menu and disables the stems-down item.
    piano->trigger();
    EXPECT_TRUE(app.frame().action(P::PlayMenu)->isVisible());
    EXPECT_FALSE(app.frame().action(C::StemsDown)->isEnabled());
    ASSERT_TRUE(app.frame().close());
    // The output opened at start-up has to be closed again when the frame closes.
    EXPECT_FALSE(h.state.midiPort.available()) << "closed at shutdown";
}

TEST(ApplicationMidi, NoDeviceWarningDoesNotStopStartUp) {
    ShellHarness h;
    // Replaces the MIDI opener with one that returns no port together with a warning text.
    h.services.openMidi = [](const std::string&, const std::string&) {
        return MidiStartup{nullptr, fixed_texts::kNoMidiDevice};
    };
    Application app(h.state, h.services);
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(h.presenter.shown.empty()) << "no modal box waits for an answer";

    // The warning is found by its object name as a child of the frame, not through the presenter,
    // so start-up never waits for an answer to it.
    auto* warning = app.frame().findChild<QMessageBox*>("silentPlaybackWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_FALSE(warning->isModal());
    // The expected text is passed through displayLineEnds before comparison, because the box shows
    // the fixed text with display line ends.
    EXPECT_EQ(warning->text().toStdString(), displayLineEnds(fixed_texts::kNoMidiDevice));
    EXPECT_EQ(warning->icon(), QMessageBox::Warning);

    auto* notice = app.frame().findChild<QLabel*>("silentPlaybackNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text().toStdString(), kSilentPlaybackNotice);
}

TEST(ApplicationMidi, WorkingOutputGivesNoNotice) {
    ShellHarness h(/*midiAvailable=*/true);
    Application app(h.state, h.services);
    ASSERT_TRUE(app.start());
    // When the output works, neither the warning nor the notice widget is created at all.
    EXPECT_EQ(app.frame().findChild<QMessageBox*>("silentPlaybackWarning"), nullptr);
    EXPECT_EQ(app.frame().findChild<QLabel*>("silentPlaybackNotice"), nullptr);
}

TEST_F(ApplicationTest, DetailsSlideInAndClose) {
    const std::string path = h.folder.file("s.hm");
    writeExercise(path, exercise("s1"));
    h.state.options.exercisePath = path;
    h.state.options.authoring = true;
    ASSERT_TRUE(start());
    // The score's full width is kept so the shrink and the later restore can be measured against
    // it.
    const int fullWidth = score().width();
    frame().action(C::FileDetails)->trigger();
    MessagePanel& panel = frame().messagePanel();
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(app->panels().openPanel(), SlidePanels::Panel::Message);
    EXPECT_TRUE(panel.text().startsWith("小節数 2 :和音数 5"));
    // The score gives up exactly the panel's width, and the panel sits against the score's right
    // edge.
    EXPECT_EQ(score().width(), fullWidth - MessagePanel::kWidthPixels);
    EXPECT_EQ(panel.x(), score().width());
    // The pacer counts animation steps; more than five shows that the panel slides in rather than
    // jumping open.
    EXPECT_GT(h.pacer.steps, 5) << "slides in steps";

    app->panels().closePanel();
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(app->panels().openPanel(), SlidePanels::Panel::None);
    // Closing the panel returns that width to the score.
    EXPECT_EQ(score().width(), fullWidth);
}

TEST_F(ApplicationTest, ChordTipBoxIsKeptInTheSettings) {
    ASSERT_TRUE(start());
    MessagePanel& panel = frame().messagePanel();
    // Only panels shown with kChordTag offer the don't-show-again checkbox.
    panel.showPanel("tip", MessagePanel::kChordTag);
    EXPECT_FALSE(panel.dontShowAgainBox()->isHidden());
    panel.dontShowAgainBox()->setChecked(true);
    // Another panel closes the tip first.
    panel.showPanel("details", "");
    EXPECT_EQ(panel.text(), "details");
    app->panels().closePanel();
    panel.showPanel("tip again", MessagePanel::kChordTag);
    // Checking the box and then closing the tip through the panels is what stores hideChordBoxTip.
    panel.dontShowAgainBox()->setChecked(true);
    app->panels().closePanel();
    EXPECT_TRUE(h.state.settings.hideChordBoxTip);
    ASSERT_TRUE(frame().close());
    // The flag also has to survive the write at close.
    EXPECT_TRUE(loadSettings(settingsFile())->hideChordBoxTip);
}

TEST_F(ApplicationTest, FullScreenAndFlip) {
    const std::string path = h.folder.file("s.hm");
    writeExercise(path, exercise("s1"));
    h.state.options.exercisePath = path;
    ASSERT_TRUE(start());
    const PaneLayout normal = frame().paneLayout();

    // Full-screen browser moves the browser pane to the top and disables the score together with
    // the commands that act on it.
    frame().action(C::FullScreenBrowser)->trigger();
    EXPECT_TRUE(isFullScreen(frame().paneLayout()));
    EXPECT_EQ(frame().browserPane().y(), 0);
    EXPECT_FALSE(score().isEnabled());
    EXPECT_FALSE(frame().action(C::Save)->isEnabled());
    EXPECT_FALSE(frame().action(C::SwapPanes)->isEnabled());
    // The pane's own button has to follow the menu item's enabled state.
    EXPECT_FALSE(frame().browserPane().button(C::SwapPanes)->isEnabled());
    EXPECT_EQ(frame().action(C::FullScreenBrowser)->text(), "元に戻す　全画面(&A)");

    // The pane's button toggles back the same way the menu item does, restoring the saved layout.
    frame().browserPane().button(C::FullScreenBrowser)->trigger();
    EXPECT_EQ(frame().paneLayout(), normal);
    EXPECT_TRUE(score().isEnabled());
    EXPECT_TRUE(frame().action(C::Save)->isEnabled());

    // Swap puts the browser on top, and the score starts directly below it at the browser's
    // height.
    frame().action(C::SwapPanes)->trigger();
    EXPECT_TRUE(frame().paneLayout().browserOnTop);
    EXPECT_EQ(frame().browserPane().y(), 0);
    EXPECT_EQ(score().y(), frame().browserPane().height());
    frame().action(C::SwapPanes)->trigger();
    EXPECT_EQ(frame().paneLayout(), normal);
}

TEST_F(ApplicationTest, NoteValueCommandsAndStopCaption) {
    ASSERT_TRUE(start());
    // Sets stems down first, so the note-value command runs with that state already in place.
    h.state.menus.setChecked(C::StemsDown, true);
    frame().runCommand(C::QuarterNote);
    EXPECT_TRUE(frame().action(C::QuarterNote)->isChecked());
    // The Play caption is changed by hand, and Stop has to restore the normal Play caption.
    h.state.menus.setCaption(C::Play, "一時停止(&P)");
    frame().runCommand(C::Stop);
    EXPECT_EQ(frame().action(C::Play)->text(), "再生(&P)");
}

} // namespace
} // namespace velsora::testing
