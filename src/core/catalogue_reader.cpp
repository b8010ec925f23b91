/*
 * Turns cp932 catalogue files into numbered lists of UTF-8 texts. A file is read whole under a
 * size cap, converted to UTF-8 and cut into fields separated by commas and line ends. The first
 * field must be the entry count, and that many following fields become the entries, each with its
 * four-character label removed. Fields beyond the announced count are ignored. The splitter, the
 * count check and the loader are shared with other catalogue parsers through the header's
 * loadCp932Text template.
 */
#include "catalogue_reader.h"

#include <charconv>
#include <filesystem>

#include "file_io.h"
#include "text_encoding.h"

namespace velsora {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Consumes one line end (CR LF, LF or a lone CR) at pos, if there is one.
void skipLineEnd(std::string_view text, std::size_t& pos) {
    // CR LF counts as one line end, so a Windows line break does not produce an extra empty field.
    if (pos < text.size() && text[pos] == '\r') {
        ++pos;
    }
    if (pos < text.size() && text[pos] == '\n') {
        ++pos;
    }
}

// Consumes the delimiter that ends a field: a comma or a line end.
void skipDelimiter(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) {
        return;
    }
    if (text[pos] == ',') {
        ++pos;
        return;
    }
    skipLineEnd(text, pos);
}

// Drops the first count UTF-8 characters of text.
std::string dropCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t skipped = 0; skipped < count; ++skipped) {
        if (pos >= text.size()) {
            return {};
        }
        ++pos;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so a multi-byte character counts
        // once. "ABCDtext" gives "text", and a text of four characters or fewer gives an empty
        // string.
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
            ++pos;
        }
    }
    return std::string(text.substr(pos));
}

} // namespace

std::vector<std::string> splitSequentialFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    // Empty text yields no fields at all, not one empty field.
    bool pendingField = !text.empty();
    while (pendingField) {
        while (pos < text.size() && isBlank(text[pos])) {
            ++pos;
        }
        std::string field;
        if (pos < text.size() && text[pos] == '"') {
            // The field ends at the next double quote, with nothing unescaped. Without a closing
            // quote it runs to the end of the text.
            const std::size_t close = text.find('"', pos + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            field.assign(text.substr(pos + 1, end - pos - 1));
            pos = end == text.size() ? end : end + 1;
            // Anything between the closing quote and the delimiter is not part of the field.
            while (pos < text.size() && text[pos] != ',' && !isLineEnd(text[pos])) {
                ++pos;
            }
        } else {
            const std::size_t start = pos;
            while (pos < text.size() && text[pos] != ',' && !isLineEnd(text[pos])) {
                ++pos;
            }
            // Leading blanks were skipped, but an unquoted field keeps its trailing blanks.
            field.assign(text.substr(start, pos - start));
        }
        fields.push_back(std::move(field));
        // A comma directly before the end of the text still opens one (empty) last field.
        const bool endedByComma = pos < text.size() && text[pos] == ',';
        skipDelimiter(text, pos);
        // The text 3, a,"b,c" followed by CR LF yields "3", "a" and "b,c"; the text "a," yields
        // "a" and "". A blank line yields an empty field, because only one line end is consumed
        // per field.
        pendingField = endedByComma || pos < text.size();
    }
    return fields;
}

Result<int> parseEntryCount(std::string_view field) {
    // Trailing blanks are stripped because the splitter keeps them. from_chars then rejects an
    // empty field, a leading '+', and any other leftover character.
    while (!field.empty() && isBlank(field.back())) {
        field.remove_suffix(1);
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size() || value < 0) {
        return Error{"the first field must be the number of entries, found \"" +
                         std::string(field) + "\"",
                     13};
    }
    return value;
}

Result<std::string> readCp932TextFile(const std::string& path) {
    std::error_code ec;
    // An error while checking for the file is reported the same way as a missing file.
    if (!std::filesystem::exists(path, ec)) {
        return Error{path + " does not exist", 53};
    }
    auto bytes = readRegularFile(path, kMaxCatalogueFileBytes);
    if (!bytes) {
        return bytes.error();
    }
    std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto text = cp932ToUtf8(raw);
    if (!text) {
        return Error{path + " is not valid cp932 text", 62};
    }
    return *text;
}

TextCatalogue::TextCatalogue(std::vector<std::string> texts) : m_texts(std::move(texts)) {}

Result<TextCatalogue> TextCatalogue::parse(std::string_view utf8Text) {
    const auto fields = splitSequentialFields(utf8Text);
    if (fields.empty()) {
        return Error{"the catalogue is empty", 62};
    }
    auto count = parseEntryCount(fields.front());
    if (!count) {
        return count.error();
    }
    const auto wanted = static_cast<std::size_t>(*count);
    // fields is non-empty here, so size() - 1 cannot wrap.
    if (fields.size() - 1 < wanted) {
        return Error{"the catalogue announces " + std::to_string(wanted) + " entries but holds " +
                         std::to_string(fields.size() - 1),
                     62};
    }
    std::vector<std::string> texts;
    texts.reserve(wanted);
    for (std::size_t i = 1; i <= wanted; ++i) {
        // The first four characters are the entry's label.
        texts.push_back(dropCharacters(fields[i], 4));
    }
    return TextCatalogue(std::move(texts));
}

Result<TextCatalogue> TextCatalogue::load(const std::string& path) {
    return loadCp932Text<TextCatalogue>(path, &TextCatalogue::parse);
}

const std::string& TextCatalogue::text(int n) const {
    // A function-local static, so the returned reference stays valid after the call.
    static const std::string kEmpty;
    if (n < 1 || n > count()) {
        return kEmpty;
    }
    return m_texts[static_cast<std::size_t>(n - 1)];
}

} // namespace velsora
