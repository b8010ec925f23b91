#pragma once

namespace velsora {

// The icon of a message box. The engines choose it with the text they hand to the UI, and the UI
// draws it.
enum class MessageIcon { None, Exclamation, Question, Information, Critical };

} // namespace velsora
