/*
 * Tests the chord catalogue: records parsed as a fixed number of fields, lookups by key, number
 * and position, rejected files, four-digit keys, and the member roles of pitch classes by chord
 * group. The last tests load the installed catalogue once and check its major and minor twins.
 */
#include "core/chord_catalogue.h"

#include <set>

#include <gtest/gtest.h>

#include "core/app_folder.h"

namespace velsora {
namespace {

// Each record has 14 fields, and empty fields count. The first record's trailing ",," therefore
// supplies its last two fields.
TEST(ChordCatalogue, EmptyFieldsAreRealFields) {
    auto catalogue = ChordCatalogue::parse("2\r\n"
                                           "0001,I,I,0,,0,0,0,4,7,,C,,\r\n"
                                           "0013,V7,V,0,7,7,7,7,11,2,5,G,7,\r\n");
    ASSERT_TRUE(catalogue.ok()) << catalogue.error().message;
    EXPECT_EQ(catalogue->count(), 2);
    EXPECT_EQ(catalogue->definitionCount(), 2);
    const Chord expected{"0001", "I", "I", "0", "", "0", "0", "0", "4", "7", "", "C", "", ""};
    ASSERT_NE(catalogue->at(1), nullptr);
    EXPECT_EQ(*catalogue->at(1), expected);
    // The eleventh field of 0013 is "5" and the thirteenth is "7".
    EXPECT_EQ(catalogue->find("0013")->note4, "5");
    EXPECT_EQ(catalogue->find("0013")->chordNameExtra, "7");
}

TEST(ChordCatalogue, LookupsByKeyNumberAndPosition) {
    auto catalogue = ChordCatalogue::parse("2\n0001,I,I,0,,0,0,0,4,7,,C,,\n"
                                           "1001,I,I,0,,0,0,0,3,7,,C,m,\n");
    ASSERT_TRUE(catalogue.ok());
    // A number is padded to a four-digit key, so find(1) finds "0001" and find(1001) finds "1001".
    // A string key is used as given, so find("1") finds nothing. at() counts from 1, so 0 and 3
    // are out of range.
    EXPECT_EQ(catalogue->find(1), catalogue->at(1));
    EXPECT_EQ(catalogue->find(1001), catalogue->at(2));
    EXPECT_EQ(catalogue->find("1"), nullptr);
    EXPECT_EQ(catalogue->find(2), nullptr);
    EXPECT_EQ(catalogue->at(0), nullptr);
    EXPECT_EQ(catalogue->at(3), nullptr);
    EXPECT_TRUE(catalogue->isBeing("1001"));
    EXPECT_FALSE(catalogue->isBeing("1002"));
    EXPECT_FALSE(catalogue->isBeing(""));
}

TEST(ChordCatalogue, DuplicateKeyIsAnError) {
    auto catalogue = ChordCatalogue::parse("2\n0001,I,I,0,,0,0,0,4,7,,C,,\n"
                                           "0001,II,II,0,,2,2,2,5,9,,D,m,\n");
    ASSERT_FALSE(catalogue.ok());
    // The rejection names the duplicate key in its message as well as giving code 457.
    EXPECT_EQ(catalogue.error().code, 457);
    EXPECT_NE(catalogue.error().message.find("duplicate chord key \"0001\""), std::string::npos)
        << catalogue.error().message;
}

TEST(ChordCatalogue, ShortOrMalformedFilesAreErrors) {
    // An empty text, a count that is not a number, a count of 2 with one record, a record short by
    // one field, and a count far beyond the data. In the last case the surplus field moves every
    // later field of the stream one place.
    const char* bad[] = {
        "",
        "x\n0001,I,I,0,,0,0,0,4,7,,C,,\n",
        "2\n0001,I,I,0,,0,0,0,4,7,,C,,\n",
        // The second record lacks its last field.
        "2\n0001,I,I,0,,0,0,0,4,7,,C,,\n0002,II,II,0,,2,2,2,5,9,,D,m\n",
        "40000\n",
        // The first record has a surplus field, which shifts the second record.
        "2\n0001,I,I,0,,0,0,0,4,7,,C,,,\n0002,II,II,0,,2,2,2,5,9,,D,m\n",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(ChordCatalogue::parse(text).ok()) << text;
    }
    // A missing file gives code 53, as the text catalogue does.
    EXPECT_EQ(ChordCatalogue::load("/nonexistent/Chord2.crd").error().code, 53);
}

TEST(ChordKey, FormatsToFourDigits) {
    // Numbers below 1000 get leading zeros; longer numbers are kept whole, not cut.
    EXPECT_EQ(chordKey(13), "0013");
    EXPECT_EQ(chordKey(1013), "1013");
    EXPECT_EQ(chordKey(0), "0000");
    EXPECT_EQ(chordKey(12345), "12345");
}

TEST(ChordMemberRole, RolesOfEveryFamily) {
    const struct {
        const char* group;
        // Worked from the rows: in group I, pitch classes 3 and 4 both give 3, while 1 gives 0.
        // Values outside 0 to 11 give 0 for every known group.
        int roles[12]; // role of pitch classes 0..11
    } table[] = {
        {"I", {1, 0, 0, 3, 3, 0, 5, 5, 0, 0, 0, 0}},  {"II", {7, 0, 1, 9, 9, 3, 0, 0, 5, 5, 0, 0}},
        {"IV", {5, 0, 0, 7, 7, 1, 0, 0, 3, 3, 0, 0}}, {"V", {0, 0, 5, 0, 0, 7, 0, 1, 9, 9, 0, 3}},
        {"VI", {3, 0, 0, 5, 5, 0, 0, 0, 1, 1, 0, 0}},
    };
    for (const auto& row : table) {
        for (int pc = 0; pc < 12; ++pc) {
            EXPECT_EQ(chordMemberRole(pc, row.group), row.roles[pc]) << row.group << " " << pc;
        }
        EXPECT_EQ(chordMemberRole(-1, row.group), 0);
        EXPECT_EQ(chordMemberRole(12, row.group), 0);
    }
    // An unknown group gives no value at all, unlike an unknown pitch class; "i" shows that the
    // group names are case-sensitive.
    EXPECT_EQ(chordMemberRole(0, "III"), std::nullopt);
    EXPECT_EQ(chordMemberRole(0, ""), std::nullopt);
    EXPECT_EQ(chordMemberRole(0, "i"), std::nullopt);
}

// The installed catalogue is loaded once for the suite and shared by its tests; it is deleted when
// the suite ends.
class InstalledChordCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = ChordCatalogue::load(appFolder() + "Chord2.crd");
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        s_catalogue = new ChordCatalogue(std::move(loaded).value());
    }
    static void TearDownTestSuite() {
        delete s_catalogue;
        s_catalogue = nullptr;
    }
    static const ChordCatalogue& catalogue() { return *s_catalogue; }

private:
    static inline ChordCatalogue* s_catalogue = nullptr;
};

TEST_F(InstalledChordCatalogue, HoldsBothModesWithTwinKeys) {
    // 178 equals the 89 keys from 0001 to 0089 plus their twins from 1001 to 1089, which the loop
    // below checks.
    ASSERT_EQ(catalogue().count(), 178);
    EXPECT_EQ(catalogue().definitionCount(), 178);
    EXPECT_TRUE(catalogue().isBeing("0013"));
    // 0090 is past the last key, and a key without padding is never found.
    EXPECT_FALSE(catalogue().isBeing("0090"));
    EXPECT_FALSE(catalogue().isBeing("13"));
    EXPECT_EQ(catalogue().find("0013")->caption, "V7");
    // A minor twin, key + 1000, keeps the caption, group and inversion of its major key.
    EXPECT_EQ(catalogue().find("1013")->caption, catalogue().find("0013")->caption);
    const std::set<std::string> groups{"I", "II", "IV", "V", "VI"};
    for (int n = 1; n <= 89; ++n) {
        const Chord* major = catalogue().find(n);
        const Chord* minor = catalogue().find(n + 1000);
        ASSERT_NE(major, nullptr) << n;
        ASSERT_NE(minor, nullptr) << n;
        EXPECT_TRUE(groups.contains(major->group)) << major->index;
        EXPECT_EQ(major->group, minor->group) << major->index;
        EXPECT_EQ(major->invert, minor->invert) << major->index;
    }
}

TEST_F(InstalledChordCatalogue, MemberRolesOfCatalogueChords) {
    // 0004 is V, 0001 is I.
    EXPECT_EQ(chordMemberRole(9, catalogue(), 4), 9);
    // The number is looked up and its chord's group decides the role, as in the table above: in
    // group V pitch classes 8 and 9 give 9 and 10 gives 0. 1013 shares group V with 0013, so pitch
    // class 11 gives 3.
    EXPECT_EQ(chordMemberRole(8, catalogue(), 4), 9);
    EXPECT_EQ(chordMemberRole(10, catalogue(), 4), 0);
    EXPECT_EQ(chordMemberRole(6, catalogue(), 1), 5);
    EXPECT_EQ(chordMemberRole(11, catalogue(), 1013), 3);
    // A number with no chord gives no value.
    EXPECT_EQ(chordMemberRole(0, catalogue(), 90), std::nullopt);
}

} // namespace
} // namespace velsora
