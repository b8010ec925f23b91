#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace velsora {

// Cuts catalogue text into its fields. Commas and line ends separate fields, blanks before a field
// are dropped, and a field opened by a double quote lasts until the matching quote, commas
// included.
std::vector<std::string> splitSequentialFields(std::string_view text);

// The leading count field of a catalogue: a non-negative decimal integer.
Result<int> parseEntryCount(std::string_view field);

// The data files are a few kilobytes; anything near this size is not a catalogue.
inline constexpr std::size_t kMaxCatalogueFileBytes = 1 << 20;

// Reads a cp932 text file of at most kMaxCatalogueFileBytes as UTF-8; a missing file is an error
// with code 53 (file not found).
Result<std::string> readCp932TextFile(const std::string& path);

// Reads a cp932 text file and parses its text, naming the file in a parse error.
template <typename Parsed, typename Parse>
Result<Parsed> loadCp932Text(const std::string& path, Parse parse) {
    Result<std::string> text = readCp932TextFile(path);
    if (!text) {
        return text.error();
    }
    Result<Parsed> parsed = parse(*text);
    if (!parsed) {
        return Error{path + ": " + parsed.error().message, parsed.error().code};
    }
    return parsed;
}

// A numbered text catalogue ("Message1.mgt", "Hint.mgt"): texts 1..count, each the entry with its
// four-character label dropped.
class TextCatalogue {
public:
    TextCatalogue() = default;
    explicit TextCatalogue(std::vector<std::string> texts);

    // Parses catalogue text already converted to UTF-8.
    static Result<TextCatalogue> parse(std::string_view utf8Text);
    // Reads a cp932 catalogue file; a missing file is an error with code 53 (file not found).
    static Result<TextCatalogue> load(const std::string& path);

    int count() const { return static_cast<int>(m_texts.size()); }
    // Text of entry n (1-based); a number outside the catalogue gives an empty text.
    const std::string& text(int n) const;
    const std::vector<std::string>& texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
};

} // namespace velsora
