#pragma once

#include <optional>
#include <string>

#include <QDialog>
#include <QElapsedTimer>

#include "editor/chord_dialog.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velsora {

class MessagePresenter;

// The chord symbol dialog: the tree of the symbols the exercise admits, the text box
// for typing a symbol (digits stand for Roman numerals), OK and Cancel. The rules live in
// ChordDialog; this window shows them.
class ChordDialogWindow : public QDialog {
    Q_OBJECT
public:
    // typedCharacter: the digit typed on the score, shown as its numeral when the dialog opens.
    ChordDialogWindow(int validChordCount, bool isMinor, MessagePresenter& messages,
                      std::optional<char> typedCharacter = std::nullopt, QWidget* parent = nullptr);

    // The chosen chord: "1A" + major number + minor number, or empty when cancelled.
    const std::string& result() const { return m_dialog.result(); }

    QLineEdit* inputBox() const { return m_input; }
    QTreeWidget* tree() const { return m_tree; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The tree item of a node key ("c0013"), or null.
    QTreeWidgetItem* itemOfKey(const std::string& key) const;

public slots:
    void pressOk();
    void pressCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void nodeClicked(QTreeWidgetItem* item);
    void nodeDoubleClicked();
    double seconds() const { return static_cast<double>(m_clock.elapsed()) / 1000.0; }

    ChordDialog m_dialog;
    MessagePresenter& m_messages;
    std::optional<char> m_typed;
    QElapsedTimer m_clock;
    QLineEdit* m_input;
    QTreeWidget* m_tree;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// Shows the dialog modally over owner and returns its result.
std::string runChordDialog(QWidget* owner, int validChordCount, bool isMinor,
                           MessagePresenter& messages, std::optional<char> typedCharacter);

} // namespace velsora
