#pragma once

#include <functional>
#include <string>

#include "core/message_icon.h"

class QWidget;

namespace velsora {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// One modal message box: text, icon, buttons and caption (empty: the application title).
struct MessageRequest {
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::string caption;
};

// Shows message boxes and beeps. Windows get it by reference so that tests can answer the
// questions and record what was shown.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;

    virtual MessageAnswer show(const MessageRequest& request) = 0;
    virtual void beep() = 0;

    // A message with an OK button.
    void inform(const std::string& text, MessageIcon icon = MessageIcon::None,
                const std::string& caption = {}) {
        show(MessageRequest{text, icon, MessageButtons::Ok, caption});
    }
};

// Real message boxes owned by the main frame, and the system beep.
class QtMessagePresenter : public MessagePresenter {
public:
    // owner gives the window that owns the boxes at the time they are shown (may return null).
    QtMessagePresenter(std::function<QWidget*()> owner, std::string applicationTitle);

    MessageAnswer show(const MessageRequest& request) override;
    void beep() override;

private:
    std::function<QWidget*()> m_owner;
    std::string m_title;
};

// Texts keep the line ends of the catalogue (CR, CR LF); a message box wants LF.
std::string displayLineEnds(const std::string& text);

} // namespace velsora
