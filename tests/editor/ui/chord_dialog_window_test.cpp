/*
 * Drives ChordDialogWindow with Qt test events, while a RecordingPresenter catches its message
 * boxes. The dialog is built from a valid chord count, a minor flag and the presenter, and may
 * also take a character typed on the score. OK, a double click on a tree node and Cancel each hide
 * it, and result() then holds the chosen string or stays empty. A rejected entry keeps the dialog
 * visible and shows exactly one message.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "editor/ui/chord_dialog_window.h"
#include "score_editor_widget_fixture.h"

namespace velsora {
namespace {

using testing::RecordingPresenter;

TEST(ChordDialogWindowTest, DigitTypedOnTheScoreIsShownAsItsNumeral) {
    RecordingPresenter presenter;
    // The trailing '2' is the character typed on the score, and the input box shows it as "II".
    ChordDialogWindow dialog(56, false, presenter, '2');
    dialog.show();
    EXPECT_EQ(dialog.inputBox()->text().toStdString(), "II");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "和音入力ダイアログ");
}

TEST(ChordDialogWindowTest, OkValidatesTheTypedSymbolAndKeepsTheDialogOpenOnErrors) {
    struct Case {
        int validChordCount;
        bool minor;
        const char* typed;
        const char* result;
        const char* message; // a fragment of the message shown, or "" for none
    };
    // Each case either yields a result and hides the dialog, or leaves the result empty, keeps the
    // dialog open and shows one message containing the fragment. An empty input is refused as
    // well.
    const Case cases[] = {
        {56, false, "57f", "1A00141014", ""},
        {12, false, "57", "", "は登録されていません"},
        {56, true, "$II", "", "は登録されていません"},
        {56, false, "", "", "和音記号が選択されていません"},
    };
    for (const Case& c : cases) {
        RecordingPresenter presenter;
        ChordDialogWindow dialog(c.validChordCount, c.minor, presenter);
        dialog.show();
        QTest::keyClicks(dialog.inputBox(), QString::fromUtf8(c.typed));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), c.result) << c.typed;
        // The dialog stays visible exactly when no result was produced.
        EXPECT_EQ(dialog.isVisible(), std::string(c.result).empty()) << c.typed;
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(presenter.shown.empty()) << c.typed;
        } else {
            ASSERT_EQ(presenter.shown.size(), 1u) << c.typed;
            EXPECT_NE(presenter.shown[0].find(c.message), std::string::npos) << c.typed;
        }
    }
}

TEST(ChordDialogWindowTest, ClickOnANodeFillsTheTextBoxAndADoubleClickAccepts) {
    RecordingPresenter presenter;
    ChordDialogWindow dialog(56, false, presenter);
    dialog.show();
    QTreeWidgetItem* v7 = dialog.itemOfKey("c0013");
    ASSERT_NE(v7, nullptr);
    // Scrolling first puts the item's rectangle inside the viewport, so a click at its centre
    // lands on the node.
    dialog.tree()->scrollToItem(v7);
    QRect rect = dialog.tree()->visualItemRect(v7);
    QTest::mouseClick(dialog.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    EXPECT_EQ(dialog.inputBox()->text().toStdString(), "V7");
    // A double click on the node that was just clicked accepts it without OK: the result is set
    // and the dialog is hidden.
    QTest::mouseDClick(dialog.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    EXPECT_EQ(dialog.result(), "1A00131013");
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ChordDialogWindowTest, CancelLeavesNoResult) {
    RecordingPresenter presenter;
    ChordDialogWindow dialog(56, false, presenter, '5');
    dialog.show();
    // Cancel leaves the result empty even though the dialog opened with '5' already typed.
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), "");
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace velsora
