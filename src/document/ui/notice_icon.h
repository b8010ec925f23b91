#pragma once

#include "core/ui/message_presenter.h"
#include "document/notice.h"

namespace velsora {

// The message box icon that shows a notice the document and editor engines hand to the UI.
inline MessageIcon messageIcon(NoticeIcon icon) {
    switch (icon) {
    case NoticeIcon::Exclamation:
        return MessageIcon::Exclamation;
    case NoticeIcon::Question:
        return MessageIcon::Question;
    case NoticeIcon::Information:
        return MessageIcon::Information;
    case NoticeIcon::None:
        break;
    }
    return MessageIcon::None;
}

} // namespace velsora
