#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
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

// Reads the numbers of a generator text file in file order, as fields separated by commas and
// line ends, the way the files are read back: the line structure does not matter.
class NumberFieldReader {
public:
    // Fails when the file cannot be opened.
    static Result<NumberFieldReader> open(const std::string& path);

    enum class Field { Number, End, Malformed };
    // The next field as a whole number within the 64-bit range; End when only blanks and line
    // ends remain; Malformed for an empty field or one that is not a whole number.
    Field next(std::int64_t& value);
    // Starts again at the beginning of the file.
    bool rewind();

private:
    explicit NumberFieldReader(std::string path);
    std::string m_path;
    std::ifstream m_in;
    bool m_afterComma = false;
};

// Splits a line of comma-separated whole numbers; nullopt when a field is not one.
std::optional<std::vector<int>> parseNumberLine(std::string_view line);

} // namespace velsora
