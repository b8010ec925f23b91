/*
 * Tests the file helpers against a fresh folder per test: bounded reads of regular files, refusal
 * of folders, pipes, devices, oversized and missing files, and atomic saves. The save tests check
 * that a save keeps the replaced file's permission bits and never writes through symbolic links
 * placed under the temporary prefix. They also check that a failed save leaves no temporary file
 * behind. Small local helpers write and read fixture files in binary mode and list the folder, so
 * each test can check both the result and the folder's exact contents afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_io.h"
#include "support/temp_folder.h"

namespace velsora {
namespace {

using testing::TempFolderTest;

using FileIo = TempFolderTest;

// Copies the text's chars into bytes one for one, giving the byte vectors that the read and write
// functions use.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

void writeText(const std::string& path, const std::string& text) {
    // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
    // before the code under test opens the file.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a missing file yields an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted so that tests can compare against a fixed list whatever order the directory iterator
    // yields.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileIo, ReadsARegularFileUpToItsCap) {
    writeText(file("a.txt"), "four");
    // A file of exactly the cap (four bytes, cap 4) is accepted, so the cap is inclusive.
    auto read = readRegularFile(file("a.txt"), 4);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(*read, bytesOf("four"));
}

// What is no regular file of a sensible size is refused at once: reading a pipe would block, a
// device or a huge file would never end or exhaust memory.
TEST_F(FileIo, RefusesFoldersPipesDevicesAndOversizedFiles) {
    // A named pipe in the test folder; opening it for reading with no writer would block.
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    // Five bytes against a cap of 4, one over the limit.
    writeText(file("big.txt"), "five!");
    struct Case {
        std::string path;
        std::string words;
        int code;
    };
    // Each error message must contain the path and the reason text; only the missing file gets the
    // not-found code, and the rest get the path-access code.
    const Case cases[] = {
        {folder.path().string(), "ファイルではありません", kFileErrorPathAccess},
        {file("pipe"), "ファイルではありません", kFileErrorPathAccess},
        {"/dev/zero", "ファイルではありません", kFileErrorPathAccess},
        {file("big.txt"), "大きすぎます", kFileErrorPathAccess},
        {file("missing.txt"), "開けません", kFileErrorNotFound},
    };
    for (const Case& c : cases) {
        auto read = readRegularFile(c.path, 4);
        ASSERT_FALSE(read.ok()) << c.path;
        EXPECT_NE(read.error().message.find(c.path), std::string::npos) << read.error().message;
        EXPECT_NE(read.error().message.find(c.words), std::string::npos) << read.error().message;
        EXPECT_EQ(read.error().code, c.code) << c.path;
        // openRegularFile must refuse the same paths that readRegularFile refuses.
        EXPECT_FALSE(openRegularFile(c.path, 4).ok()) << c.path;
    }
}

TEST_F(FileIo, SaveKeepsThePermissionBitsOfTheFileItReplaces) {
    writeText(file("private.hm"), "old");
    // Setting 0600 explicitly lets the check after the save show that the mode was carried over to
    // the new file.
    ASSERT_EQ(::chmod(file("private.hm").c_str(), 0600), 0);
    ASSERT_TRUE(writeFileAtomically(file("private.hm"), bytesOf("new")).ok());
    struct stat info {};
    ASSERT_EQ(::stat(file("private.hm").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(readText(file("private.hm")), "new");
    // No temporary file is left beside the target.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"private.hm"});
}

// A link planted in the folder is never written through, whatever name it has; a temporary file
// left by a killed save is removed by the next one, one being written right now is not.
TEST_F(FileIo, SaveNeverFollowsPlantedLinksAndClearsStaleTemporaries) {
    writeText(file("victim.txt"), "victim");
    // The expected names below show that the prefix is the target's path followed by ".tmp-", in
    // the same folder.
    const std::string prefix = temporaryFilePrefix(file("out.hm"));
    // A symbolic link under the temporary prefix that points at victim.txt; writing through it
    // would overwrite the victim.
    ASSERT_EQ(::symlink(file("victim.txt").c_str(), (prefix + "link01").c_str()), 0);
    writeText(prefix + "stale1", "left by a killed save");
    writeText(prefix + "fresh1", "being written");
    // Setting both timestamps to the epoch makes stale1 and the link look long abandoned;
    // AT_SYMLINK_NOFOLLOW changes the link itself, not victim.txt. fresh1 keeps its current time.
    struct timespec old[2] = {{0, 0}, {0, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (prefix + "stale1").c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, (prefix + "link01").c_str(), old, AT_SYMLINK_NOFOLLOW), 0);

    ASSERT_TRUE(writeFileAtomically(file("out.hm"), bytesOf("exercise")).ok());

    EXPECT_EQ(readText(file("victim.txt")), "victim");
    EXPECT_EQ(readText(file("out.hm")), "exercise");
    // The aged link and stale1 are gone, fresh1 survives, and the save left no temporary of its
    // own.
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"out.hm", "out.hm.tmp-fresh1", "victim.txt"}));
}

TEST_F(FileIo, FailedSaveNamesTheRealCauseAndLeavesNoTemporary) {
    // A folder in the target's place cannot be replaced by a file.
    std::filesystem::create_directory(file("taken.hm"));
    writeText(file("taken.hm/inside"), "keeps the folder non-empty");
    auto written = writeFileAtomically(file("taken.hm"), bytesOf("exercise"));
    ASSERT_FALSE(written.ok());
    // "Success" is glibc's strerror text for errno 0, so its absence shows the message was not
    // built from a cleared errno.
    EXPECT_EQ(written.error().message.find("Success"), std::string::npos)
        << written.error().message;
    // The cause is the directory standing at the target path, reported with the system text for
    // EISDIR.
    EXPECT_NE(written.error().message.find(std::strerror(EISDIR)), std::string::npos)
        << written.error().message;
    // The failed save left nothing next to the folder.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"taken.hm"});

    // With a missing parent folder, the message must carry the system text for ENOENT.
    auto nowhere = writeFileAtomically(file("no/such/folder.hm"), bytesOf("exercise"));
    ASSERT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.error().message.find(std::strerror(ENOENT)), std::string::npos);
}

} // namespace
} // namespace velsora
