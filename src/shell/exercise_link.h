#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace velsora {

// Whether a navigation goes to an exercise instead of a page: its address ends in ".hm", in
// exactly these lower-case letters.
bool isExerciseLink(std::string_view address);

// The exercise path an exercise link carries: the text after the last "hmopen", or the address
// from its sixth character when it has none. No character is converted.
std::string exerciseLinkPath(std::string_view address);

// The file an exercise link opens: the application folder followed by the link's path. A path
// that is absolute, climbs with "..", or resolves (through links) to a place outside the
// application folder is refused with a message that names it; a file that does not exist is
// left for the loader to report.
Result<std::string> confinedExercisePath(const std::string& applicationFolder,
                                         std::string_view linkPath);

} // namespace velsora
