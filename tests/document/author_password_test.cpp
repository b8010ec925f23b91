/*
 * Checks the stored author password file directly. setAuthorPassword writes a PBKDF2 hash,
 * checkAuthorPassword compares an entry against it, and damaged or unusual files are reported as
 * errors. The fixture writes and reads raw bytes at the default path under the temporary folder,
 * so each test can plant or inspect the stored form.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "document/author_password.h"
#include "support/temp_folder.h"

namespace velsora {
namespace {

class AuthorPasswordTest : public testing::TempFolderTest {
protected:
    std::string path() const { return authorPasswordPath(folder.withSlash() + "velsora/"); }

    void writeRaw(const std::string& bytes) {
        // The "velsora/" folder does not exist yet in a fresh temporary folder, so it is created
        // before the raw write.
        std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
        std::ofstream(path(), std::ios::binary) << bytes;
    }

    std::string readRaw() const {
        std::ifstream in(path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    PasswordCheck check(const std::string& password) {
        Result<PasswordCheck> result = checkAuthorPassword(path(), password);
        EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
        // An error has already been recorded as a test failure above. Wrong is only a placeholder
        // so the caller's comparison can go on.
        return result.ok() ? *result : PasswordCheck::Wrong;
    }
};

TEST_F(AuthorPasswordTest, NoFileMeansNoPassword) {
    EXPECT_EQ(check("anything"), PasswordCheck::NotSet);
}

TEST_F(AuthorPasswordTest, HashedPasswordIsPrivateAndChecked) {
    ASSERT_TRUE(setAuthorPassword(path(), "Kanon-1705").ok());
    const std::string stored = readRaw();
    EXPECT_EQ(stored.find("Kanon-1705"), std::string::npos);
    // The stored text begins with the scheme name and the iteration count, and the password itself
    // never appears in it.
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$300000$", 0), 0u) << stored;

    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);

    EXPECT_EQ(check("Kanon-1705"), PasswordCheck::Accepted);
    EXPECT_EQ(check("kanon-1705"), PasswordCheck::Wrong) << "case counts";
    // An empty entry is a wrong password, not an error.
    EXPECT_EQ(check(""), PasswordCheck::Wrong);
    EXPECT_EQ(readRaw(), stored) << "a current file is not rewritten";

    ASSERT_TRUE(setAuthorPassword(path(), "新しいパスワード").ok());
    EXPECT_EQ(check("Kanon-1705"), PasswordCheck::Wrong);
    EXPECT_EQ(check("新しいパスワード"), PasswordCheck::Accepted);
    // Storing an empty password is refused.
    EXPECT_FALSE(setAuthorPassword(path(), "").ok());
}

TEST_F(AuthorPasswordTest, OldClearTextFormIsAcceptedOnceAndReplaced) {
    // Quoted clear text followed by a comma field and CRLF is the old form. A correct entry
    // converts it to a hash in place, while a wrong one leaves the file untouched.
    writeRaw("\"secret\",unused\r\n");
    EXPECT_EQ(check("wrong"), PasswordCheck::Wrong);
    EXPECT_EQ(readRaw(), "\"secret\",unused\r\n") << "a wrong entry leaves the old file";

    EXPECT_EQ(check("secret"), PasswordCheck::Accepted);
    EXPECT_EQ(readRaw().find("secret"), std::string::npos);
    EXPECT_EQ(readRaw().rfind("pbkdf2-sha256$", 0), 0u);
    // After the conversion, the same password is accepted against the new hash.
    EXPECT_EQ(check("secret"), PasswordCheck::Accepted);
}

TEST_F(AuthorPasswordTest, BadFilesAreErrors) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each of these files is refused before any comparison: one over the size limit, a hash part
    // that is not hex, and an iteration count too large to use.
    const Case cases[] = {
        {"too large", std::string(5000, 'a')},
        {"hash scheme with a broken hash", "pbkdf2-sha256$300000$00ff$zz\n"},
        {"absurd iteration count", "pbkdf2-sha256$99999999999$00ff$00ff\n"},
    };
    for (const Case& c : cases) {
        writeRaw(c.bytes);
        EXPECT_FALSE(checkAuthorPassword(path(), "a").ok()) << c.what;
    }

    std::filesystem::remove(path());
    // A folder at the password path is refused.
    std::filesystem::create_directory(path());
    EXPECT_FALSE(checkAuthorPassword(path(), "a").ok()) << "a folder";

    std::filesystem::remove(path());
    const std::string target = folder.file("elsewhere");
    std::ofstream(target) << "secret";
    // A symbolic link at the password path is refused, even when its target holds the entered
    // password.
    std::filesystem::create_symlink(target, path());
    EXPECT_FALSE(checkAuthorPassword(path(), "secret").ok()) << "a symbolic link";
}

} // namespace
} // namespace velsora
