/*
 * Unit tests for start-up rules that need no window, each feeding plain values into one function
 * and comparing the result. They cover how a pending command and a command-line path choose the
 * first activation step, command-line parsing, how stored view settings set menu ticks and bar
 * visibility, and the details, version and key texts. They also cover splash timing and how given
 * items of an answer score become editable.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "shell/command_line.h"
#include "shell/exercise_commands.h"
#include "shell/pending_command.h"
#include "shell/splash_timing.h"
#include "shell/version_text.h"
#include "shell/view_settings.h"

namespace velsora {
namespace {

using Step = ActivationPlan::Step;

TEST(PendingCommand, ActivationPlans) {
    // Start with a named path opens that path; start with no path or an empty path keeps the
    // start-up state; a pending path wins over the command-line path; none and end only focus the
    // score.
    const std::optional<std::string> none;
    const std::optional<std::string> named = std::string("/x/b1.hm");
    EXPECT_EQ(planActivation(PendingCommand::start(), named),
              (ActivationPlan{Step::OpenCommandLine, "/x/b1.hm"}));
    EXPECT_EQ(planActivation(PendingCommand::start(), none).step, Step::KeepStart);
    EXPECT_EQ(planActivation(PendingCommand::start(), std::string()).step, Step::KeepStart);
    EXPECT_EQ(planActivation(PendingCommand::path("/y.hm"), named),
              (ActivationPlan{Step::OpenPending, "/y.hm"}));
    EXPECT_EQ(planActivation(PendingCommand::none(), named).step, Step::FocusScore);
    EXPECT_EQ(planActivation(PendingCommand::end(), named).step, Step::FocusScore);
    // A file called "Start" is a path, not the start-up state.
    EXPECT_EQ(planActivation(PendingCommand::path("Start"), none).step, Step::OpenPending);
    // Start and none are told apart by their text: "Start" and an empty string.
    EXPECT_EQ(PendingCommand::start().text(), "Start");
    EXPECT_EQ(PendingCommand::none().text(), "");
}

TEST(CommandLine, Options) {
    struct Case {
        std::vector<std::string> arguments;
        bool ok;
        CommandLineOptions expected;
    };
    // Each expected value gives, in order, author mode, the MIDI WAV path, the screenshot path and
    // the exercise path. An option's value may come as the next argument or after '=', and quotes
    // around a path are stripped. A missing value, an unknown option or a second path fails.
    const Case cases[] = {
        {{}, true, {}},
        {{"--author"}, true, {true, "", "", std::nullopt}},
        {{"\"/a b/ex.hm\""}, true, {false, "", "", "/a b/ex.hm"}},
        {{"/a/ex.hm"}, true, {false, "", "", "/a/ex.hm"}},
        {{"--midi-wav", "/t/o.wav", "x.hm"}, true, {false, "/t/o.wav", "", "x.hm"}},
        {{"--midi-wav=/t/o.wav", "--screenshot=/t/s.png"},
         true,
         {false, "/t/o.wav", "/t/s.png", {}}},
        {{"--midi-wav"}, false, {}},
        {{"--bogus"}, false, {}},
        {{"a.hm", "b.hm"}, false, {}},
    };
    for (const Case& c : cases) {
        auto parsed = parseCommandLine(c.arguments);
        // ASSERT stops at the first case whose success flag differs and names that case's first
        // argument.
        ASSERT_EQ(parsed.ok(), c.ok) << (c.arguments.empty() ? "" : c.arguments.front());
        if (c.ok) {
            EXPECT_EQ(*parsed, c.expected);
        }
    }
    // A lone quote is not a quoted path, so it is returned unchanged.
    EXPECT_EQ(unquotedPath("\""), "\"");
}

TEST(ViewSettings, AppliedAtStartup) {
    MenuState menus = MenuState::created(false);
    Settings settings = defaultSettings();
    settings.browserToolbarState = 0;
    settings.statusBarVisible = false;
    settings.showChordMember = true;
    settings.browserStartPage = 2;
    // With a settings file present, the record drives the plan and the ticks: a browser toolbar
    // state of 0 is stored back as 1, the status bar tick stays off, the other bar and
    // chord-member ticks are set, and piano mode is disabled.
    const BarStartupPlan plan = applyViewSettings(menus, settings, true);
    EXPECT_EQ(plan, (BarStartupPlan{true, false, true}));
    EXPECT_EQ(settings.browserToolbarState, 1);
    EXPECT_FALSE(menus.checked(Command::ShowStatusBar));
    EXPECT_TRUE(menus.checked(Command::ShowScoreToolBar));
    EXPECT_TRUE(menus.checked(Command::ShowBrowserToolBar));
    EXPECT_TRUE(menus.checked(Command::ShowChordMembers));
    EXPECT_FALSE(menus.checked(Command::IntroPageAtStart));
    EXPECT_FALSE(menus.enabled(Command::PianoMode));

    // State 2 hides the browser toolbar and clears its tick.
    settings.browserToolbarState = 2;
    EXPECT_FALSE(applyViewSettings(menus, settings, true).browserToolbarVisible);
    EXPECT_FALSE(menus.checked(Command::ShowBrowserToolBar));

    // Without a file the defaults apply, whatever the record held.
    EXPECT_EQ(applyViewSettings(menus, settings, false), BarStartupPlan{});
    EXPECT_EQ(settings, defaultSettings());

    // Storing the cleared IntroPageAtStart tick leaves the start page in the settings at 2.
    menus.setChecked(Command::IntroPageAtStart, false);
    storeViewTick(settings, menus, Command::IntroPageAtStart);
    EXPECT_EQ(settings.browserStartPage, 2);
}

TEST(ShellTexts, DetailsVersionAndKey) {
    ExerciseHeader header;
    header.barCount = 4;
    header.validChordCount = 12;
    header.halfCadenceList = "00020004";
    header.isBassExercise = true;
    header.adviceText = "3";
    // The fields are joined with " :", and a carriage return comes before the hint field; the true
    // bass flag prints as -1, and unset flags print as 0.
    EXPECT_EQ(
        exerciseDetailsText(header),
        "小節数 4 :和音数 12 :半終止 00020004 :バス課題 -1 :練習課題 0 :マイナー 0\r :ヒント 3");
    EXPECT_EQ(versionText({1, 2, 0}), "VLS Version 1.2.0");
    header.keySignature = -3;
    header.isMinor = true;
    EXPECT_EQ(statusKeyText(header, 1), "Cm :");
}

TEST(SplashTiming, RemainingTime) {
    // Half a second after 10.0, 1.5 seconds remain; from two seconds on the result is 0, never
    // negative.
    EXPECT_DOUBLE_EQ(splashRemainingSeconds(10.0, 10.5), 1.5);
    EXPECT_DOUBLE_EQ(splashRemainingSeconds(10.0, 12.0), 0.0);
    EXPECT_DOUBLE_EQ(splashRemainingSeconds(10.0, 50.0), 0.0);
}

TEST(ModifyExercise, GivenItemsOfTheAnswerScoreBecomeEditable) {
    auto item = [](LabelType type, const char* link, const char* tag) {
        NoteRecord record;
        record.labelType = type;
        record.linkItem = link;
        record.tag = tag;
        return record;
    };
    // Only the items linked to "0" whose tag starts with L change that L to U: the first note and
    // the first chord box. The note linked to "1", the symbol, the empty tag and the note already
    // marked U stay as they are.
    std::vector<NoteRecord> records{
        item(LabelType::Note, "0", "L4"),   item(LabelType::Note, "1", "L4"),
        item(LabelType::Symbol, "0", "1"),  item(LabelType::ChordBox, "0", "L0001"),
        item(LabelType::ChordBox, "0", ""), item(LabelType::Note, "0", "U2"),
    };
    makeGivenItemsEditable(records);
    const char* expected[] = {"U4", "L4", "1", "U0001", "", "U2"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].tag, expected[i]) << i;
    }
}

} // namespace
} // namespace velsora
