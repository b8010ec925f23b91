/*
 * Builds, stores and searches the index of the program's HTML help. build walks the contents
 * page's nested lists for a contents tree. It reads each page's title, keyword meta tag and h1 to
 * h3 headings into keywords, and keeps each page's visible text. encode and decode turn the index
 * into a tab-separated text file with a header line, and load reads it back under a size limit.
 * search matches a folded query against keywords, then against pages no keyword found. The HTML
 * reading is a small tag scanner, not a full parser.
 */
#include "help_index.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <set>

#include "core/file_io.h"

namespace velsora {

namespace {

constexpr std::string_view kIndexHeader = "velsora-help-index 1";
// The help of this program is some hundred kilobytes; more is not an index of ours.
constexpr std::size_t kMaxIndexBytes = 8 * 1024 * 1024;
// Deepest contents level: build clamps to it and decode refuses anything beyond it.
constexpr int kMaxDepth = 16;

// One tag of an HTML text: its lower-case name ("/ul" for a closing tag) and where it ends.
struct Tag {
    std::string name;
    // source is everything between '<' and '>', a view into the scanned text, so a Tag must not
    // outlive that text.
    std::string_view source;
    // end is the index just past '>', where the next scan continues.
    std::size_t end = 0;
};

char lower(char c) {
    // Only ASCII letters change, so bytes of multi-byte UTF-8 characters pass through untouched
    // and lengths stay equal.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// The next tag at or after from; nothing when there is none (or it is never closed).
std::optional<Tag> nextTag(std::string_view html, std::size_t from, std::size_t& start) {
    // start is set even when no tag follows. A '<' with no later '>' ends the scan as if no tag
    // followed.
    start = html.find('<', from);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t close = html.find('>', start);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    Tag tag;
    tag.source = html.substr(start + 1, close - start - 1);
    tag.end = close + 1;
    // A closing tag keeps its slash; "<br/>" is named "br".
    std::size_t i = (!tag.source.empty() && tag.source[0] == '/') ? 1 : 0;
    // The name ends at the first blank or slash after an optional leading slash, so "/UL class=x"
    // gives "/ul".
    while (i < tag.source.size() &&
           std::string_view(" \t\r\n/").find(tag.source[i]) == std::string_view::npos) {
        ++i;
    }
    tag.name = lowered(tag.source.substr(0, i));
    return tag;
}

// The value of attribute name in a tag's source ("a href=\"x.html\"" gives "x.html").
std::string attribute(std::string_view source, std::string_view name) {
    // Matching uses the lower-cased copy, but the value is taken from source, so its letters keep
    // their case; both strings have the same length.
    const std::string lowerSource = lowered(source);
    std::size_t at = 0;
    while ((at = lowerSource.find(name, at)) != std::string::npos) {
        // The name must follow a blank. This skips matches inside longer names such as
        // "data-name", and the tag name itself at position 0.
        const bool startsWord =
            at > 0 && (lowerSource[at - 1] == ' ' || lowerSource[at - 1] == '\t' ||
                       lowerSource[at - 1] == '\n');
        std::size_t i = at + name.size();
        at = i;
        if (!startsWord) {
            continue;
        }
        while (i < source.size() && source[i] == ' ') {
            ++i;
        }
        if (i >= source.size() || source[i] != '=') {
            continue;
        }
        ++i;
        while (i < source.size() && source[i] == ' ') {
            ++i;
        }
        // A quoted value runs to the same quote character, or to the end when it is never closed;
        // an unquoted value stops at a blank or '>'.
        if (i < source.size() && (source[i] == '"' || source[i] == '\'')) {
            const std::size_t end = source.find(source[i], i + 1);
            return std::string(source.substr(
                i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
        }
        const std::size_t end = source.find_first_of(" \t\n>", i);
        return std::string(source.substr(i, end == std::string_view::npos ? end : end - i));
    }
    return {};
}

void appendUtf8(std::string& out, unsigned code) {
    // Encodes a code point in one to four UTF-8 bytes; a value of 0x110000 or more appends
    // nothing.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Replaces the character references the pages use; an unknown one stays as written.
std::string decodeEntities(std::string_view text) {
    static const std::pair<std::string_view, std::string_view> kNamed[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        // Only a ';' within ten characters after the '&' makes a reference; in "&amp;" the
        // semicolon is four characters on.
        if (semicolon == std::string_view::npos || semicolon - i > 10) {
            out += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, semicolon - i - 1);
        bool done = false;
        for (const auto& [entity, replacement] : kNamed) {
            if (name == entity) {
                out += replacement;
                done = true;
            }
        }
        // Numeric references: "&#233;" is decimal and "&#xE9;" hexadecimal, both giving U+00E9.
        // Trailing non-digits or a failed conversion leave the '&' as written.
        if (!done && name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            unsigned code = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            if (error == std::errc() && end == digits.data() + digits.size()) {
                appendUtf8(out, code);
                done = true;
            }
        }
        if (done) {
            // Jump to the semicolon; the loop's increment steps past it.
            i = semicolon;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Runs of blanks and line breaks become one space; the ends are trimmed.
std::string collapsed(std::string_view text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A blank before any text is dropped. A blank after the last text is never written,
            // because the space is only added when a following character arrives.
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += c;
    }
    return out;
}

bool isInlineTag(std::string_view name) {
    if (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    static const std::set<std::string_view> kInline = {
        "a", "b", "i", "em", "strong", "span", "code", "kbd", "dfn", "sub", "sup", "small", "var"};
    return kInline.count(name) > 0;
}

// The text between from and the closing tag close, without tags.
std::string textUntil(std::string_view html, std::size_t from, std::string_view close,
                      std::size_t& end) {
    std::string text;
    std::size_t at = from;
    std::size_t start = 0;
    while (auto tag = nextTag(html, at, start)) {
        text += html.substr(at, start - at);
        at = tag->end;
        if (tag->name == close) {
            end = at;
            return collapsed(decodeEntities(text));
        }
    }
    // With no closing tag, the rest of the html is taken and end moves to its size.
    end = html.size();
    text += html.substr(std::min(at, html.size()));
    return collapsed(decodeEntities(text));
}

std::string pageText(std::string_view html) {
    std::string text;
    std::size_t at = 0;
    std::size_t start = 0;
    // Scanning starts at "<body" when there is one, so the head's title and meta text stay out of
    // the page text.
    if (const std::size_t body = lowered(html).find("<body"); body != std::string::npos) {
        at = body;
    }
    while (auto tag = nextTag(html, at, start)) {
        text += html.substr(at, start - at);
        at = tag->end;
        if (tag->name == "script" || tag->name == "style") {
            // Script and style contents are skipped up to their closing tag, which the next scan
            // then reads as an ordinary tag.
            const std::size_t close = lowered(html.substr(at)).find("</" + tag->name);
            at = close == std::string::npos ? html.size() : at + close;
            continue;
        }
        // Block tags put a space between their texts, so "<p>a</p><p>b</p>" reads "a b", while
        // inline tags join "x<b>y</b>" as "xy".
        if (!isInlineTag(tag->name)) {
            text += ' ';
        }
    }
    if (at < html.size()) {
        text += html.substr(at);
    }
    return collapsed(decodeEntities(text));
}

std::vector<std::string> splitKeywords(std::string_view list) {
    std::vector<std::string> words;
    std::string current;
    auto flush = [&] {
        std::string word = collapsed(current);
        if (!word.empty()) {
            words.push_back(std::move(word));
        }
        current.clear();
    };
    // The ideographic comma is three bytes in UTF-8 and is matched as a unit; the index step skips
    // its last two bytes.
    static constexpr std::string_view kIdeographicComma = "、";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == ',') {
            flush();
        } else if (list.substr(i, kIdeographicComma.size()) == kIdeographicComma) {
            flush();
            i += kIdeographicComma.size() - 1;
        } else {
            current += list[i];
        }
    }
    flush();
    return words;
}

void readPage(const HelpPageSource& page, std::vector<HelpKeyword>& keywords,
              std::vector<HelpPageText>& texts) {
    const std::string_view html = page.html;
    std::string title;
    std::vector<HelpKeyword> found;
    std::size_t at = 0;
    std::size_t start = 0;
    while (auto tag = nextTag(html, at, start)) {
        at = tag->end;
        // textUntil moves at past the closing tag, so the title's text is not scanned again for
        // tags.
        if (tag->name == "title") {
            title = textUntil(html, at, "/title", at);
        } else if (tag->name == "meta" && lowered(attribute(tag->source, "name")) == "keywords") {
            for (std::string& word :
                 splitKeywords(decodeEntities(attribute(tag->source, "content")))) {
                // The target is the page file without an anchor; the title is filled in after the
                // loop.
                found.push_back({std::move(word), page.file, {}});
            }
        } else if (tag->name == "h1" || tag->name == "h2" || tag->name == "h3") {
            const std::string id = attribute(tag->source, "id");
            std::string heading = textUntil(html, at, "/" + tag->name, at);
            if (!heading.empty()) {
                found.push_back(
                    {std::move(heading), id.empty() ? page.file : page.file + "#" + id, {}});
            }
        }
    }
    // Titles are set only after the whole page is read, so keywords found before the title tag
    // still get it.
    for (HelpKeyword& keyword : found) {
        keyword.title = title;
        keywords.push_back(std::move(keyword));
    }
    // Every page gets a text entry, even one with no title or keywords.
    texts.push_back({page.file, title, pageText(html)});
}

// Tabs and line breaks separate the fields of the index file; inside a field they are blanks.
std::string field(std::string_view text) {
    std::string out(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return out;
}

// Returns one more field than there are tabs: "C\t1\tx\ty" gives four, and a trailing tab adds an
// empty last field.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (true) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string_view::npos ? tab : tab - at));
        if (tab == std::string_view::npos) {
            return fields;
        }
        at = tab + 1;
    }
}

} // namespace

std::string helpFolderIn(const std::string& appFolder) {
    std::error_code ec;
    const std::string folder = appFolder + "help/";
    // An error from the check counts as no folder, and the empty result means the program has no
    // help.
    return std::filesystem::is_directory(folder, ec) ? folder : std::string();
}

std::string foldAsciiCase(std::string_view text) {
    return lowered(text);
}

HelpIndex HelpIndex::build(std::string_view contentsHtml,
                           const std::vector<HelpPageSource>& pages) {
    HelpIndex index;
    int depth = 0;
    std::size_t at = 0;
    std::size_t start = 0;
    while (auto tag = nextTag(contentsHtml, at, start)) {
        at = tag->end;
        // Nested ul or ol lists raise depth; an unmatched closing tag cannot take it below zero.
        if (tag->name == "ul" || tag->name == "ol") {
            ++depth;
        } else if (tag->name == "/ul" || tag->name == "/ol") {
            depth = std::max(0, depth - 1);
        } else if (tag->name == "a" && depth > 0) {
            const std::string target = attribute(tag->source, "href");
            std::string title = textUntil(contentsHtml, at, "/a", at);
            if (!target.empty() && !title.empty()) {
                index.m_contents.push_back(
                    {std::min(depth - 1, kMaxDepth), target, std::move(title)});
            }
        }
    }
    for (const HelpPageSource& page : pages) {
        readPage(page, index.m_keywords, index.m_pages);
    }
    // Stable sorting keeps equal keywords in page order, and within a page in the order they were
    // found.
    std::stable_sort(
        index.m_keywords.begin(), index.m_keywords.end(),
        [](const HelpKeyword& a, const HelpKeyword& b) { return a.keyword < b.keyword; });
    return index;
}

std::string HelpIndex::encode() const {
    std::string out(kIndexHeader);
    out += '\n';
    for (const HelpContentsEntry& entry : m_contents) {
        // field turns tabs and line breaks into blanks, so each row keeps exactly the four fields
        // that decode requires.
        out += "C\t" + std::to_string(entry.depth) + '\t' + field(entry.target) + '\t' +
               field(entry.title) + '\n';
    }
    for (const HelpKeyword& keyword : m_keywords) {
        out += "K\t" + field(keyword.keyword) + '\t' + field(keyword.target) + '\t' +
               field(keyword.title) + '\n';
    }
    for (const HelpPageText& page : m_pages) {
        out += "P\t" + field(page.file) + '\t' + field(page.title) + '\t' + field(page.text) + '\n';
    }
    return out;
}

Result<HelpIndex> HelpIndex::decode(std::string_view text) {
    HelpIndex index;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A final line without '\n' is still read, and a trailing newline leaves no empty last
        // line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != kIndexHeader) {
                return Error{"not a help index"};
            }
            continue;
        }
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = splitFields(line);
        const std::string where = "help index line " + std::to_string(lineNumber);
        if (fields.size() != 4) {
            return Error{where + ": expected four fields"};
        }
        if (fields[0] == "C") {
            int depth = -1;
            const auto [ptr, error] =
                std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), depth);
            // The depth must be all digits within 0 to kMaxDepth, the range build produces.
            if (error != std::errc() || ptr != fields[1].data() + fields[1].size() || depth < 0 ||
                depth > kMaxDepth) {
                return Error{where + ": bad depth"};
            }
            index.m_contents.push_back({depth, std::string(fields[2]), std::string(fields[3])});
        } else if (fields[0] == "K") {
            index.m_keywords.push_back(
                {std::string(fields[1]), std::string(fields[2]), std::string(fields[3])});
        } else if (fields[0] == "P") {
            index.m_pages.push_back(
                {std::string(fields[1]), std::string(fields[2]), std::string(fields[3])});
        } else {
            return Error{where + ": unknown entry"};
        }
    }
    // Only an empty text gets here with no line read; a text holding just the header gives an
    // empty index.
    if (lineNumber == 0) {
        return Error{"the help index is empty"};
    }
    return index;
}

Result<HelpIndex> HelpIndex::load(const std::string& path) {
    auto bytes = readRegularFile(path, kMaxIndexBytes);
    if (!bytes) {
        return bytes.error();
    }
    // readRegularFile enforces the size cap, and its error is returned unchanged.
    return decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::vector<HelpHit> HelpIndex::search(std::string_view query, const HelpTextFold& fold) const {
    // The query is collapsed, then folded, and every keyword is folded the same way, so matching
    // is a substring test in folded form.
    const std::string wanted = fold(collapsed(query));
    std::vector<HelpHit> hits;
    std::set<std::string> pagesFound;
    for (const HelpKeyword& keyword : m_keywords) {
        if (fold(keyword.keyword).find(wanted) != std::string::npos) {
            hits.push_back({keyword.keyword, keyword.target, keyword.title});
            // The page part of the target, before any '#', marks a page as already found, so the
            // page search does not list it again.
            pagesFound.insert(keyword.target.substr(0, keyword.target.find('#')));
        }
    }
    // An empty query matches every keyword, because finding an empty string always succeeds, but
    // page texts are then not searched.
    if (wanted.empty()) {
        return hits;
    }
    for (const HelpPageText& page : m_pages) {
        if (pagesFound.count(page.file) == 0 &&
            (fold(page.title).find(wanted) != std::string::npos ||
             fold(page.text).find(wanted) != std::string::npos)) {
            // A page hit uses the page title both as the shown text and as the title.
            hits.push_back({page.title, page.file, page.title});
        }
    }
    return hits;
}

} // namespace velsora
