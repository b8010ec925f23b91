#pragma once

#include <functional>
#include <string>

namespace velsora {

// The icon of a message box the document commands ask the UI to show.
enum class NoticeIcon { None, Exclamation, Question, Information };

// Message text by number (MessageTexts); the engine names numbers, the UI owns the catalogue.
using MessageLookup = std::function<std::string(int number)>;

} // namespace velsora
