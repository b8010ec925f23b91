#pragma once

#include <functional>
#include <memory>

#include <QFrame>

#include "correction/answer_browser.h"
#include "correction/big_count.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velsora {

class AnswerSpace;
class ChordCatalogue;
class FileChooser;
class MessagePresenter;
class ScoreModel;
class TextCatalogue;

// A number box with up and down arrows over a range 1 .. maximum of any size: the text is
// taken as soon as it is a number in range, anything else changes nothing.
class CountBox : public QFrame {
    Q_OBJECT
public:
    explicit CountBox(QWidget* parent = nullptr);

    void setMaximum(const BigCount& maximum);
    // Shows a value without reporting it.
    void setValue(const BigCount& value);
    const BigCount& value() const { return m_value; }
    QLineEdit* edit() const { return m_edit; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void valueChosen(const BigCount& value);

private:
    void textEdited(const QString& text);
    void step(bool up);

    QLineEdit* m_edit = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    BigCount m_value = 1;
    BigCount m_maximum;
};

// What the answer browser needs of the score window.
struct AnswerBrowserHooks {
    // Surface 1 changed: show it (true) or leave it for the exercise (false), and repaint.
    std::function<void(bool shown)> showAnswerSurface;
    // The answer on surface 1 changed: the next playback plays it.
    std::function<void()> answerChanged;
};

// The results browser over surface 1: an answer file's answers with the number box, its arrows
// and the total (the open command of the menu and the open button), and, without files, every
// answer of the open exercise found from the count: a sequence selector and "answer K of T".
class AnswerBrowserPanel : public QFrame {
    Q_OBJECT
public:
    AnswerBrowserPanel(ScoreModel& model, const ChordCatalogue& chords,
                       const TextCatalogue& messages, FileChooser& files,
                       MessagePresenter& presenter, AnswerBrowserHooks hooks,
                       QWidget* parent = nullptr);
    ~AnswerBrowserPanel() override;

    // The open command: the dialog, then the file's first answer; message 85 without an
    // exercise, the file name and message 57 for a missing file, silence for a bad one.
    void openCommand();
    // Opens a file already chosen (the dialog's part done).
    void openFile(const std::string& path);
    // Pages through every answer of the open exercise from the count; shows answer 1.
    void browseAllAnswers();
    // Leaves answer display: the exercise is shown again.
    void close();

    const AnswerBrowser& browser() const { return m_browser; }
    AnswerSpace* space() const { return m_space.get(); }
    CountBox* fileAnswerBox() const { return m_fileAnswer; }
    CountBox* sequenceBox() const { return m_sequence; }
    CountBox* answerBox() const { return m_answer; }
    QLabel* totalLabel() const { return m_total; }
    QLabel* positionLabel() const { return m_position; }

private:
    void showFileAnswer(const BigCount& k);
    void showSequence(const BigCount& s);
    void showAnswer(const BigCount& K);
    void setCountMode(bool count);
    void fitToContents();

    ScoreModel& m_model;
    const ChordCatalogue& m_chords;
    const TextCatalogue& m_messages;
    FileChooser& m_files;
    MessagePresenter& m_presenter;
    AnswerBrowserHooks m_hooks;
    AnswerBrowser m_browser;
    std::unique_ptr<AnswerSpace> m_space;

    QPushButton* m_open = nullptr;
    QPushButton* m_all = nullptr;
    QPushButton* m_close = nullptr;
    CountBox* m_fileAnswer = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_sequenceCaption = nullptr;
    CountBox* m_sequence = nullptr;
    QLabel* m_answerCaption = nullptr;
    CountBox* m_answer = nullptr;
    QLabel* m_position = nullptr;
};

} // namespace velsora
