#pragma once

namespace velsora {

// Error numbers reported for file failures, in the numbering users of the exercise files know
// from the platform ("Error Number=" in the save failure text).
inline constexpr int kErrorFileNotFound = 53;
inline constexpr int kErrorDeviceIo = 57;
inline constexpr int kErrorInputPastEnd = 62;
inline constexpr int kErrorPathFileAccess = 75;
inline constexpr int kErrorInvalidFileFormat = 321;

} // namespace velsora
