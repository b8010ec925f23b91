/*
 * Tests the field splitter and the numbered text catalogues built on it: quoting, blank lines,
 * padding and line ends, label stripping, count checks with their error codes, and loading from
 * files.
 */
#include "core/catalogue_reader.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/app_folder.h"
#include "support/temp_folder.h"

namespace velsora {
namespace {

using Fields = std::vector<std::string>;

// Each case fixes one rule. Leading spaces and tabs are trimmed but trailing ones are kept. A
// quoted field keeps its commas and line breaks. Text after a closing quote is dropped. An
// unclosed quote runs to the end. A blank line gives one empty field. A quote inside an unquoted
// field is kept.
TEST(SequentialFields, SplitsAtCommasAndLineEnds) {
    const struct {
        const char* text;
        Fields fields;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a,b\r\nc\r\n", {"a", "b", "c"}},
        {"a,b\nc", {"a", "b", "c"}},
        {"a\rb", {"a", "b"}},
        // A comma before the line end leaves an empty last field on that line.
        {"0001,I,,\r\n0002", {"0001", "I", "", "", "0002"}},
        {"a,", {"a", ""}},
        {"  a,\t b", {"a", "b"}},
        {"a ,b", {"a ", "b"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"  \"x,y\"  ,z", {"x,y", "z"}},
        {"\"x\"tail,z", {"x", "z"}},
        {"\"line\r\nbreak\"", {"line\r\nbreak"}},
        {"\"unclosed,to end", {"unclosed,to end"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"ab\"c", {"ab\"c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitSequentialFields(c.text), c.fields) << c.text;
    }
}

TEST(TextCatalogue, DropsTheLabelAndKeepsQuotedCommas) {
    // The first line holds the count, and each record loses its four-character label. Numbers
    // outside 1 to count, here 0 and 4, give an empty text.
    auto catalogue = TextCatalogue::parse("3\r\n0001abc\r\n0002\r\n\"0003x,y\"\r\n");
    ASSERT_TRUE(catalogue.ok()) << catalogue.error().message;
    ASSERT_EQ(catalogue->count(), 3);
    EXPECT_EQ(catalogue->text(1), "abc");
    EXPECT_EQ(catalogue->text(2), "");
    EXPECT_EQ(catalogue->text(3), "x,y");
    EXPECT_EQ(catalogue->text(0), "");
    EXPECT_EQ(catalogue->text(4), "");
}

TEST(TextCatalogue, CountsCharactersNotBytes) {
    // The label is counted in characters, so four full-width digits are stripped whole rather than
    // as four bytes.
    auto catalogue = TextCatalogue::parse("2\n\"０００１和声\"\n0002ﾒｯｾｰｼﾞ\n");
    ASSERT_TRUE(catalogue.ok());
    EXPECT_EQ(catalogue->text(1), "和声");
    EXPECT_EQ(catalogue->text(2), "ﾒｯｾｰｼﾞ");
}

TEST(TextCatalogue, RejectsBadCountsAndShortFiles) {
    // An empty text, a count that is not a number, a negative count, and a count of 3 with only
    // two records.
    const char* bad[] = {"", "abc\n0001x", "-1\n", "3\n0001a\n0002b\n"};
    for (const char* text : bad) {
        auto catalogue = TextCatalogue::parse(text);
        EXPECT_FALSE(catalogue.ok()) << text;
    }
    EXPECT_EQ(TextCatalogue::parse("3\n0001a\n0002b\n").error().code, 62);
    // A count of 0 is valid and gives an empty catalogue.
    auto empty = TextCatalogue::parse("0\r\n");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty->count(), 0);
}

TEST(TextCatalogue, LoadsCp932FilesAndReportsAMissingOne) {
    const testing::TempFolder folder;
    const auto path = folder.file("Hint.mgt");
    {
        std::ofstream out(path, std::ios::binary);
        // "和声" in cp932.
        out << "1\r\n\"0001\x98\x61\x90\xBA\"\r\n";
    }
    auto catalogue = TextCatalogue::load(path);
    ASSERT_TRUE(catalogue.ok()) << catalogue.error().message;
    EXPECT_EQ(catalogue->text(1), "和声");

    // A missing file is an error with code 53, not an empty catalogue.
    auto missing = TextCatalogue::load(folder.file("absent.mgt"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, 53);
}

// Relies on the installed catalogue files in the application folder.
TEST(TextCatalogue, InstalledCataloguesLoad) {
    for (const char* name : {"Message1.mgt", "Hint.mgt"}) {
        auto catalogue = TextCatalogue::load(appFolder() + name);
        ASSERT_TRUE(catalogue.ok()) << catalogue.error().message;
        EXPECT_GT(catalogue->count(), 0) << name;
    }
}

} // namespace
} // namespace velsora
