/*
 * Checks the rule that judges one chord succession, the numbering of its messages, and the reading
 * of half-cadence lists. Each parameterised case builds a table from chord captions, takes the
 * step at chord d and compares the single code checkProgression returns. Where several rules could
 * fit, the expected code shows which one is reported.
 */
#include "correction/progression_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules_test_support.h"

namespace velsora {
namespace {

using testing::codeOf;
using testing::shippedCatalogue;

// One succession case: the captions in order, the chord judged, whether the exercise is practice,
// the half-cadence positions, and the expected code.
struct ProgressionCase {
    std::vector<std::string> captions;
    int chord; // d, checked against chord d - 1
    bool practice;
    // Chord positions at which a half cadence is required; position d constrains chord d itself.
    std::vector<int> halfCadences;
    int expected;
};

// Names the case by its succession in test listings.
void PrintTo(const ProgressionCase& c, std::ostream* os) {
    for (const auto& caption : c.captions) {
        *os << caption << ' ';
    }
    *os << "at " << c.chord << (c.practice ? " practice" : "");
}

// Every chord gets the same pitches {48, 55, 60, 64} and zero note indices, so only the captions
// differ; chords go into boxes 1, 2, 3 in order.
ChordTable tableOf(const std::vector<std::string>& captions) {
    ChordTable table;
    int r = 1;
    for (const auto& caption : captions) {
        table.addChord(codeOf(caption), {48, 55, 60, 64}, r, {0, 0, 0, 0});
        ++r;
    }
    return table;
}

class ProgressionRules : public ::testing::TestWithParam<ProgressionCase> {};

// Only the returned code is compared; a rule that also applies but is outranked is not seen here.
TEST_P(ProgressionRules, GivesTheLastCodeThatApplies) {
    const ProgressionCase& c = GetParam();
    const ChordTable table = tableOf(c.captions);
    const ChordStep step = chordStep(table, c.chord, shippedCatalogue());
    EXPECT_EQ(checkProgression(step, c.practice, c.halfCadences), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Successions, ProgressionRules,
    ::testing::Values(
        // The first chord.
        ProgressionCase{{"If", "I"}, 1, false, {}, MustBeginWithTonic},
        ProgressionCase{{"If", "I"}, 1, true, {}, ProgressionAllowed},
        ProgressionCase{{"I", "I"}, 1, false, {}, ProgressionAllowed},
        // After I.
        ProgressionCase{{"I", "I", "I"}, 2, false, {}, TonicRepeatedInSameInversion},
        ProgressionCase{{"I", "If", "I"}, 2, false, {}, ProgressionAllowed},
        ProgressionCase{{"Is", "IV", "I"}, 2, false, {}, CadentialSixFourNotToDominant},
        ProgressionCase{{"Is", "V7", "I"}, 2, false, {}, ProgressionAllowed},
        ProgressionCase{{"Is", "V", "I"}, 2, false, {}, ProgressionAllowed},
        ProgressionCase{{"Is", "Vs", "I"}, 2, false, {}, CadentialSixFourNotToDominant},
        ProgressionCase{{"Is", "Is", "I"}, 2, false, {}, CadentialSixFourNotToDominant},
        // After II.
        ProgressionCase{{"II", "I", "I"}, 2, false, {}, SupertonicNotToDominant},
        ProgressionCase{{"II", "Is", "I"}, 2, false, {}, ProgressionAllowed},
        ProgressionCase{{"II", "If", "I"}, 2, false, {}, SupertonicNotToDominant},
        ProgressionCase{{"II7", "Vf", "I"}, 2, false, {}, SupertonicSeventhToDominantSixth},
        ProgressionCase{{"II7t", "Vf", "I"}, 2, false, {}, ProgressionAllowed},
        ProgressionCase{{"II", "Vf", "I"}, 2, false, {}, ProgressionAllowed},
        ProgressionCase{{"II7f", "V7f", "I"}, 2, false, {}, SupertonicSeventhToDominantSixth},
        // After IV.
        ProgressionCase{{"IV", "VI", "I"}, 2, false, {}, SubdominantToSubmediant},
        ProgressionCase{{"IVs", "V", "I"}, 2, false, {}, SubdominantSixFourNotToTonic},
        ProgressionCase{{"IVs", "I", "I"}, 2, false, {}, ProgressionAllowed},
        ProgressionCase{{"IVs", "VI", "I"}, 2, false, {}, SubdominantSixFourNotToTonic},
        // After V.
        ProgressionCase{{"V", "IV", "I"}, 2, false, {}, DominantNotToTonicOrSubmediant},
        ProgressionCase{{"Vf", "If", "I"}, 2, false, {}, DominantSixthToTonicSixth},
        ProgressionCase{{"V", "If", "I"}, 2, false, {}, ProgressionAllowed},
        ProgressionCase{{"V", "Is", "I"}, 2, false, {}, DominantToTonicSixFour},
        ProgressionCase{{"V9", "VI", "I"}, 2, false, {}, DominantNinthToSubmediant},
        ProgressionCase{{"I", "V9", "I"}, 3, false, {}, DominantNinthBeforeLastChord},
        ProgressionCase{{"I", "V9", "I"}, 3, true, {}, ProgressionAllowed},
        ProgressionCase{{"I", "V9", "VI"}, 3, false, {}, MustEndWithTonic},
        ProgressionCase{{"V9", "I", "I"}, 2, false, {}, ProgressionAllowed},
        // After VI.
        ProgressionCase{{"VI", "I", "I"}, 2, false, {}, SubmediantToTonicOutsideSixFour},
        ProgressionCase{{"VI", "If", "I"}, 2, false, {}, SubmediantToTonicOutsideSixFour},
        ProgressionCase{{"VI", "Is", "I"}, 2, false, {}, ProgressionAllowed},
        // Rules for every chord.
        ProgressionCase{{"II", "IIf", "I"}, 2, false, {}, SameFamilyRepeated},
        ProgressionCase{{"V", "V7", "I"}, 2, false, {}, SameFamilyRepeated},
        ProgressionCase{{"I", "V"}, 2, false, {}, MustEndWithTonic},
        ProgressionCase{{"I", "V"}, 2, true, {}, ProgressionAllowed},
        ProgressionCase{{"I", "IV", "IV"}, 3, false, {}, MustEndWithTonic},
        ProgressionCase{{"I", "IV", "V7", "I"}, 3, false, {3}, HalfCadenceNeedsIfVOrVI},
        ProgressionCase{{"I", "IV", "V", "I"}, 3, false, {3}, ProgressionAllowed},
        ProgressionCase{{"I", "V", "VI", "I"}, 3, false, {1, 3}, ProgressionAllowed},
        ProgressionCase{{"I", "V", "$VI", "I"}, 3, false, {3}, HalfCadenceNeedsIfVOrVI},
        ProgressionCase{{"I", "IV", "V7"}, 3, false, {3}, HalfCadenceNeedsIfVOrVI},
        ProgressionCase{{"I", "I"}, 1, false, {1}, HalfCadenceNeedsIfVOrVI},
        ProgressionCase{{"If", "I"}, 1, false, {1}, MustBeginWithTonic}));

// Each code maps to 63 plus the code: 1 gives 64 and 15 gives 78. Code 16 takes two messages, 79
// and 80, and code 0 takes none.
TEST(ProgressionMessages, AreSixtyThreePlusTheCodeAndTwoLinesForAHalfCadence) {
    EXPECT_EQ(progressionMessageNumbers(1), std::vector<int>{64});
    EXPECT_EQ(progressionMessageNumbers(15), std::vector<int>{78});
    EXPECT_EQ(progressionMessageNumbers(16), (std::vector<int>{79, 80}));
    EXPECT_TRUE(progressionMessageNumbers(0).empty());
}

TEST(HalfCadencePositions, ReadGroupsOfFourCountedByRoundingToEven) {
    struct Case {
        std::string list;
        std::vector<int> expected;
    };
    // Group count is the length over four rounded half to even: "12" is 0.5 and gives no groups,
    // "000400" is 1.5 and gives two, "0004001200" is 2.5 and also gives two. "00040" is 1.25,
    // giving one group. A short last group is read as far as it goes ("001" is 1, "00" is 0), and
    // "xx12" reads as 0.
    const std::vector<Case> cases = {
        {"", {}},
        {"00040012", {4, 12}},
        {"12", {}},              // half a group rounds to zero groups
        {"000400", {4, 0}},      // one and a half groups round to two
        {"0004001200", {4, 12}}, // two and a half groups round to two
        {"0004001", {4, 1}},     // a group of three characters
        {"00040", {4}},
        {"0004xx12", {4, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(halfCadencePositions(c.list), c.expected) << c.list;
    }
}

} // namespace
} // namespace velsora
