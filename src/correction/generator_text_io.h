#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace velsora {

// Writes the generator's text files line by line: decimal numbers and quoted strings separated by
// commas, every line ended by CR LF. The text goes to a temporary file beside the target, which
// replaces the target only on commit, so a failed or abandoned write never leaves half a file.
class TextFileWriter {
public:
    static Result<TextFileWriter> create(const std::string& path);

    TextFileWriter(TextFileWriter&& other) noexcept;
    TextFileWriter& operator=(TextFileWriter&& other) noexcept;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    ~TextFileWriter();

    void number(std::int64_t value);
    void unsignedNumber(std::uint64_t value);
    // A string already in the file's code page, written in double quotes.
    void quoted(std::string_view bytes);
    void endLine();
    // A line copied as it stands (without its line end).
    void rawLine(std::string_view line);

    // Flushes, closes and renames the temporary file onto the target.
    Status commit();
    // Closes and removes the temporary file.
    void discard();

    const std::string& path() const { return m_path; }

private:
    TextFileWriter(std::string path, std::string temporaryPath, std::FILE* file);
    void separate();
    void put(std::string_view bytes);
    bool flushBuffer();

    std::string m_path;
    std::string m_temporaryPath;
    std::FILE* m_file = nullptr;
    std::string m_buffer;
    bool m_lineStarted = false;
    bool m_failed = false;
};

// The generator's text files grow with the answers found; a file beyond this is refused rather
// than read into memory.
inline constexpr std::size_t kMaxGeneratorFileBytes = std::size_t{256} << 20;

// Reads the numbers of a generator text file in file order, as fields separated by commas and
// line ends, the way the files are read back: the line structure does not matter.
class NumberFieldReader {
public:
    // Fails when the path is no regular file of at most kMaxGeneratorFileBytes or cannot be
    // opened.
    static Result<NumberFieldReader> open(const std::string& path);

    // The file's length in bytes when it was opened.
    std::uint64_t size() const { return m_size; }

    enum class Field { Number, End, Malformed };
    // The next field as a whole number within the 64-bit range; End when only blanks and line
    // ends remain; Malformed for an empty field or one that is not a whole number.
    Field next(std::int64_t& value);
    // Starts again at the beginning of the file.
    bool rewind();

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    NumberFieldReader(std::FILE* file, std::uint64_t size) : m_file(file), m_size(size) {}
    // The next character without taking it, or EOF.
    int peek();
    // Takes the current character and returns the one after it.
    int advance();

    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::uint64_t m_size = 0;
    bool m_afterComma = false;
};

// Splits a line of comma-separated whole numbers; nullopt when a field is not one.
std::optional<std::vector<int>> parseNumberLine(std::string_view line);

} // namespace velsora
