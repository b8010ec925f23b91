/*
 * Drives the author-password command of the command-line program through a shell. The password is
 * fed on standard input, and XDG_CONFIG_HOME points at a temporary folder. The stored file is then
 * checked through checkAuthorPassword, and exit code 2 marks input that held no password.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "document/author_password.h"
#include "support/temp_folder.h"

namespace velsora {
namespace {

// Runs "velsora-cli author-password" with the given standard input and configuration folder.
int setPassword(const std::string& input, const std::string& configHome,
                const std::string& arguments = "") {
    // printf turns the escaped "\n" and "\r" in the input into real line ends. Output is
    // discarded, so only the exit status is checked.
    const std::string command = "printf '" + input + "' | XDG_CONFIG_HOME='" + configHome + "' '" +
                                VELSORA_CLI_PATH + "' author-password " + arguments +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // An abnormal end, such as one by a signal, is reported as -1, so it never equals an expected
    // exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AuthorPasswordCommand, StoresTheHashOfStandardInput) {
    testing::TempFolder folder;
    // Without --file the command writes into a "velsora/" folder under XDG_CONFIG_HOME, which is
    // where this path points.
    const std::string path = authorPasswordPath(folder.withSlash() + "velsora/");

    ASSERT_EQ(setPassword("Kanon 1705\\n", folder.path().string()), 0);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_EQ(*checkAuthorPassword(path, "Kanon 1705"), PasswordCheck::Accepted);
    EXPECT_EQ(*checkAuthorPassword(path, "Kanon"), PasswordCheck::Wrong);
}

TEST(AuthorPasswordCommand, EmptyInputChangesNothing) {
    testing::TempFolder folder;
    const std::string path = folder.file("pw");
    EXPECT_EQ(setPassword("", folder.path().string(), "--file '" + path + "'"), 2);
    // Both an empty stream and a lone line end count as no password, and neither one creates the
    // file.
    EXPECT_EQ(setPassword("\\n", folder.path().string(), "--file '" + path + "'"), 2);
    EXPECT_FALSE(std::filesystem::exists(path));

    ASSERT_EQ(setPassword("first\\r\\n", folder.path().string(), "--file '" + path + "'"), 0);
    EXPECT_EQ(*checkAuthorPassword(path, "first"), PasswordCheck::Accepted)
        << "a Windows line end is not part of the password";
}

} // namespace
} // namespace velsora
