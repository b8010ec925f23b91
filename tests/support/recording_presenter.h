#pragma once

#include <deque>
#include <vector>

#include "core/ui/message_presenter.h"

namespace velsora::testing {

// Records the message boxes and answers questions from a queue (the box's last button when it
// is empty).
class ScriptedMessages : public MessagePresenter {
public:
    MessageAnswer show(const MessageRequest& request) override {
        shown.push_back(request);
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        switch (request.buttons) {
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::Ok:
            break;
        }
        return MessageAnswer::Ok;
    }
    void beep() override { ++beeps; }

    std::vector<MessageRequest> shown;
    std::deque<MessageAnswer> answers;
    int beeps = 0;
};

} // namespace velsora::testing
