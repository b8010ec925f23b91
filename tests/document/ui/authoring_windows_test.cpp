/*
 * Qt widget tests for the new-exercise dialog, the login window and the exercise-creation dialog.
 * Widgets are looked up by object name through child(), which throws when a name is missing, so a
 * renamed widget fails the test. Messages go to ScriptedMessages, which records each shown message
 * and hands back scripted answers. This lets the tests check text, icon, caption and buttons
 * without real message boxes. Tests that depend on the focus first show and activate the window,
 * then Tab out of a field and process events so the dialog's checks on leaving a field run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "document/ui/create_exercise_dialog.h"
#include "document/ui/login_window.h"
#include "document/ui/new_exercise_dialog.h"
#include "support/recording_presenter.h"

namespace velsora {
namespace {

// Throwing instead of returning a null reference turns a missing widget into a test failure
// carrying the name.
template <typename T> T& child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr) {
        throw std::runtime_error(std::string("no child ") + name);
    }
    return *found;
}

QLineEdit& box(QWidget& window, const char* name) {
    return child<QLineEdit>(window, name);
}

void click(QWidget& window, const char* button) {
    child<QPushButton>(window, button).click();
}

// Shows the window and waits until it has the keyboard focus, so that focus changes happen as
// the user makes them.
void showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Moves the focus on with the Tab key and lets the deferred checks run.
void tabFrom(QLineEdit& field) {
    // The field gets the focus first so that the Tab really leaves it and triggers its leave
    // check.
    field.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&field, Qt::Key_Tab);
    // The checks on leaving a field run from the event queue, so events are processed before the
    // test looks at messages or focus.
    QApplication::processEvents();
}

// The same limit as in the rule tests: half of a 178-definition catalogue.
constexpr int kMaxChords = 89;

class NewExerciseDialogTest : public ::testing::Test {
protected:
    // Tests that loop over cases reuse this recorder and clear it before each OK.
    testing::ScriptedMessages messages;
    ExerciseHeader noExercise;
};

// The major family list has 10 items, one more than the 9 minor items in the next test. OK with
// the defaults yields a choice with key signature 0 and shows no message.
TEST_F(NewExerciseDialogTest, OpensWithTheDefaults) {
    NewExerciseDialog dialog(noExercise, kMaxChords, messages);
    EXPECT_EQ(dialog.windowTitle(), "新規作成");
    EXPECT_EQ(box(dialog, "barCount").text(), "2");
    EXPECT_EQ(box(dialog, "beatsPerBar").text(), "2");
    EXPECT_EQ(child<QComboBox>(dialog, "beatUnit").currentText(), "2");
    EXPECT_TRUE(child<QRadioButton>(dialog, "major").isChecked());
    EXPECT_EQ(child<QComboBox>(dialog, "majorKey").currentText(), "C");
    EXPECT_FALSE(child<QComboBox>(dialog, "minorKey").isVisibleTo(&dialog));
    EXPECT_EQ(child<QComboBox>(dialog, "chordFamily").count(), 10);
    EXPECT_EQ(box(dialog, "chordCount").text(), "5");

    click(dialog, "ok");
    ASSERT_TRUE(dialog.choice().has_value());
    EXPECT_EQ(dialog.choice()->barCount, 2);
    EXPECT_EQ(dialog.choice()->beatUnit, 2);
    EXPECT_EQ(dialog.choice()->keySignature, 0);
    EXPECT_TRUE(messages.shown.empty());
}

// Qt's setCurrentIndex does not emit activated, so the test emits it by hand; the chord count box
// then shows the family's count, 56.
TEST_F(NewExerciseDialogTest, MinorListsLackTheBorrowedChords) {
    NewExerciseDialog dialog(noExercise, kMaxChords, messages);
    child<QRadioButton>(dialog, "minor").click();
    auto& families = child<QComboBox>(dialog, "chordFamily");
    EXPECT_EQ(families.count(), 9);
    EXPECT_EQ(child<QComboBox>(dialog, "minorKey").currentText(), "Cm");
    EXPECT_TRUE(child<QComboBox>(dialog, "minorKey").isVisibleTo(&dialog));
    EXPECT_FALSE(child<QComboBox>(dialog, "majorKey").isVisibleTo(&dialog));

    families.setCurrentIndex(7);
    emit families.activated(7);
    EXPECT_EQ(families.currentText(), "ドッペルドミナント");
    EXPECT_EQ(box(dialog, "chordCount").text(), "56");

    child<QComboBox>(dialog, "minorKey").setCurrentIndex(0);
    click(dialog, "ok");
    ASSERT_TRUE(dialog.choice().has_value());
    EXPECT_TRUE(dialog.choice()->isMinor);
    EXPECT_EQ(dialog.choice()->keySignature, 6);
    EXPECT_EQ(dialog.choice()->validChordCount, 56);
}

// Each refusal must show exactly one message, leave the dialog open with no choice and focus the
// named field. Too many chords focuses the family list and carries no icon. The recorder is
// cleared after the boxes are filled, so only messages from OK are counted.
TEST_F(NewExerciseDialogTest, OkRefusesAndStays) {
    struct Case {
        const char* bars;
        const char* beats;
        const char* chords;
        const char* message;
        MessageIcon icon;
        const char* focus;
    };
    const Case cases[] = {
        {"17", "20", "5", "小節数、または拍数が多すぎます。", MessageIcon::Exclamation, "barCount"},
        {"2", "2", "90", "和音数が多すぎます。", MessageIcon::None, "chordFamily"},
        {"0", "2", "5", kNoBeatsText, MessageIcon::Exclamation, "barCount"},
    };
    for (const Case& c : cases) {
        NewExerciseDialog dialog(noExercise, kMaxChords, messages);
        showActive(dialog);
        box(dialog, "barCount").setText(c.bars);
        box(dialog, "beatsPerBar").setText(c.beats);
        box(dialog, "chordCount").setText(c.chords);
        messages.shown.clear();
        click(dialog, "ok");
        EXPECT_FALSE(dialog.choice().has_value()) << c.message;
        EXPECT_TRUE(dialog.isVisible()) << c.message;
        ASSERT_EQ(messages.shown.size(), 1u) << c.message;
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].icon, c.icon) << c.message;
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), c.focus) << c.message;
    }
}

// Leaving the beats box with text that is not a number shows one message and keeps the focus
// there. Leaving it again with "3" adds no further message.
TEST_F(NewExerciseDialogTest, LeavingABoxWithoutANumberKeepsTheFocus) {
    NewExerciseDialog dialog(noExercise, kMaxChords, messages);
    showActive(dialog);
    QLineEdit& beats = box(dialog, "beatsPerBar");
    beats.setText("drei");
    tabFrom(beats);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "適切な数値を入力してください。");
    EXPECT_EQ(dialog.focusWidget(), &beats);

    beats.setText("3");
    tabFrom(beats);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// An open exercise's bars, beats and unit are filled in when the dialog opens.
TEST_F(NewExerciseDialogTest, OffersTheMetreOfTheOpenExercise) {
    ExerciseHeader open;
    open.barCount = 4;
    open.beatsPerBar = 3;
    open.beatUnit = 4;
    NewExerciseDialog dialog(open, kMaxChords, messages);
    EXPECT_EQ(box(dialog, "barCount").text(), "4");
    EXPECT_EQ(box(dialog, "beatsPerBar").text(), "3");
    EXPECT_EQ(child<QComboBox>(dialog, "beatUnit").currentText(), "4");
}

// answer is what each test's password checker returns, and tried records every password passed to
// it.
class LoginWindowTest : public ::testing::Test {
protected:
    testing::ScriptedMessages messages;
    Result<PasswordCheck> answer = PasswordCheck::Accepted;
    std::vector<std::string> tried;
};

// The typed password reaches the checker exactly once. An Accepted answer logs in without showing
// a message.
TEST_F(LoginWindowTest, RightPasswordLogsIn) {
    LoginWindow login(
        [this](std::string_view entered) -> Result<PasswordCheck> {
            tried.emplace_back(entered);
            return answer;
        },
        messages, "message 106");
    EXPECT_EQ(login.windowTitle(), "ﾛｸﾞｵﾝ");
    EXPECT_EQ(box(login, "password").echoMode(), QLineEdit::Password);
    box(login, "password").setText("Kanon");
    click(login, "ok");
    EXPECT_TRUE(login.loginSucceeded());
    EXPECT_EQ(tried, std::vector<std::string>{"Kanon"});
    EXPECT_TRUE(messages.shown.empty());
}

// A Wrong answer is captioned with the window title, and the typed password stays focused and
// selected for retyping. NotSet and a checker error show a fixed first line followed by the how-to
// text or the error message, with no caption.
TEST_F(LoginWindowTest, RefusalsKeepTheWindowOpen) {
    struct Case {
        Result<PasswordCheck> answer;
        std::string text;
        std::string caption;
    };
    const Case cases[] = {
        {PasswordCheck::Wrong, "ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !", "ﾛｸﾞｵﾝ"},
        {PasswordCheck::NotSet,
         std::string("パスワードの照合が出来ませんでした。\n") + LoginWindow::kHowToSetText, ""},
        {Error{"パスワードファイルが正しくありません: /x"},
         "パスワードの照合が出来ませんでした。\nパスワードファイルが正しくありません: /x", ""},
    };
    for (const Case& c : cases) {
        answer = c.answer;
        messages.shown.clear();
        // Each case builds a fresh window so no login state carries over.
        LoginWindow login([this](std::string_view) -> Result<PasswordCheck> { return answer; },
                          messages, "message 106");
        showActive(login);
        QLineEdit& password = box(login, "password");
        password.setText("guess");
        click(login, "ok");
        EXPECT_FALSE(login.loginSucceeded()) << c.text;
        EXPECT_TRUE(login.isVisible()) << c.text;
        ASSERT_EQ(messages.shown.size(), 1u) << c.text;
        EXPECT_EQ(messages.shown[0].text, c.text);
        EXPECT_EQ(messages.shown[0].caption, c.caption);
        // Only the Wrong case shares the window title as its caption, so only that case checks the
        // focus and selection.
        if (c.caption == "ﾛｸﾞｵﾝ") {
            EXPECT_EQ(login.focusWidget(), &password);
            EXPECT_EQ(password.selectedText(), "guess");
        }
    }
}

// Cancel shows the text given as the constructor's last argument and leaves the login
// unsuccessful.
TEST_F(LoginWindowTest, CancelSaysWhyAPasswordIsNeeded) {
    LoginWindow login(
        [](std::string_view) -> Result<PasswordCheck> { return PasswordCheck::Accepted; }, messages,
        "message 106");
    click(login, "cancel");
    EXPECT_FALSE(login.loginSucceeded());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "message 106");
}

class CreateExerciseDialogTest : public ::testing::Test {
protected:
    // A bass exercise with 2 required chords and id "b3-004" gives the dialog's fields known
    // starting values.
    void SetUp() override {
        header.isBassExercise = true;
        header.requiredChordCount = 2;
        header.exerciseId = "b3-004";
    }

    testing::ScriptedMessages messages;
    ExerciseHeader header;
};

TEST_F(CreateExerciseDialogTest, OpensWithTheHeader) {
    CreateExerciseDialog dialog(header, messages);
    EXPECT_EQ(dialog.windowTitle(), "課題作成");
    EXPECT_EQ(box(dialog, "exerciseId").text(), "b3-004");
    // The box is unchecked because the header is a bass exercise; storeAuthoringForm below turns a
    // checked box into isBassExercise false.
    EXPECT_FALSE(child<QCheckBox>(dialog, "sopranoExercise").isChecked());
    EXPECT_EQ(child<QCheckBox>(dialog, "sopranoExercise").text(), "ソプラノ課題");
    EXPECT_EQ(box(dialog, "requiredChordCount").text(), "2");
    EXPECT_EQ(child<QLabel>(dialog, "fileVersion").text(), "1");
}

// Of the four typed values only 12 and 4 end up in the list, each padded to four digits. The
// number box is empty after the last Add.
TEST_F(CreateExerciseDialogTest, AddAppendsFourDigitChordNumbers) {
    CreateExerciseDialog dialog(header, messages);
    QLineEdit& number = box(dialog, "halfCadence");
    for (const char* typed : {"12", "1234", "0", "4"}) {
        number.setText(typed);
        click(dialog, "addHalfCadence");
    }
    EXPECT_EQ(box(dialog, "halfCadenceList").text(), "00120004");
    EXPECT_EQ(number.text(), "");
}

// Leaving the id box moves the focus to the name box and replaces the name with the id.
TEST_F(CreateExerciseDialogTest, NameBoxOffersTheClassificationCode) {
    CreateExerciseDialog dialog(header, messages);
    showActive(dialog);
    box(dialog, "exerciseId").setText("s2-001");
    QLineEdit& name = box(dialog, "exerciseName");
    name.setText("old name");
    tabFrom(box(dialog, "exerciseId"));
    EXPECT_EQ(dialog.focusWidget(), &name);
    EXPECT_EQ(name.text(), "s2-001");
}

// The header has an id but no name, so the first OK refuses with the required-fields message. A
// typed but unadded half cadence then asks OK/Cancel: Cancel keeps the dialog without a form,
// while OK discards the value, empties the box and yields the form.
TEST_F(CreateExerciseDialogTest, OkChecksRequiredFieldsAndThePendingHalfCadence) {
    CreateExerciseDialog dialog(header, messages);
    click(dialog, "ok");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "分類コード、課題名は必須入力です。");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(dialog.form().has_value());

    box(dialog, "exerciseName").setText("バス課題 4");
    box(dialog, "halfCadence").setText("3");
    // The scripted answer is handed back to the next question the dialog asks.
    messages.answers = {MessageAnswer::Cancel};
    click(dialog, "ok");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              "半終止の値がフィールドに追加されていません。値を破棄しますか？");
    EXPECT_EQ(messages.shown[1].buttons, MessageButtons::OkCancel);
    EXPECT_FALSE(dialog.form().has_value()) << "Cancel stays in the dialog";

    messages.answers = {MessageAnswer::Ok};
    child<QCheckBox>(dialog, "sopranoExercise").setChecked(true);
    click(dialog, "ok");
    ASSERT_TRUE(dialog.form().has_value());
    EXPECT_EQ(dialog.form()->pendingHalfCadence, "");
    EXPECT_EQ(box(dialog, "halfCadence").text(), "");
    ExerciseHeader stored = header;
    storeAuthoringForm(*dialog.form(), stored);
    EXPECT_EQ(stored.exerciseName, "バス課題 4");
    EXPECT_FALSE(stored.isBassExercise);
}

// Leaving the required chord box with text shows the invalid-number message and keeps the focus on
// that box.
TEST_F(CreateExerciseDialogTest, NumberBoxesRefuseText) {
    CreateExerciseDialog dialog(header, messages);
    showActive(dialog);
    QLineEdit& required = box(dialog, "requiredChordCount");
    required.setText("zwei");
    tabFrom(required);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "数値が不正です。");
    EXPECT_EQ(dialog.focusWidget(), &required);
}

} // namespace
} // namespace velsora
