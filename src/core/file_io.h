#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "result.h"

namespace velsora {

// Error numbers of file failures, in the numbering the exercise files' users know.
inline constexpr int kFileErrorNotFound = 53;
inline constexpr int kFileErrorDeviceIo = 57;
inline constexpr int kFileErrorPathAccess = 75;

// Reads a whole regular file of at most maxBytes. A folder, a pipe, a device or a larger file is
// refused with a message naming the path, so that no reader blocks or exhausts memory on one.
[[nodiscard]] Result<std::vector<std::uint8_t>> readRegularFile(const std::string& path,
                                                                std::size_t maxBytes);

// Opens a regular file of at most maxBytes for reading in pieces, with the same refusals as
// readRegularFile; the caller closes the returned stream.
[[nodiscard]] Result<std::FILE*> openRegularFile(const std::string& path, std::size_t maxBytes);

// Writes a whole file through a private temporary file beside it (created exclusively, so a link
// planted in the folder is never followed), synced to disk and renamed over the target. The
// target keeps its permission bits; a failure removes the temporary file and leaves the previous
// content as it was. Temporary files that an interrupted save of the same target left behind are
// removed first.
[[nodiscard]] Status writeFileAtomically(const std::string& path,
                                         std::span<const std::uint8_t> bytes);

// Writes what an encoder produced the same way, or passes on why it could not encode without
// touching the file.
[[nodiscard]] Status writeEncodedFile(const std::string& path,
                                      const Result<std::vector<std::uint8_t>>& encoded);

// The prefix of the temporary files a save of path creates (followed by six characters).
std::string temporaryFilePrefix(const std::string& path);

} // namespace velsora
