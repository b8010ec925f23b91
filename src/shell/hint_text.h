#pragma once

#include <string>
#include <string_view>

#include "core/catalogue_reader.h"

namespace velsora {

// What the hint command shows for an exercise's advice text: a number names a line of the hint
// catalogue, any other text is the hint itself, and an empty one gives message 50. A number the
// catalogue does not hold gives messages 62 and 63 (hint missing, install a newer file), or
// message 50 when there is no hint catalogue at all.
std::string hintText(std::string_view adviceText, const TextCatalogue& hints,
                     const TextCatalogue& messages);

} // namespace velsora
