/*
 * Builds the program version from the build's version macros and formats it for display.
 */
#include "version_text.h"

namespace velsora {

ProgramVersion programVersion() {
    return ProgramVersion{VELSORA_VERSION_MAJOR, VELSORA_VERSION_MINOR, VELSORA_VERSION_PATCH};
}

std::string versionText(const ProgramVersion& version) {
    // For example, {2, 1, 0} gives "VLS Version 2.1.0".
    return "VLS Version " + std::to_string(version.major) + "." + std::to_string(version.minor) +
           "." + std::to_string(version.revision);
}

} // namespace velsora
