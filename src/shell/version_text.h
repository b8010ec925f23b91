#pragma once

#include <string>

namespace velsora {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The version of this build.
ProgramVersion programVersion();

// "VLS Version " followed by major.minor.revision in plain digits.
std::string versionText(const ProgramVersion& version);

// The application title, the frame's caption and the message boxes' title.
inline constexpr const char* kApplicationTitle = "Velsora";

} // namespace velsora
