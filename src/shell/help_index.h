#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace velsora {

// One line of the help's contents tree: its depth (0 at the top), the page and the title.
struct HelpContentsEntry {
    int depth = 0;
    std::string target;
    std::string title;

    bool operator==(const HelpContentsEntry&) const = default;
};

// One keyword of the help: the word, where it leads (a page, with "#anchor" for a heading) and
// the title of that page.
struct HelpKeyword {
    std::string keyword;
    std::string target;
    std::string title;

    bool operator==(const HelpKeyword&) const = default;
};

// The searchable text of one page.
struct HelpPageText {
    std::string file;
    std::string title;
    std::string text;

    bool operator==(const HelpPageText&) const = default;
};

// One help page source as the index builder reads it.
struct HelpPageSource {
    std::string file;
    std::string html;
};

// What a keyword search found: keywords first, then pages whose text holds the word.
struct HelpHit {
    std::string label;
    std::string target;
    std::string title;

    bool operator==(const HelpHit&) const = default;
};

// Turns a text into the form in which words are compared; the desktop passes one that also
// unifies character widths and cases beyond ASCII.
using HelpTextFold = std::function<std::string(std::string_view)>;
std::string foldAsciiCase(std::string_view text);

// The index of the help pages, built when the program is built and read by the help window: the
// contents tree (from the nested lists of the contents page), the keywords (each page's
// "keywords" meta list and its headings) and the plain text of every page.
class HelpIndex {
public:
    static HelpIndex build(std::string_view contentsHtml, const std::vector<HelpPageSource>& pages);

    std::string encode() const;
    static Result<HelpIndex> decode(std::string_view text);
    // Accepts only a regular file of a sensible size.
    static Result<HelpIndex> load(const std::string& path);

    // Every keyword holding the query, sorted, then every page whose title or text holds it and
    // that no keyword hit already leads to. An empty query lists all keywords.
    std::vector<HelpHit> search(std::string_view query,
                                const HelpTextFold& fold = foldAsciiCase) const;

    const std::vector<HelpContentsEntry>& contents() const { return m_contents; }
    const std::vector<HelpKeyword>& keywords() const { return m_keywords; }
    const std::vector<HelpPageText>& pages() const { return m_pages; }

private:
    std::vector<HelpContentsEntry> m_contents;
    std::vector<HelpKeyword> m_keywords;
    std::vector<HelpPageText> m_pages;
};

// The help folder of the application folder, ending in '/'; empty when it is missing, which the
// help commands report as a program without help.
std::string helpFolderIn(const std::string& appFolder);

// The contents page of the help folder.
inline constexpr const char* kHelpContentsPage = "index.html";
// The index file written next to the pages.
inline constexpr const char* kHelpIndexFile = "help.idx";

} // namespace velsora
