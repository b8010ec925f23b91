/*
 * Reads a new authoring password from standard input and stores it, either at the given file or at
 * the default one in the user's configuration folder. From a terminal, HiddenInput hides echo for
 * one scope, prompts go to standard error, and the entry must be typed twice and match; piped
 * input is read as a single line. Every rejection throws through failBadInput.
 */
#include <iostream>
#include <optional>
#include <string>

#include <termios.h>
#include <unistd.h>

#include "commands.h"
#include "core/app_folder.h"
#include "document/author_password.h"

namespace velsora::cli {

namespace {

// Hides what is typed while the password is read from a terminal; restores it when done.
class HiddenInput {
public:
    HiddenInput() {
        // If stdin is not a terminal or its settings cannot be read, m_active stays false and the
        // destructor restores nothing.
        m_active = ::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &m_saved) == 0;
        if (m_active) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    ~HiddenInput() {
        if (m_active) {
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
        }
    }
    HiddenInput(const HiddenInput&) = delete;
    HiddenInput& operator=(const HiddenInput&) = delete;

    bool fromTerminal() const { return m_active; }

private:
    termios m_saved{};
    bool m_active = false;
};

// One line of standard input without its line end; nothing at the end of the input.
std::optional<std::string> readLine(const char* prompt, bool fromTerminal) {
    if (fromTerminal) {
        std::cerr << prompt << std::flush;
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (fromTerminal) {
        // Echo is off, so the typed Enter never showed; this newline moves the next prompt to a
        // fresh line.
        std::cerr << '\n';
    }
    if (!read) {
        return std::nullopt;
    }
    // Drops the carriage return of CRLF input so it never becomes part of the password.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

} // namespace

void runAuthorPassword(const AuthorPasswordOptions& options) {
    std::string path = options.file;
    if (path.empty()) {
        const std::string folder = userConfigFolder();
        if (folder.empty()) {
            failBadInput("no configuration folder: neither XDG_CONFIG_HOME nor HOME is set");
        }
        path = authorPasswordPath(folder);
    }
    std::optional<std::string> password;
    {
        // The scope ends echo hiding before the checks below. When failBadInput throws inside it,
        // unwinding still runs the destructor, so echo always returns.
        HiddenInput hidden;
        password = readLine("新しいパスワード: ", hidden.fromTerminal());
        if (password && hidden.fromTerminal()) {
            const std::optional<std::string> again = readLine("もう一度入力してください: ", true);
            if (!again || *again != *password) {
                failBadInput("the two entries differ; the password was not changed");
            }
        }
    }
    if (!password || password->empty()) {
        failBadInput("no password on standard input; the password was not changed");
    }
    if (Status stored = setAuthorPassword(path, *password); !stored) {
        failBadInput(stored.error().message);
    }
    std::cout << "authoring password stored in " << path << '\n';
}

} // namespace velsora::cli
