/*
 * Shows the application's message requests as Qt message boxes. Each request's icon and button set
 * are mapped onto QMessageBox values, the box runs modally, and the clicked button is mapped back
 * to a MessageAnswer. A box closed without a matching button gets an answer based on its button
 * set.
 */
#include "message_presenter.h"

#include <QApplication>
#include <QMessageBox>

namespace velsora {

namespace {

// MessageIcon::None, and any value not listed here, gives a box with no icon.
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// MessageButtons::Ok, and any value not listed here, gives a single OK button.
QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

// For example, "a\r\nb\rc" becomes "a\nb\nc"; a lone LF is kept as it is.
std::string displayLineEnds(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            result += text[i];
        }
    }
    return result;
}

QtMessagePresenter::QtMessagePresenter(std::function<QWidget*()> owner,
                                       std::string applicationTitle)
    : m_owner(std::move(owner)), m_title(std::move(applicationTitle)) {}

MessageAnswer QtMessagePresenter::show(const MessageRequest& request) {
    // The reference binds to either request.caption or m_title, and both outlive the box.
    const std::string& caption = request.caption.empty() ? m_title : request.caption;
    QMessageBox box(boxIcon(request.icon), QString::fromStdString(caption),
                    QString::fromStdString(displayLineEnds(request.text)),
                    boxButtons(request.buttons), m_owner ? m_owner() : nullptr);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Ok and any other result fall through to the answer chosen by the button set below.
    default:
        break;
    }
    // Closing a question box with the window's close button counts as its last button.
    if (request.buttons == MessageButtons::YesNoCancel ||
        request.buttons == MessageButtons::OkCancel) {
        return MessageAnswer::Cancel;
    }
    // For example, a YesNo box closed this way answers No, and an Ok box answers Ok.
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

void QtMessagePresenter::beep() {
    QApplication::beep();
}

} // namespace velsora
