#pragma once

#include <optional>

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace velsora {

// The choice of the browser frame to print: the explanation ("解説") or the exercise
// list ("課題").
class FrameChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit FrameChoiceDialog(QWidget* owner);

    // Shows the dialog modally: 0 for the explanation, 1 for the exercise list, nothing when
    // cancelled.
    std::optional<int> choose();

    QRadioButton* option(int index) const { return index == 0 ? m_option0 : m_option1; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

private:
    QLabel* m_prompt;
    QRadioButton* m_option0;
    QRadioButton* m_option1;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    std::optional<int> m_choice;
};

} // namespace velsora
