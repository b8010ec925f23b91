#pragma once

#include <optional>
#include <string>

#include "document/exercise_authoring.h"
#include "document/exercise_document.h"

class QWidget;

namespace velsora {

class MessagePresenter;

// The modal windows of authoring, behind one seam so that the commands can be tested without
// them.
class AuthoringDialogs {
public:
    virtual ~AuthoringDialogs() = default;
    // The login window; true when the author logged in. Giving up shows cancelledText.
    virtual bool logIn(QWidget* owner, const std::string& cancelledText) = 0;
    // The new-exercise dialog; nothing when it was cancelled.
    virtual std::optional<NewExerciseChoice>
    askNewExercise(QWidget* owner, const ExerciseHeader& current, int maxChordCount) = 0;
    // The create-exercise dialog; nothing when it was cancelled.
    virtual std::optional<AuthoringForm> askAuthoring(QWidget* owner,
                                                      const ExerciseHeader& header) = 0;
};

// The real windows; the password is checked against the file at passwordPath.
class QtAuthoringDialogs : public AuthoringDialogs {
public:
    QtAuthoringDialogs(MessagePresenter& messages, std::string passwordPath)
        : m_messages(messages), m_passwordPath(std::move(passwordPath)) {}

    bool logIn(QWidget* owner, const std::string& cancelledText) override;
    std::optional<NewExerciseChoice> askNewExercise(QWidget* owner, const ExerciseHeader& current,
                                                    int maxChordCount) override;
    std::optional<AuthoringForm> askAuthoring(QWidget* owner,
                                              const ExerciseHeader& header) override;

private:
    MessagePresenter& m_messages;
    std::string m_passwordPath;
};

} // namespace velsora
