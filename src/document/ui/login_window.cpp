/*
 * Asks for the authoring password and reports the outcome through loginSucceeded(). The
 * constructor builds one masked field with an OK/Cancel box from okCancelButtons. accept() passes
 * the text to the injected checker and closes only on PasswordCheck::Accepted. A checker error or
 * a missing password keeps the dialog open with an exclamation message, and a wrong password
 * reselects the field. reject() clears the field, closes and then shows the cancellation text
 * through the shared MessagePresenter.
 */
#include "login_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/ui/message_presenter.h"
#include "dialog_fields.h"

namespace velsora {

LoginWindow::LoginWindow(PasswordChecker checker, MessagePresenter& messages,
                         std::string cancelledText, QWidget* owner)
    : QDialog(owner), m_checker(std::move(checker)), m_messages(messages),
      m_cancelledText(std::move(cancelledText)) {
    setObjectName("loginWindow");
    setWindowTitle(kCaption);

    m_password = new QLineEdit(this);
    m_password->setObjectName("password");
    m_password->setEchoMode(QLineEdit::Password);
    auto* label = new QLabel("ﾊﾟｽﾜｰﾄﾞ(&P):", this);
    label->setBuddy(m_password);

    QDialogButtonBox* buttons = okCancelButtons(*this, ButtonFocus::Takes);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_password, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    resize(340, 110);
    m_password->setFocus(Qt::OtherFocusReason);
}

void LoginWindow::accept() {
    const std::string entered = m_password->text().toStdString();
    Result<PasswordCheck> checked = m_checker(entered);
    // A checker error is not counted as a wrong password: its message is shown under
    // kCheckFailedText and the field keeps its text.
    if (!checked) {
        m_messages.inform(std::string(kCheckFailedText) + "\n" + checked.error().message,
                          MessageIcon::Exclamation);
        return;
    }
    switch (*checked) {
    case PasswordCheck::Accepted:
        m_succeeded = true;
        // The field is emptied before closing so the password does not stay in the widget.
        m_password->clear();
        QDialog::accept();
        return;
    case PasswordCheck::NotSet:
        m_messages.inform(std::string(kCheckFailedText) + "\n" + kHowToSetText,
                          MessageIcon::Exclamation);
        return;
    case PasswordCheck::Wrong:
        break;
    }
    m_messages.inform(kWrongPasswordText, MessageIcon::None, kCaption);
    m_password->setFocus(Qt::OtherFocusReason);
    m_password->selectAll();
}

void LoginWindow::reject() {
    m_succeeded = false;
    m_password->clear();
    QDialog::reject();
    m_messages.inform(m_cancelledText);
}

} // namespace velsora
