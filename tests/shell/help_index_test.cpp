/*
 * Checks HelpIndex on inline HTML. build takes the contents page and a list of (file, HTML) pages
 * and yields the contents tree, a keyword list and plain page text. search queries those results,
 * encode and decode round-trip them as text, and load reads the encoded form from a file.
 * sampleIndex feeds the contents page in as a page of its own next to the rules page, and most
 * tests share it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/help_index.h"
#include "support/temp_folder.h"

namespace velsora {
namespace {

// The nested list gives depths 0 and 1. The bold tag inside a link tests that inline tags leave
// the title, and the link outside any list must not enter the tree.
constexpr const char* kContents = R"(<html><head><title>目次</title></head><body>
<h1>目次</h1>
<ul>
  <li><a href="score.html">楽譜ウィンドウ</a>
    <ul><li><a href="keys.html#entry">キーボードで<b>入力</b></a></li></ul>
  </li>
  <li><a href="rules.html">和声の規則</a></li>
</ul>
<p><a href="outside.html">リストの外</a></p>
</body></html>)";

// The keywords meta separates words with both an ASCII comma and a Japanese comma; the h2's id
// makes an anchored target. The entities and <br> exercise the text extraction.
constexpr const char* kRules = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>和声の規則</title>
<meta name="keywords" content="禁則, 連続5度、Parallel Fifths">
<style>p { color: red; }</style></head>
<body><h1>和声の規則</h1>
<h2 id="parallel">連続8度と連続5度</h2>
<p>2つの声部が&amp;完全5度&#x3067;並行する。<br>バスとソプラノ&nbsp;の外声。</p>
</body></html>)";

HelpIndex sampleIndex() {
    return HelpIndex::build(kContents, {{"index.html", kContents}, {"rules.html", kRules}});
}

// Depth is the list nesting level, and the href keeps its fragment; "<b>入力</b>" is reduced to its
// text.
TEST(HelpIndex, ContentsTreeFollowsTheNestedLists) {
    const HelpIndex index = sampleIndex();
    const std::vector<HelpContentsEntry> expected = {
        {0, "score.html", "楽譜ウィンドウ"},
        {1, "keys.html#entry", "キーボードで入力"},
        {0, "rules.html", "和声の規則"},
    };
    EXPECT_EQ(index.contents(), expected);
}

// The rules page gives its meta words, one entry for its title, and the identified h2 with target
// "rules.html#parallel". The expected list is in byte order, so ASCII comes before the Japanese
// words.
TEST(HelpIndex, KeywordsComeFromTheMetaListAndTheHeadings) {
    const HelpIndex index = sampleIndex();
    std::vector<std::string> words;
    for (const HelpKeyword& keyword : index.keywords()) {
        if (keyword.title == "和声の規則") {
            words.push_back(keyword.keyword + " > " + keyword.target);
        }
    }
    EXPECT_EQ(words,
              (std::vector<std::string>{"Parallel Fifths > rules.html", "和声の規則 > rules.html",
                                        "禁則 > rules.html", "連続5度 > rules.html",
                                        "連続8度と連続5度 > rules.html#parallel"}));
}

TEST(HelpIndex, PageTextDropsTagsStylesAndReferences) {
    const HelpIndex index = sampleIndex();
    ASSERT_EQ(index.pages().size(), 2u);
    // Pages keep the order they were given in, so index 1 is the rules page.
    const HelpPageText& rules = index.pages()[1];
    EXPECT_EQ(rules.title, "和声の規則");
    // The style block and all tags are gone, "&amp;" and "&#x3067;" are decoded, and "<br>" and
    // "&nbsp;" each become one space.
    EXPECT_EQ(
        rules.text,
        "和声の規則 連続8度と連続5度 2つの声部が&完全5度で並行する。 バスとソプラノ の外声。");
}

// Keyword matches come first, then pages whose text contains the word; a page already hit by a
// keyword is not listed again, as the first case shows. "楽譜" appears only in the contents page's
// own text, so the hit is index.html.
TEST(HelpIndex, SearchFindsKeywordsThenPagesByWord) {
    const HelpIndex index = sampleIndex();
    struct Case {
        const char* query;
        std::vector<std::string> targets;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"連続5度", {"rules.html", "rules.html#parallel"}},
             {"parallel", {"rules.html"}}, // any case
             {"外声", {"rules.html"}},     // only in the text
             {"楽譜", {"index.html"}},     // the contents page's own text
             {"対位法", {}},
         }) {
        std::vector<std::string> targets;
        for (const HelpHit& hit : index.search(c.query)) {
            targets.push_back(hit.target);
        }
        EXPECT_EQ(targets, c.targets) << c.query;
    }
    EXPECT_EQ(index.search("").size(), index.keywords().size()) << "an empty field lists all";
}

TEST(HelpIndex, EncodedIndexReadsBackTheSame) {
    const HelpIndex index = sampleIndex();
    auto decoded = HelpIndex::decode(index.encode());
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded->contents(), index.contents());
    EXPECT_EQ(decoded->keywords(), index.keywords());
    EXPECT_EQ(decoded->pages(), index.pages());
}

// Refused in turn: empty input, the wrong first line, a C record with three fields, depths of -1
// and 99, and an unknown record letter.
TEST(HelpIndex, DamagedIndexIsRefused) {
    for (const char* text : {
             "",
             "some other file\n",
             "velsora-help-index 1\nC\t0\tx.html\n",
             "velsora-help-index 1\nC\t-1\tx.html\tX\n",
             "velsora-help-index 1\nC\t99\tx.html\tX\n",
             "velsora-help-index 1\nZ\ta\tb\tc\n",
         }) {
        EXPECT_FALSE(HelpIndex::decode(text).ok()) << text;
    }
}

// A missing path and a folder are both refused; a regular file holding the encoded sample loads.
TEST(HelpIndex, OnlyARegularFileIsLoaded) {
    testing::TempFolder folder;
    EXPECT_FALSE(HelpIndex::load(folder.file("missing.idx")).ok());
    std::filesystem::create_directory(folder.file("dir.idx"));
    EXPECT_FALSE(HelpIndex::load(folder.file("dir.idx")).ok());
    std::ofstream(folder.file("good.idx")) << sampleIndex().encode();
    EXPECT_TRUE(HelpIndex::load(folder.file("good.idx")).ok());
}

TEST(HelpIndex, UnclosedTagsDoNotHang) {
    // The unclosed link's text runs to the end of the input, and the unclosed h2 still leaves one
    // page.
    const HelpIndex index = HelpIndex::build("<ul><li><a href=\"a.html\">A", {{"a.html", "<h2>B"}});
    EXPECT_EQ(index.contents(), (std::vector<HelpContentsEntry>{{0, "a.html", "A"}}));
    EXPECT_EQ(index.pages().size(), 1u);
}

} // namespace
} // namespace velsora
