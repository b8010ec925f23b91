/*
 * Writes and reads the generator's comma-separated text files. TextFileWriter collects fields in a
 * buffer that is flushed to a temporary file every 64 KiB. On commit the temporary file is renamed
 * onto the target; discard, the destructor and move assignment remove it instead.
 * NumberFieldReader reads numbers one character at a time and remembers whether a comma was just
 * read, while parseNumberLine splits a single line held in memory.
 */
#include "generator_text_io.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_io.h"

namespace velsora {
namespace {

constexpr std::size_t kBufferLimit = 1 << 16;

Error fileError(const std::string& what, const std::string& path) {
    return Error{what + " " + path + ": " + std::strerror(errno), 0};
}

} // namespace

TextFileWriter::TextFileWriter(std::string path, std::string temporaryPath, std::FILE* file)
    : m_path(std::move(path)), m_temporaryPath(std::move(temporaryPath)), m_file(file) {
    m_buffer.reserve(kBufferLimit + 256);
}

Result<TextFileWriter> TextFileWriter::create(const std::string& path) {
    // mkstemp fills the six X's with a unique suffix in the writable copy, so the temporary file
    // sits in the target's folder and rename stays within one file system.
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return fileError("cannot create a file beside", path);
    }
    // mkstemp creates the file private; the finished file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        // fileError reads errno, so the error is built before close and remove, which may change
        // it.
        Error error = fileError("cannot write", path);
        ::close(fd);
        std::remove(name.data());
        return error;
    }
    return TextFileWriter(path, std::string(name.data()), file);
}

TextFileWriter::TextFileWriter(TextFileWriter&& other) noexcept
    : m_path(std::move(other.m_path)), m_temporaryPath(std::move(other.m_temporaryPath)),
      m_file(other.m_file), m_buffer(std::move(other.m_buffer)), m_lineStarted(other.m_lineStarted),
      m_failed(other.m_failed) {
    // The moved-from writer gives up its file and temporary path, so its destructor's discard
    // closes and removes nothing.
    other.m_file = nullptr;
    other.m_temporaryPath.clear();
}

TextFileWriter& TextFileWriter::operator=(TextFileWriter&& other) noexcept {
    if (this != &other) {
        discard();
        m_path = std::move(other.m_path);
        m_temporaryPath = std::move(other.m_temporaryPath);
        m_file = other.m_file;
        m_buffer = std::move(other.m_buffer);
        m_lineStarted = other.m_lineStarted;
        m_failed = other.m_failed;
        other.m_file = nullptr;
        other.m_temporaryPath.clear();
    }
    return *this;
}

TextFileWriter::~TextFileWriter() {
    discard();
}

// The first field of a line gets no comma and each later field gets one, so the fields 1, 2, 3
// give "1,2,3".
void TextFileWriter::separate() {
    if (m_lineStarted) {
        m_buffer.push_back(',');
    }
    m_lineStarted = true;
}

// The check runs after appending, so one field can take the buffer past kBufferLimit; the
// constructor's extra reserve covers short fields.
void TextFileWriter::put(std::string_view bytes) {
    m_buffer.append(bytes);
    if (m_buffer.size() >= kBufferLimit) {
        flushBuffer();
    }
}

// Failure is sticky, and a missing file counts as one; the buffer is cleared even after a failed
// write, so commit still learns of the lost bytes.
bool TextFileWriter::flushBuffer() {
    if (m_file == nullptr) {
        m_failed = true;
    } else if (!m_buffer.empty() &&
               std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size()) {
        m_failed = true;
    }
    m_buffer.clear();
    return !m_failed;
}

void TextFileWriter::number(std::int64_t value) {
    separate();
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void TextFileWriter::unsignedNumber(std::uint64_t value) {
    separate();
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// Only the closing quote goes through put, so the flush check runs once for each field.
void TextFileWriter::quoted(std::string_view bytes) {
    separate();
    m_buffer.push_back('"');
    m_buffer.append(bytes);
    put("\"");
}

void TextFileWriter::endLine() {
    put("\r\n");
    m_lineStarted = false;
}

void TextFileWriter::rawLine(std::string_view line) {
    m_buffer.append(line);
    put("\r\n");
    m_lineStarted = false;
}

Status TextFileWriter::commit() {
    if (m_file == nullptr) {
        return Error{"the file " + m_path + " was already closed", 0};
    }
    // The flush and the close are both attempted before either result is judged, so the FILE is
    // closed even when the flush failed.
    const bool written = flushBuffer();
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!written || !closed) {
        Error error = fileError("cannot write", m_path);
        std::remove(m_temporaryPath.c_str());
        m_temporaryPath.clear();
        return error;
    }
    // On POSIX, rename replaces an existing target in one step, so a reader sees either the old
    // file or the whole new one.
    if (std::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0) {
        Error error = fileError("cannot replace", m_path);
        std::remove(m_temporaryPath.c_str());
        m_temporaryPath.clear();
        return error;
    }
    m_temporaryPath.clear();
    return success();
}

void TextFileWriter::discard() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporaryPath.empty()) {
        std::remove(m_temporaryPath.c_str());
        m_temporaryPath.clear();
    }
    m_buffer.clear();
}

Result<NumberFieldReader> NumberFieldReader::open(const std::string& path) {
    Result<std::FILE*> file = openRegularFile(path, kMaxGeneratorFileBytes);
    if (!file) {
        return file.error();
    }
    // When fstat fails, size is 0 and the open still succeeds.
    struct stat info {};
    const std::uint64_t size =
        ::fstat(::fileno(*file), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    return NumberFieldReader(*file, size);
}

// The comma state is reset because the file restarts at a field boundary; false means the seek
// failed.
bool NumberFieldReader::rewind() {
    m_afterComma = false;
    return std::fseek(m_file.get(), 0, SEEK_SET) == 0;
}

int NumberFieldReader::peek() {
    const int c = std::getc(m_file.get());
    if (c != EOF) {
        std::ungetc(c, m_file.get());
    }
    return c;
}

int NumberFieldReader::advance() {
    std::getc(m_file.get());
    return peek();
}

NumberFieldReader::Field NumberFieldReader::next(std::int64_t& value) {
    auto isBlank = [](int c) { return c == ' ' || c == '\t'; };
    auto isLineEnd = [](int c) { return c == '\r' || c == '\n'; };
    int c = peek();
    // Blanks and, unless a comma asked for a field, line ends before the field.
    while (c != EOF && (isBlank(c) || (!m_afterComma && isLineEnd(c)))) {
        c = advance();
    }
    // EOF right after a comma means the last field is missing: "1,2," is Malformed, while "1,2"
    // ends with End.
    if (c == EOF) {
        return m_afterComma ? Field::Malformed : Field::End;
    }
    bool negative = false;
    // A single sign is allowed: "+7" reads as 7, and "-" on its own is Malformed.
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = advance();
    }
    if (c < '0' || c > '9') {
        return Field::Malformed;
    }
    std::uint64_t magnitude = 0;
    constexpr std::uint64_t kLimit = static_cast<std::uint64_t>(INT64_MAX);
    while (c >= '0' && c <= '9') {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > kLimit) {
            return Field::Malformed;
        }
        c = advance();
    }
    // Blanks may follow the digits, but then a comma, a line end or EOF must close the field, so
    // "12 x" and "1 2" are Malformed.
    while (isBlank(c)) {
        c = advance();
    }
    // Line ends are not skipped after a comma, so "1,\r\n2" is Malformed while "1\r\n2" gives 1
    // and then 2.
    if (c == ',') {
        std::getc(m_file.get());
        m_afterComma = true;
    } else if (c == EOF || isLineEnd(c)) {
        m_afterComma = false;
    } else {
        return Field::Malformed;
    }
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return Field::Number;
}

// from_chars accepts neither blanks nor '+', and values outside int fail: "1, 2" and "+1" give
// nullopt, "" and "1,,2" fail as empty fields, and "3,-4" gives {3, -4}.
std::optional<std::vector<int>> parseNumberLine(std::string_view line) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        const std::string_view field = line.substr(
            start, comma == std::string_view::npos ? line.size() - start : comma - start);
        int value = 0;
        auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (ec != std::errc() || end != field.data() + field.size() || field.empty()) {
            return std::nullopt;
        }
        numbers.push_back(value);
        if (comma == std::string_view::npos) {
            return numbers;
        }
        start = comma + 1;
    }
}

} // namespace velsora
