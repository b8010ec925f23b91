/*
 * Implements the authoring dialogs seam with modal Qt windows. Each window runs with exec() and is
 * read back after it closes, so every call blocks until the user is done. The password check
 * handed to the login window captures a copy of the path rather than this object. An empty path
 * gives an error result saying the settings folder was not found, and no file is read.
 */
#include "authoring_dialogs.h"

#include "document/author_password.h"
#include "document/ui/create_exercise_dialog.h"
#include "document/ui/login_window.h"
#include "document/ui/new_exercise_dialog.h"

namespace velsora {

bool QtAuthoringDialogs::logIn(QWidget* owner, const std::string& cancelledText) {
    const std::string path = m_passwordPath;
    LoginWindow login(
        [path](std::string_view password) -> Result<PasswordCheck> {
            if (path.empty()) {
                return Error{"設定フォルダが見つかりません（HOME が設定されていません）。"};
            }
            return checkAuthorPassword(path, password);
        },
        m_messages, cancelledText, owner);
    login.exec();
    return login.loginSucceeded();
}

std::optional<NewExerciseChoice> QtAuthoringDialogs::askNewExercise(QWidget* owner,
                                                                    const ExerciseHeader& current,
                                                                    int maxChordCount) {
    NewExerciseDialog dialog(current, maxChordCount, m_messages, owner);
    dialog.exec();
    return dialog.choice();
}

std::optional<AuthoringForm> QtAuthoringDialogs::askAuthoring(QWidget* owner,
                                                              const ExerciseHeader& header) {
    CreateExerciseDialog dialog(header, m_messages, owner);
    dialog.exec();
    return dialog.form();
}

} // namespace velsora
