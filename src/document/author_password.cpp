/*
 * Checks and stores the authoring password. checkAuthorPassword reads the file within a size and
 * type limit and parses the "scheme$iterations$salt$hash" form. It then recomputes
 * PBKDF2-HMAC-SHA256 with the stored salt and iteration count, or, for the older form, compares
 * SHA-256 digests of the entered password and the file's first field. An accepted file in the old
 * form or with fewer iterations than kAuthorPasswordIterations is replaced through
 * setAuthorPassword, which draws a fresh salt and writes through a private temporary file that is
 * synced and renamed.
 */
#include "author_password.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/catalogue_reader.h"
#include "core/text_encoding.h"

namespace velsora {

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// Lets readPasswordFile refuse a large file before reading any of it into memory.
constexpr long kMaxFileBytes = 4096;
// Bounds the work a tampered file can ask for.
constexpr long long kMaxIterations = 10'000'000;

struct StoredHash {
    long long iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
};

std::string systemError(const std::string& what, const std::string& path) {
    return what + ": " + path + ": " + std::strerror(errno);
}

// Each byte gives two lowercase digits, high half first: 0xA7 gives "a7". unhex reads this form
// back.
std::string hex(const std::vector<unsigned char>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0xf];
    }
    return text;
}

// Empty or odd-length text is refused. Each pair must be consumed whole by from_chars in base 16,
// so a pair such as "1g" stops after one character and fails the end check.
std::optional<std::vector<unsigned char>> unhex(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (error != std::errc() || end != text.data() + i + 2) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

std::optional<std::vector<unsigned char>> derive(std::string_view password,
                                                 const std::vector<unsigned char>& salt,
                                                 long long iterations, std::size_t length) {
    std::vector<unsigned char> out(length);
    // parseStoredHash limits iterations to kMaxIterations and the hash to 64 bytes, and the salt
    // is bounded by the file size, so the int casts keep their values.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(out.size()), out.data()) != 1) {
        return std::nullopt;
    }
    return out;
}

std::array<unsigned char, 32> sha256(std::string_view text) {
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

// "pbkdf2-sha256$iterations$salt$hash" with salt and hash in hex; nothing for another text.
std::optional<StoredHash> parseStoredHash(std::string_view text) {
    // setAuthorPassword ends the line with "\n", and a CRLF ending is also tolerated.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Every '$' starts a new part, so "a$$b" gives an empty part, which unhex refuses, and any
    // count other than four parts fails below.
    for (std::size_t dollar; (dollar = text.find('$', start)) != std::string_view::npos;) {
        parts.push_back(text.substr(start, dollar - start));
        start = dollar + 1;
    }
    parts.push_back(text.substr(start));
    if (parts.size() != 4 || parts[0] != kScheme) {
        return std::nullopt;
    }
    StoredHash stored;
    const auto [end, error] =
        std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), stored.iterations);
    auto salt = unhex(parts[2]);
    auto hash = unhex(parts[3]);
    // The iteration text must be a number in full, from 1 to kMaxIterations. The salt may be any
    // non-empty even-length hex, and the hash at most 64 bytes.
    if (error != std::errc() || end != parts[1].data() + parts[1].size() || stored.iterations < 1 ||
        stored.iterations > kMaxIterations || !salt || !hash || hash->size() > 64) {
        return std::nullopt;
    }
    stored.salt = std::move(*salt);
    stored.hash = std::move(*hash);
    return stored;
}

// The file's bytes; nothing when there is no file.
Result<std::optional<std::string>> readPasswordFile(const std::string& path) {
    // O_NOFOLLOW refuses a symbolic link at the path. O_NONBLOCK keeps the open from waiting on a
    // FIFO, which fstat then refuses as not a regular file. Only ENOENT means the password is not
    // set, and any other open failure is an error.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::optional<std::string>();
        }
        return Error{systemError("パスワードファイルを開けません", path)};
    }
    struct stat info {};
    std::string bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxFileBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        // Reads up to the size fstat reported. A read returning zero or less ends the loop with ok
        // false, and the file then counts as not valid.
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            ok = n > 0;
            done += ok ? static_cast<std::size_t>(n) : 0;
        }
    }
    ::close(fd);
    if (!ok) {
        return Error{"パスワードファイルが正しくありません: " + path};
    }
    return std::optional<std::string>(std::move(bytes));
}

// Continues after partial writes and retries after EINTR. A zero-byte write counts as failure, so
// the loop cannot spin.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

Status writePrivately(const std::string& path, std::string_view content) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    std::error_code ignored;
    // Errors here are ignored: if the folder still does not exist, mkstemp below fails and reports
    // it.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
        std::filesystem::create_directories(folder, ignored);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    }
    // The temporary file sits beside the target so that rename replaces it within one file system
    // and a reader sees either the old file or the new one. With no folder in the path, the
    // temporary name is relative to the current directory.
    std::string temporary = (folder / ".author-password.XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return Error{systemError("パスワードファイルを書けません", path)};
    }
    // The mode is narrowed to owner read and write before any content goes in. The fsync happens
    // before the rename so the content is on disk before the name points to it.
    const bool written =
        ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // The message is built before unlink, so it carries errno from the step that failed.
        Error error{systemError("パスワードファイルを書けません", path)};
        ::unlink(temporary.c_str());
        return error;
    }
    // Syncing the folder makes the rename itself durable; a failure here is not reported.
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return success();
}

bool matchesOldForm(const std::string& bytes, std::string_view password) {
    // The old file's text is converted from CP932 when that succeeds and used unchanged otherwise.
    const std::string text = cp932ToUtf8(bytes).value_or(bytes);
    const std::vector<std::string> fields = splitSequentialFields(text);
    if (fields.empty()) {
        return false;
    }
    // Equal digests mean equal texts; comparing digests takes the same time wherever they differ.
    const auto stored = sha256(fields.front());
    const auto entered = sha256(password);
    return CRYPTO_memcmp(stored.data(), entered.data(), stored.size()) == 0;
}

} // namespace

std::string authorPasswordPath(const std::string& configFolder) {
    return configFolder + kAuthorPasswordFileName;
}

Result<PasswordCheck> checkAuthorPassword(const std::string& path, std::string_view password) {
    Result<std::optional<std::string>> read = readPasswordFile(path);
    if (!read) {
        return read.error();
    }
    // No file means no password has been set.
    if (!*read) {
        return PasswordCheck::NotSet;
    }
    const std::string& bytes = **read;
    const std::optional<StoredHash> stored = parseStoredHash(bytes);
    bool accepted = false;
    bool rewrite = false;
    if (stored) {
        const auto entered =
            derive(password, stored->salt, stored->iterations, stored->hash.size());
        if (!entered) {
            return Error{"パスワードを照合できません。"};
        }
        // entered was derived with the stored hash's length, so both buffers have the same size
        // for the comparison.
        accepted = CRYPTO_memcmp(entered->data(), stored->hash.data(), entered->size()) == 0;
        rewrite = stored->iterations < kAuthorPasswordIterations;
    } else if (bytes.starts_with(kScheme)) {
        return Error{"パスワードファイルが正しくありません: " + path};
    } else {
        accepted = matchesOldForm(bytes, password);
        rewrite = true;
    }
    if (!accepted) {
        return PasswordCheck::Wrong;
    }
    // If the rewrite fails, an accepted password becomes an error.
    if (rewrite) {
        if (Status replaced = setAuthorPassword(path, password); !replaced) {
            return replaced.error();
        }
    }
    return PasswordCheck::Accepted;
}

Status setAuthorPassword(const std::string& path, std::string_view password) {
    if (password.empty()) {
        return Error{"パスワードが空です。"};
    }
    // A fresh 16-byte random salt is drawn on every save.
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        return Error{"パスワードの保存に必要な乱数を得られません。"};
    }
    const auto hash = derive(password, salt, kAuthorPasswordIterations, kHashBytes);
    if (!hash) {
        return Error{"パスワードを変換できません。"};
    }
    // For example, "pbkdf2-sha256$300000$" followed by 32 hex digits of salt, "$", 64 hex digits
    // of hash, and a newline.
    const std::string content = std::string(kScheme) + "$" +
                                std::to_string(kAuthorPasswordIterations) + "$" + hex(salt) + "$" +
                                hex(*hash) + "\n";
    return writePrivately(path, content);
}

} // namespace velsora
