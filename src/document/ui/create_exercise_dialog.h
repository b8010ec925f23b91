#pragma once

#include <optional>

#include <QDialog>

#include "document/exercise_authoring.h"
#include "document/exercise_header.h"

class QCheckBox;
class QLineEdit;

namespace velsora {

class MessagePresenter;

// "課題作成": the classification code, name, task text, advice, addresses, kind of exercise and
// half cadences of the exercise being created. The rules live in exercise_authoring.
class CreateExerciseDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "課題作成";

    CreateExerciseDialog(const ExerciseHeader& header, MessagePresenter& messages,
                         QWidget* owner = nullptr);

    // The accepted form; nothing until OK succeeded.
    const std::optional<AuthoringForm>& form() const { return m_accepted; }

    void accept() override;

private:
    AuthoringForm readForm() const;
    QLineEdit* textBox(const char* name, const std::string& text);

    MessagePresenter& m_messages;
    std::optional<AuthoringForm> m_accepted;
    QLineEdit* m_exerciseId = nullptr;
    QLineEdit* m_exerciseName = nullptr;
    QLineEdit* m_exerciseText = nullptr;
    QLineEdit* m_advice = nullptr;
    QLineEdit* m_homePage = nullptr;
    QLineEdit* m_mailAddress = nullptr;
    QCheckBox* m_soprano = nullptr;
    QCheckBox* m_practice = nullptr;
    QLineEdit* m_halfCadence = nullptr;
    QLineEdit* m_halfCadenceList = nullptr;
    QLineEdit* m_requiredChords = nullptr;
};

} // namespace velsora
