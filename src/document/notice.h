#pragma once

#include <functional>
#include <string>

#include "core/message_icon.h"

namespace velsora {

// Message text by number; the engine names numbers, the UI owns the catalogue.
using MessageLookup = std::function<std::string(int number)>;

} // namespace velsora
