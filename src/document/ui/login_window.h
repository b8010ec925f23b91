#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QDialog>

#include "core/result.h"
#include "document/author_password.h"

class QLineEdit;

namespace velsora {

class MessagePresenter;

// Compares an entered password with the stored one.
using PasswordChecker = std::function<Result<PasswordCheck>(std::string_view password)>;

// "ﾛｸﾞｵﾝ": asks for the authoring password before a new exercise is made. A wrong password keeps
// the window open with its text selected; without a stored password the window says how to set
// one.
class LoginWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "ﾛｸﾞｵﾝ";
    static constexpr const char* kWrongPasswordText =
        "ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !";
    static constexpr const char* kCheckFailedText = "パスワードの照合が出来ませんでした。";
    static constexpr const char* kHowToSetText =
        "パスワードが設定されていません。端末で次のコマンドを実行し、"
        "新しいパスワードを入力してください:\n  velsora-cli author-password";

    // cancelledText is shown when the user gives up (message 106).
    LoginWindow(PasswordChecker checker, MessagePresenter& messages, std::string cancelledText,
                QWidget* owner = nullptr);

    bool loginSucceeded() const { return m_succeeded; }

    void accept() override;
    void reject() override;

private:
    PasswordChecker m_checker;
    MessagePresenter& m_messages;
    std::string m_cancelledText;
    QLineEdit* m_password = nullptr;
    bool m_succeeded = false;
};

} // namespace velsora
