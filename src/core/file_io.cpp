/*
 * Reads and writes whole files with POSIX calls. Reading opens without blocking and checks,
 * through the open descriptor, that the target is a regular file within a byte limit. It then
 * either reads the file into memory or hands it over as a stdio stream. Writing first deletes
 * stale temporaries, then creates an exclusive temporary file beside the target, gives it the
 * target's permissions, writes and syncs it, and renames it over the target. temporaryFilePrefix
 * ties the creating side and the cleaning side to one naming scheme.
 */
#include "file_io.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace velsora {

namespace {

namespace fs = std::filesystem;

// A temporary file this old belongs to a save that was killed: no save takes a minute.
constexpr auto kStaleAfter = std::chrono::minutes(1);
// Matches the six 'X' characters that mkstemp requires at the end of its template and replaces;
// removeStaleTemporaries matches names by the same length.
constexpr std::size_t kTemporarySuffixLength = 6;

std::string describe(int error) {
    return std::strerror(error);
}

// Opens path for reading without blocking on a pipe and checks what it is before anything is read.
Result<int> openChecked(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer. O_CLOEXEC keeps the
    // descriptor out of child processes, and O_NOCTTY keeps a terminal from becoming the
    // controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        return Error{path + " を開けません: " + describe(error),
                     error == ENOENT ? kFileErrorNotFound : kFileErrorPathAccess};
    }
    struct stat info {};
    // fstat examines the file that was actually opened, so swapping the path afterwards cannot
    // change the outcome.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Error{path + " はファイルではありません。", kFileErrorPathAccess};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return Error{path + " は大きすぎます（" + std::to_string(info.st_size) + " バイト、上限 " +
                         std::to_string(maxBytes) + " バイト）。",
                     kFileErrorPathAccess};
    }
    return fd;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is retried; a zero-byte write counts as a failure, so
        // the loop cannot spin.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The permission bits the new file gets: the target's own, or those of a new file.
mode_t permissionsFor(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        return info.st_mode & 0777;
    }
    // The umask can only be read by setting it, so it is set to 0 and restored at once. With a
    // mask of 022, a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void removeStaleTemporaries(const std::string& path) {
    // For "settings.dat" the prefix is "settings.dat.tmp-", the folder is ".", and names such as
    // "settings.dat.tmp-a1B2c3" match.
    const fs::path prefix(temporaryFilePrefix(path));
    fs::path folder = prefix.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const std::string start = prefix.filename().string();
    std::error_code ec;
    // An error while reading the folder ends the sweep without reporting it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != start.size() + kTemporarySuffixLength || !name.starts_with(start)) {
            continue;
        }
        // Only what a save creates: a plain file (or a link planted in its place, never followed).
        std::error_code statError;
        const fs::file_status status = it->symlink_status(statError);
        if (statError || (!fs::is_regular_file(status) && !fs::is_symlink(status))) {
            continue;
        }
        struct stat info {};
        // lstat reads the entry itself, so a link's own time is used and its target is never
        // touched; unlink likewise removes only the link.
        if (::lstat(it->path().c_str(), &info) != 0) {
            continue;
        }
        const auto age = std::chrono::system_clock::now() -
                         std::chrono::system_clock::from_time_t(info.st_mtime);
        if (age >= kStaleAfter) {
            ::unlink(it->path().c_str());
        }
    }
}

} // namespace

Result<std::vector<std::uint8_t>> readRegularFile(const std::string& path, std::size_t maxBytes) {
    Result<int> opened = openChecked(path, maxBytes);
    if (!opened) {
        return opened.error();
    }
    const int fd = *opened;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Error{path + " を読めません: " + describe(error), kFileErrorDeviceIo};
        }
        if (n == 0) {
            break;
        }
        // The file may have grown since it was checked.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return Error{path + " は大きすぎます（上限 " + std::to_string(maxBytes) + " バイト）。",
                         kFileErrorPathAccess};
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

Result<std::FILE*> openRegularFile(const std::string& path, std::size_t maxBytes) {
    Result<int> opened = openChecked(path, maxBytes);
    if (!opened) {
        return opened.error();
    }
    const int fd = *opened;
    // On success the stream owns the descriptor, and fclose closes it.
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        return Error{path + " を開けません: " + describe(error), kFileErrorPathAccess};
    }
    return file;
}

Status writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    removeStaleTemporaries(path);
    std::string name = temporaryFilePrefix(path) + std::string(kTemporarySuffixLength, 'X');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return Error{path + " の一時ファイルを作れません: " + describe(errno),
                     kFileErrorPathAccess};
    }
    // Every failure keeps its own error number: the clean-up below must not overwrite it.
    auto fail = [&](const std::string& what, int error) -> Status {
        ::close(fd);
        ::unlink(name.c_str());
        return Error{what + ": " + describe(error), kFileErrorPathAccess};
    };
    // mkstemp creates the file as 0600, so the target's bits, or the umask default, are applied
    // before any data is written.
    if (::fchmod(fd, permissionsFor(path)) != 0) {
        return fail(name + " の属性を設定できません", errno);
    }
    if (!writeAll(fd, bytes)) {
        return fail(name + " に書き込めません", errno);
    }
    // The data reaches the disk before the rename, so the target never names a file whose content
    // was not written.
    if (::fsync(fd) != 0) {
        return fail(name + " をディスクに書き出せません", errno);
    }
    // close can report delayed write errors, so its failure also fails the save.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        return Error{name + " を閉じられません: " + describe(error), kFileErrorPathAccess};
    }
    // The rename replaces the target in one step. This holds because the temporary file sits
    // beside the target, on the same file system.
    if (::rename(name.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        return Error{path + " を置き換えられません: " + describe(error), kFileErrorPathAccess};
    }
    return success();
}

Status writeEncodedFile(const std::string& path, const Result<std::vector<std::uint8_t>>& encoded) {
    if (!encoded) {
        return encoded.error();
    }
    return writeFileAtomically(path, *encoded);
}

std::string temporaryFilePrefix(const std::string& path) {
    return path + ".tmp-";
}

} // namespace velsora
