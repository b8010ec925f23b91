#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace velsora {

// The authoring password lives in the user's configuration folder as a salted PBKDF2-HMAC-SHA256
// hash, readable by its owner only. A file in the old form, whose first field is the password in
// clear text, is still accepted once and then replaced by the hashed form.
inline constexpr const char* kAuthorPasswordFileName = "author-password";
inline constexpr int kAuthorPasswordIterations = 300000;

// The password file inside a configuration folder that ends in '/'.
std::string authorPasswordPath(const std::string& configFolder);

enum class PasswordCheck { Accepted, Wrong, NotSet };

// Compares the entered password with the file. A missing file is NotSet; a file that is not a
// regular file, too large or not in either form is an error. On acceptance a file in the old form
// or with fewer iterations than today's is rewritten in the current form.
[[nodiscard]] Result<PasswordCheck> checkAuthorPassword(const std::string& path,
                                                        std::string_view password);

// Stores a new password (not empty) in the hashed form: a private temporary file in the same
// folder, synced and renamed over the old one, with mode 0600. The folder is created when needed.
[[nodiscard]] Status setAuthorPassword(const std::string& path, std::string_view password);

} // namespace velsora
