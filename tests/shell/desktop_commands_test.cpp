/*
 * Drives the desktop's options, hint and help commands through Qt widgets. The options dialog is
 * tested against a RecordingTarget that logs each call. The Application tests start a full
 * application on a ShellHarness and read back its settings, status bar, message panel, MIDI output
 * and message presenter. DesktopCommandsTest creates the Application only inside start(), so each
 * test calls it before using frame() or commands(). HelpTest then aims the help path at the
 * build's test data, and the remaining tests load the help index and message catalogue from that
 * folder or check Qt's own translations.
 */
#include <filesystem>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/midi/recording_midi_output.h"
#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_tool_bar.h"
#include "shell/help_index.h"
#include "shell/ui/application.h"
#include "shell/ui/desktop_commands.h"
#include "shell/ui/help_window.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/options_dialog.h"
#include "shell/ui/qt_translations.h"
#include "shell/ui/score_editor.h"
#include "shell/ui/score_status_bar.h"
#include "shell/ui/score_window.h"
#include "shell_fixture.h"

namespace velsora {
namespace {

using namespace velsora::testing;

// Keeps every call in order, so tests can count how often Apply and OK reach the target and
// compare the values each call carried.
class RecordingTarget : public OptionsTarget {
public:
    void applyKeyNameStyle(int style) override { styles.push_back(style); }
    void applyPreferences(const Preferences& preferences) override {
        applied.push_back(preferences);
    }
    std::vector<int> styles;
    std::vector<Preferences> applied;
};

// The stored port is the second of the two offered, so an initial selection of "Synth B" shows
// that the dialog reads the stored port rather than taking the first.
OptionsStart optionsStart() {
    OptionsStart start;
    start.keyNameStyle = 1;
    start.languageExplanation = "explanation";
    start.midiPorts = {"Synth A 128:0", "Synth B 129:0"};
    start.preferences.alsaPort = "Synth B 129:0";
    return start;
}

// The language list opens on the stored style, index 1. Its entries at positions 0 and 2 are
// checked by text, and Cancel's label is in half-width katakana.
TEST(OptionsDialog, OpensOnTheStoredChoices) {
    RecordingTarget target;
    OptionsDialog dialog(nullptr, optionsStart(), target);
    EXPECT_EQ(dialog.windowTitle().toStdString(), OptionsDialog::kCaption);
    EXPECT_EQ(dialog.tabs()->tabText(0).toStdString(), "言語");
    EXPECT_EQ(dialog.tabs()->tabToolTip(0).toStdString(), "調性に表示される言語の選択");
    EXPECT_EQ(dialog.languageList()->currentIndex(), 1);
    EXPECT_EQ(dialog.languageList()->itemText(0).toStdString(), "ドイツ語");
    EXPECT_EQ(dialog.languageList()->itemText(2).toStdString(), "日本語");
    EXPECT_EQ(dialog.languageExplanation()->text().toStdString(), "explanation");
    EXPECT_EQ(dialog.portList()->currentText().toStdString(), "Synth B 129:0");
    EXPECT_EQ(dialog.cancelButton()->text().toStdString(), "ｷｬﾝｾﾙ");
    EXPECT_EQ(dialog.applyButton()->text().toStdString(), "更新");
}

// In the first dialog, a changed choice followed by Cancel reaches no target method. In the
// second, Apply and then OK each call both methods, so style 2 arrives twice with two equal
// preference sets. findData picks list items by their data (percent, instrument number), not by
// position.
TEST(OptionsDialog, ApplyOkAndCancel) {
    RecordingTarget target;
    {
        OptionsDialog dialog(nullptr, optionsStart(), target);
        dialog.languageList()->setCurrentIndex(2);
        dialog.cancelButton()->click();
        EXPECT_TRUE(target.styles.empty()) << "Cancel stores nothing";
    }
    OptionsDialog dialog(nullptr, optionsStart(), target);
    dialog.languageList()->setCurrentIndex(2);
    dialog.zoomList()->setCurrentIndex(dialog.zoomList()->findData(150));
    dialog.instrumentList()->setCurrentIndex(dialog.instrumentList()->findData(19));
    dialog.volume()->setValue(64);
    dialog.applyButton()->click();
    dialog.okButton()->click();
    EXPECT_EQ(target.styles, (std::vector<int>{2, 2})) << "OK after Apply applies again";
    ASSERT_EQ(target.applied.size(), 2u);
    EXPECT_EQ(target.applied[0], target.applied[1]);
    EXPECT_EQ(target.applied[0].scoreZoomPercent, 150);
    EXPECT_EQ(target.applied[0].instrument, 19);
    EXPECT_EQ(target.applied[0].volume, 64);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// With fit stored, the zoom list shows the fit entry, and applying keeps the stored 150 alongside
// fit. Choosing 75 afterwards clears fit.
TEST(OptionsDialog, FittingTheWindowIsAZoomChoiceThatKeepsTheStep) {
    RecordingTarget target;
    OptionsStart start = optionsStart();
    start.preferences.scoreZoomPercent = 150;
    start.preferences.scoreZoomFit = true;
    OptionsDialog dialog(nullptr, start, target);
    QComboBox* zoom = dialog.zoomList();
    EXPECT_EQ(zoom->currentText().toStdString(), "ウィンドウに合わせる");
    dialog.applyButton()->click();
    zoom->setCurrentIndex(zoom->findData(75));
    dialog.applyButton()->click();
    ASSERT_EQ(target.applied.size(), 2u);
    EXPECT_TRUE(target.applied[0].scoreZoomFit);
    EXPECT_EQ(target.applied[0].scoreZoomPercent, 150);
    EXPECT_FALSE(target.applied[1].scoreZoomFit);
    EXPECT_EQ(target.applied[1].scoreZoomPercent, 75);
}

// With no ports and no stored port, the ALSA choice falls back to Automatic. A WAV path of only
// spaces counts as none and falls back too, while a real path keeps WavFile. Each case calls
// apply() directly and reads the newest applied preferences.
TEST(OptionsDialog, OutputWithoutItsPortOrFileFallsBackToAutomatic) {
    RecordingTarget target;
    OptionsStart start = optionsStart();
    start.midiPorts.clear();
    start.preferences.alsaPort.clear();
    OptionsDialog dialog(nullptr, start, target);
    struct Case {
        MidiOutputChoice choice;
        const char* wavPath;
        MidiOutputChoice stored;
    };
    for (const Case& c : std::initializer_list<Case>{
             {MidiOutputChoice::WavFile, "  ", MidiOutputChoice::Automatic},
             {MidiOutputChoice::WavFile, "/tmp/take.wav", MidiOutputChoice::WavFile},
             {MidiOutputChoice::AlsaPort, "", MidiOutputChoice::Automatic},
             {MidiOutputChoice::Synthesizer, "", MidiOutputChoice::Synthesizer},
         }) {
        // The button ids in the output group are the MidiOutputChoice values cast to int.
        dialog.outputChoice()->button(static_cast<int>(c.choice))->setChecked(true);
        dialog.wavPath()->setText(c.wavPath);
        dialog.apply();
        EXPECT_EQ(target.applied.back().midiOutput, c.stored) << c.wavPath;
    }
}

TEST(OptionsDialog, CtrlTabStepsThroughThePagesAndWraps) {
    RecordingTarget target;
    OptionsDialog dialog(nullptr, optionsStart(), target);
    // The dialog must be shown and active for simulated keys to be delivered to the focused
    // widget.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.languageList()->setFocus();
    const int pages = dialog.tabs()->count();
    ASSERT_GT(pages, 1);
    for (int step = 1; step <= pages; ++step) {
        // The key is sent to whichever widget holds focus at that moment. After step s the page is
        // s mod pages, so the last press wraps back to page 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(dialog.tabs()->currentIndex(), step % pages);
    }
}

class DesktopCommandsTest : public ::testing::Test {
protected:
    // The flag goes straight to ShellHarness; DesktopCommandsMidiTest passes true.
    explicit DesktopCommandsTest(bool midi = false) : h(midi) {}

    bool start() {
        app = std::make_unique<Application>(h.state, h.services);
        return app->start();
    }
    // Writes exercise "s1" with the given advice to s.hm in the harness folder and loads it. An
    // ASSERT inside this void helper only returns from the helper, not from the test.
    void openExercise(const std::string& advice) {
        ExerciseFileContent content = exercise("s1");
        content.header.adviceText = advice;
        const std::string path = h.folder.file("s.hm");
        writeExercise(path, content);
        ASSERT_TRUE(app->frame().scoreWindow().loadExercise(path));
    }
    MainFrame& frame() { return app->frame(); }
    DesktopCommands& commands() { return app->desktopCommands(); }
    QString keyPanel() { return frame().scoreWindow().statusBar().panelText(StatusPanel::Key); }

    ShellHarness h;
    std::unique_ptr<Application> app;
};

// The style is stored in the settings even with no exercise open. Once one is open, styles 0 and 1
// both show "G :", while style 2 shows the Japanese key name.
TEST_F(DesktopCommandsTest, KeyNameStyleReachesTheStatusBarOnlyWithAnExercise) {
    ASSERT_TRUE(start());
    OptionsCommand& options = commands().optionsCommand();
    options.applyKeyNameStyle(2);
    EXPECT_EQ(h.state.settings.keyNameStyle, 2);
    EXPECT_EQ(keyPanel(), "") << "no exercise: the status bar is left alone";

    openExercise("");
    for (const auto& [style, text] : std::initializer_list<std::pair<int, const char*>>{
             {0, "G :"}, {1, "G :"}, {2, "ト長調 :"}}) {
        options.applyKeyNameStyle(style);
        EXPECT_EQ(keyPanel().toStdString(), text) << style;
    }
}

TEST_F(DesktopCommandsTest, OptionsDialogExplainsTheLanguagesWithTheCatalogue) {
    ASSERT_TRUE(start());
    // The explanation is catalogue messages 113 and 114 joined by a blank line.
    const OptionsStart start = commands().optionsCommand().startValues();
    EXPECT_EQ(start.languageExplanation, h.state.message(113) + "\n\n" + h.state.message(114));
}

TEST_F(DesktopCommandsTest, PreferencesAreSavedInTheirOwnFile) {
    // The path is set before start() so that saving goes to this file. Reading it back with
    // loadPreferences must equal what was applied.
    h.state.preferencesPath = h.folder.file("config/preferences.conf");
    ASSERT_TRUE(start());
    Preferences chosen;
    chosen.scoreZoomPercent = 125;
    commands().optionsCommand().applyPreferences(chosen);
    EXPECT_EQ(h.state.preferences, chosen);
    auto stored = loadPreferences(h.state.preferencesPath);
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(*stored, chosen);
}

class DesktopCommandsMidiTest : public DesktopCommandsTest {
protected:
    DesktopCommandsMidiTest() : DesktopCommandsTest(true) {}
};

// With the MIDI harness, the port's output is a RecordingMidiOutput. Re-applying unchanged
// preferences sends nothing. Changing instrument and volume sends exactly two entries, whose exact
// values and order are checked.
TEST_F(DesktopCommandsMidiTest, NewInstrumentAndVolumeSoundAtOnce) {
    ASSERT_TRUE(start());
    const auto* output = dynamic_cast<const RecordingMidiOutput*>(h.state.midiPort.output());
    ASSERT_NE(output, nullptr);
    const std::size_t before = output->entries().size();
    Preferences chosen = h.state.preferences;
    commands().optionsCommand().applyPreferences(chosen);
    EXPECT_EQ(output->entries().size(), before) << "nothing changed, nothing sent";
    chosen.instrument = 19;
    chosen.volume = 90;
    commands().optionsCommand().applyPreferences(chosen);
    ASSERT_EQ(output->entries().size(), before + 2);
    EXPECT_EQ(output->entries()[before].message, 0x13C1u);
    EXPECT_EQ(output->entries()[before + 1].message, 0x5A07B1u);
}

TEST_F(DesktopCommandsTest, HintFollowsTheAdviceText) {
    ASSERT_TRUE(start());
    MessagePanel& panel = frame().messagePanel();
    commands().hint();
    EXPECT_FALSE(panel.isOpen()) << "no exercise open: nothing happens";

    openExercise("2");
    commands().hint();
    ASSERT_TRUE(panel.isOpen());
    EXPECT_EQ(panel.tag().toStdString(), MessagePanel::kHintTag);
    EXPECT_EQ(panel.text().toStdString(), h.state.hintTexts.text(2));

    // A second press only brings the panel forward; its text stays.
    panel.textLabel()->setText("kept");
    commands().hint();
    EXPECT_EQ(panel.text().toStdString(), "kept");
}

// A panel already open with another tag is taken over by the hint. Advice that is not a number is
// shown as written.
TEST_F(DesktopCommandsTest, HintReplacesAnotherMessage) {
    ASSERT_TRUE(start());
    openExercise("連続5度に注意");
    frame().messagePanel().showPanel("details", QString());
    commands().hint();
    EXPECT_EQ(frame().messagePanel().tag().toStdString(), MessagePanel::kHintTag);
    EXPECT_EQ(frame().messagePanel().text().toStdString(), "連続5度に注意");
}

// With empty advice, the menu action shows catalogue message 50. After the panel is closed, the
// score tool bar's own hint action opens it again.
TEST_F(DesktopCommandsTest, HintToolButtonAndMenuRunTheCommand) {
    ASSERT_TRUE(start());
    openExercise("");
    frame().action(Command::Hint)->trigger();
    EXPECT_TRUE(frame().messagePanel().isOpen());
    EXPECT_EQ(frame().messagePanel().text().toStdString(), h.state.message(50));

    app->panels().closePanel();
    QAction* bulb = frame().scoreWindow().editor().widget().toolBar()->action(Command::Hint);
    ASSERT_NE(bulb, nullptr);
    ASSERT_TRUE(bulb->isEnabled());
    bulb->trigger();
    EXPECT_TRUE(frame().messagePanel().isOpen());
}

// With no help folder, the presenter gets kNoHelp as an information message captioned with the
// frame's title, and no help window is created.
TEST_F(DesktopCommandsTest, HelpWithoutItsFolderSaysSo) {
    ASSERT_TRUE(start());
    EXPECT_EQ(h.state.helpFilePath, "") << "the test's application folder has no help";
    commands().helpContents();
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    EXPECT_EQ(h.presenter.shown[0].text, DesktopCommands::kNoHelp);
    EXPECT_EQ(h.presenter.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(h.presenter.shown[0].caption, frame().windowTitle().toStdString());
    EXPECT_EQ(commands().helpWindow(), nullptr);
}

// The installed help of the build's application folder.
class HelpTest : public DesktopCommandsTest {
protected:
    // The help path is set only after start(), from the test data folder with a trailing slash. An
    // empty result means no help was found, and the caller's ASSERT stops the test.
    bool startWithHelp() {
        if (!start()) {
            return false;
        }
        h.state.helpFilePath = helpFolderIn(std::string(VELSORA_TEST_DATA_DIR) + "/");
        return !h.state.helpFilePath.empty();
    }
};

TEST_F(HelpTest, ContentsShowTheContentsPageAndTree) {
    ASSERT_TRUE(startWithHelp());
    // The contents command opens the window on side tab 0, showing index.html and its tree.
    // Selecting a tree item loads that item's page.
    frame().action(Command::HelpContents)->trigger();
    HelpWindow* help = commands().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->sideTabs()->currentIndex(), 0);
    EXPECT_TRUE(help->page()->source().toLocalFile().endsWith("/help/index.html"));
    EXPECT_GT(help->contentsTree()->topLevelItemCount(), 5);
    EXPECT_TRUE(help->page()->toPlainText().contains("和声の規則"));

    // Indexing [0] relies on the test data having at least one exact match for this title.
    QTreeWidgetItem* rules = help->contentsTree()->findItems("和声の規則", Qt::MatchExactly)[0];
    help->contentsTree()->setCurrentItem(rules);
    EXPECT_TRUE(help->page()->source().toLocalFile().endsWith("/help/rules.html"));
}

TEST_F(HelpTest, KeywordSearchFindsPagesByWord) {
    ASSERT_TRUE(startWithHelp());
    // The search command opens on side tab 1 with an empty field. Setting the text alone fills the
    // hit list, and choosing a row loads a page under help/.
    frame().action(Command::HelpSearch)->trigger();
    HelpWindow* help = commands().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->sideTabs()->currentIndex(), 1);
    EXPECT_TRUE(help->searchField()->text().isEmpty());

    // What the menu shows in half-width letters finds the full-width keyword.
    help->searchField()->setText("ﾋﾝﾄ");
    ASSERT_GT(help->hitList()->count(), 0);
    help->hitList()->setCurrentRow(0);
    EXPECT_TRUE(help->page()->source().toLocalFile().contains("/help/"));
    EXPECT_TRUE(help->page()->toPlainText().contains("ヒント"));

    help->searchField()->setText("並達5度");
    bool rulesFound = false;
    // A hit counts if its row text contains the rules page's title anywhere.
    for (int row = 0; row < help->hitList()->count(); ++row) {
        rulesFound |= help->hitList()->item(row)->text().contains("和声の規則");
    }
    EXPECT_TRUE(rulesFound);
}

// Checks the installed rules page against the message catalogue. Each listed message must appear
// in the page's indexed text in full; for messages 33 to 38, only the part before the full-width
// colon must appear.
TEST(HelpContent, RulesPageUsesTheCorrectionWindowsNames) {
    auto messages = TextCatalogue::load(std::string(VELSORA_TEST_DATA_DIR) + "/Message1.mgt");
    ASSERT_TRUE(messages.ok());
    auto index = HelpIndex::load(std::string(VELSORA_TEST_DATA_DIR) + "/help/help.idx");
    ASSERT_TRUE(index.ok()) << index.error().message;
    std::string rules;
    for (const HelpPageText& page : index->pages()) {
        if (page.file == "rules.html") {
            rules = page.text;
        }
    }
    ASSERT_FALSE(rules.empty());
    // The headlines of the verdicts, and the names of the voice-leading list's lines.
    for (int message : {6, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 28, 31, 39, 107, 110}) {
        EXPECT_NE(rules.find(messages->text(message)), std::string::npos) << message;
    }
    for (int message = 33; message <= 38; ++message) {
        const std::string& line = messages->text(message);
        // Without a colon, find returns npos and substr(0, npos) keeps the whole line.
        const std::string name = line.substr(0, line.find("："));
        EXPECT_NE(rules.find(name), std::string::npos) << name;
    }
}

TEST(QtTranslations, QtsOwnDialogsSpeakJapanese) {
    // Fails when Qt's translation files are not found. Otherwise both source strings must come
    // back different from their English originals.
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()))
        << "Qt's translations (qt6-translations-l10n) are not installed";
    const QString label = QCoreApplication::translate("QFileDialog", "File &name:");
    EXPECT_NE(label, "File &name:");
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
} // namespace velsora
