#pragma once

#include <optional>

#include <QDialog>

#include "document/exercise_document.h"
#include "document/new_exercise_rules.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace velsora {

class MessagePresenter;

// The form in which an author sets up an empty exercise: its key and mode, metre, length in bars
// and how many chord families it admits. new_exercise_rules decides what is valid; this window
// only shows the fields and reports the outcome.
class NewExerciseDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "新規作成";

    // current is the header of the open exercise, whose metre the dialog offers again.
    NewExerciseDialog(const ExerciseHeader& current, int maxChordCount, MessagePresenter& messages,
                      QWidget* owner = nullptr);

    // The accepted choice; nothing until OK succeeded.
    const std::optional<NewExerciseChoice>& choice() const { return m_choice; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseMode(bool minor);
    void fillChordFamilies();
    NewExerciseForm readForm() const;
    void guardNumber(QLineEdit& field);

    MessagePresenter& m_messages;
    int m_maxChordCount;
    NewExerciseForm m_form;
    std::optional<NewExerciseChoice> m_choice;
    QLineEdit* m_bars = nullptr;
    QLineEdit* m_beatsPerBar = nullptr;
    QComboBox* m_beatUnit = nullptr;
    QRadioButton* m_major = nullptr;
    QRadioButton* m_minor = nullptr;
    QComboBox* m_majorKey = nullptr;
    QComboBox* m_minorKey = nullptr;
    QComboBox* m_chordFamily = nullptr;
    QLineEdit* m_chordCount = nullptr;
};

} // namespace velsora
