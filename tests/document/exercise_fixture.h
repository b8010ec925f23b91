#pragma once

#include <string>

#include "support/sample_exercise.h"
#include "support/temp_folder.h"

namespace velsora::testing {

// Stands in for the message catalogue: the text of message n is "message n".
inline std::string messageText(int number) {
    return "message " + std::to_string(number);
}

} // namespace velsora::testing
