#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velsora {

// Strings live in memory as UTF-8; files store them in cp932 (the Japanese ANSI code page).
// Both conversions return nullopt when the input cannot be represented.
std::optional<std::string> utf8ToCp932(std::string_view utf8);
std::optional<std::string> cp932ToUtf8(std::string_view cp932);

} // namespace velsora
