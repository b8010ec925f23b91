#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The subcommands of velsora-cli as plain functions over plain options. Only main.cpp sees the
// command-line parser and only json_documents.cpp the JSON library: both are heavy to compile.

namespace velsora::cli {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

// Thrown by a subcommand that cannot use its input; main prints the message on stderr and ends
// with kExitBadInput.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reports unusable input: never returns.
[[noreturn]] inline void failBadInput(const std::string& message) {
    throw BadInput(message);
}

void runInfo(const std::string& path);

struct CatalogueOptions {
    // Empty: the catalogue of the application folder.
    std::string file;
    bool hints = false;
    bool json = false;
};
void runChords(const CatalogueOptions& options);
void runMessages(const CatalogueOptions& options);

struct ComposeOptions {
    std::string source;
    std::string output;
    // Empty: the chord catalogue of the application folder.
    std::string chords;
};
void runCompose(const ComposeOptions& options);

void runResave(const std::string& input, const std::string& output);

void runCheck(const std::string& path, bool json);
void runCheckTable(const std::string& path);

struct GenerateOptions {
    std::string path;
    bool chordsOnly = false;
    bool countOnly = false;
    bool perSequence = false;
    bool json = false;
    std::string out;
    // Answer K of all answers, in decimal; empty: none.
    std::string answer;
    // Nothing is written when the files would be larger.
    std::uint64_t maxBytes = std::uint64_t{1} << 30;
};
void runGenerate(const GenerateOptions& options);

struct AuthorPasswordOptions {
    // Empty: the password file in the user's configuration folder.
    std::string file;
};
// Reads a new authoring password from standard input (twice, unechoed, from a terminal) and
// stores its hash.
void runAuthorPassword(const AuthorPasswordOptions& options);

struct ExportOptions {
    std::string path;
    // pdf, bmp, bmp-trim, musicxml or midi.
    std::string format;
    std::string output;
};
void runExport(const ExportOptions& options);

} // namespace velsora::cli
