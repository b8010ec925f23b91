#pragma once

#include <Qt>

#include "editor/keyboard_entry.h"

namespace velsora {

// The score's key of a Qt key code: arrows, R, Enter, Escape, Home, Page Up/Down, Space, F5 to
// F8, the numeric pad's + and -, the decimal point or ".", and the digits of the main keyboard
// and the numeric pad.
KeyPress scoreKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace velsora
