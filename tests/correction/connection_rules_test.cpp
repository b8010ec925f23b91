/*
 * Tests the voice-leading rules that judge one connection between two chords of a four-voice
 * table. Each table is built from rows of a caption and four pitch names, with voice 1 the first
 * pitch of a row and voice 4 the last. Most tests hand named cases to expectRule, which builds the
 * table and runs one rule on the step into its last chord. It then demands exactly the expected
 * entries in that rule's own list, a matching return value and no entry anywhere else. Rules that
 * need a key are wrapped in lambdas fixing C major or A minor, and count-only rules get their own
 * case structs and loops.
 */
#include "correction/connection_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules_test_support.h"

namespace velsora {
namespace {

using testing::ChordRow;
using testing::makeContext;
using testing::makeTable;
using testing::noteId;
using testing::stepOf;

using Rule = std::function<int(const ChordStep&, FaultLists&)>;

// A connection into the last chord of `chords`; `expected` are the entries of the rule's list.
struct RuleCase {
    // Label streamed after each failed expectation, so one broken case can be told apart from the
    // others in the same list.
    std::string name;
    // Rows in order; the rule runs on the step into the last row, and earlier rows matter only
    // where the rule looks further back, as the three-chord fifth cases show.
    std::vector<ChordRow> chords;
    // Empty when the connection must pass; expectRule also takes its size as the count the rule
    // must return.
    FaultList expected;
};

// Note indices of voices l and h in the last two chords of a table of `count` chords.
FaultEntry pairEntry(int count, int low, int high) {
    // Entries run previous-low, previous-high, current-low, current-high: pairEntry(2, 1, 3) is
    // {noteId(1, 1), noteId(1, 3), noteId(2, 1), noteId(2, 3)}, the bass and alto of chords 1 and
    // 2.
    return {noteId(count - 1, low), noteId(count - 1, high), noteId(count, low),
            noteId(count, high)};
}

// minor reaches makeTable only; any key the rule needs must be bound inside the rule itself, as
// the lambdas below do.
void expectRule(const std::vector<RuleCase>& cases, FaultKind kind, const Rule& rule,
                bool minor = false) {
    for (const auto& c : cases) {
        const ChordTable table = makeTable(c.chords, minor);
        FaultLists faults;
        // chordCount serves as the step index, so stepOf(table, n) names the connection into chord
        // n; with two rows that is step 2.
        const int count = rule(stepOf(table, table.chordCount()), faults);
        EXPECT_EQ(faults[kind], c.expected) << c.name;
        // A rule returns how many entries it appended, so a case with one expected entry must also
        // return 1.
        EXPECT_EQ(count, static_cast<int>(c.expected.size())) << c.name;
        // Every other fault kind must stay empty, which catches a rule writing into a neighbouring
        // list.
        for (int k = 0; k < kFaultKindCount; ++k) {
            if (static_cast<FaultKind>(k) != kind) {
                EXPECT_TRUE(faults.lists[static_cast<std::size_t>(k)].empty()) << c.name;
            }
        }
    }
}

// Both keys share the first field 0 and differ only in the minor flag; the minor cases also pass
// true to makeTable.
const ExerciseKey kCMajor{0, false};
const ExerciseKey kAMinor{0, true};

// Every flagged case has a unison at one end of the bass-tenor motion and a unison or octave at
// the other. A unison that one voice leaves, with the tenor moving C3 to D3 over a held bass C3,
// passes, and so does octave into octave.
TEST(ConsecutiveUnisons, UnisonsReachedFromOctavesOrRepeated) {
    expectRule(
        {
            {"unison moving to a unison",
             {{"I", {"C3", "C3", "G3", "E4"}}, {"II", {"D3", "D3", "A3", "F4"}}},
             {pairEntry(2, 1, 2)}},
            {"octave moving to a unison",
             {{"I", {"C3", "C4", "G4", "E5"}}, {"II", {"D3", "D3", "A4", "F5"}}},
             {pairEntry(2, 1, 2)}},
            {"unison moving to an octave",
             {{"I", {"C3", "C3", "G3", "E4"}}, {"II", {"D3", "D4", "A4", "F5"}}},
             {pairEntry(2, 1, 2)}},
            {"unison left by one voice",
             {{"I", {"C3", "C3", "G3", "E4"}}, {"II", {"C3", "D3", "A3", "F4"}}},
             {}},
            {"octave moving to an octave",
             {{"I", {"C3", "C4", "G4", "E5"}}, {"II", {"D3", "D4", "A4", "F5"}}},
             {}},
        },
        FaultKind::UnisonFaults, checkConsecutiveUnisons);
}

// The octave moving to a unison yields the same bass-tenor entry as in the unison test, so one
// connection can land in both lists, while unison into unison stays out. Octaves in contrary
// motion (C3-C4 into G2-G4) still count, but a held bass C3 under IV clears the pair.
TEST(ConsecutiveOctaves, OctavesMovingToOctavesOrUnisons) {
    expectRule(
        {
            {"bass and alto C to D",
             {{"I", {"C3", "G3", "C4", "E4"}}, {"II", {"D3", "A3", "D4", "F4"}}},
             {pairEntry(2, 1, 3)}},
            {"octave moving to a unison",
             {{"I", {"C3", "C4", "G4", "E5"}}, {"II", {"D3", "D3", "A4", "F5"}}},
             {pairEntry(2, 1, 2)}},
            {"octaves in contrary motion",
             {{"I", {"C3", "G3", "C4", "E4"}}, {"V", {"G2", "B3", "G4", "D5"}}},
             {pairEntry(2, 1, 3)}},
            {"unison moving to a unison is not an octave",
             {{"I", {"C3", "C3", "G3", "E4"}}, {"II", {"D3", "D3", "A3", "F4"}}},
             {}},
            {"octave with one voice held",
             {{"I", {"C3", "G3", "C4", "E4"}}, {"IV", {"C3", "A3", "F4", "C5"}}},
             {}},
        },
        FaultKind::ParallelOctaveFaults, checkConsecutiveOctaves);
}

// The tenor-alto tritone B3-F4 moving into the fifth C4-G4 is flagged, but the reverse is not. The
// twelfth C3-G4 into D3-A4 counts like a fifth. In the three-chord cases, bass-alto fifths from VI
// into II are excused only when V precedes VI; the same motion after I, or between bass and
// soprano, is flagged.
TEST(ConsecutiveFifths, FifthsAndTritonesMovingToFifths) {
    expectRule(
        {
            {"diminished fifth to perfect fifth in tenor and alto",
             {{"V7", {"G2", "B3", "F4", "D5"}}, {"I", {"C3", "C4", "G4", "E5"}}},
             {pairEntry(2, 2, 3)}},
            {"perfect fifth to diminished fifth",
             {{"I", {"C3", "C4", "G4", "E5"}}, {"V7", {"G2", "B3", "F4", "D5"}}},
             {}},
            {"twelfth to twelfth",
             {{"I", {"C3", "E3", "E4", "G4"}}, {"II", {"D3", "F3", "F4", "A4"}}},
             {pairEntry(2, 1, 4)}},
            {"fifth with one voice held",
             {{"I", {"C3", "G3", "E4", "C5"}}, {"V", {"G2", "G3", "D4", "B4"}}},
             {}},
            {"bass and alto from VI to II after V",
             {{"V", {"G2", "G3", "B3", "D4"}},
              {"VI", {"A2", "C4", "E4", "A4"}},
              {"II", {"D3", "D4", "A4", "F5"}}},
             {}},
            {"bass and alto from VI to II after I",
             {{"I", {"C3", "G3", "C4", "E4"}},
              {"VI", {"A2", "C4", "E4", "A4"}},
              {"II", {"D3", "D4", "A4", "F5"}}},
             {pairEntry(3, 1, 3)}},
            {"bass and soprano from VI to II after V",
             {{"V", {"G2", "G3", "B3", "D4"}},
              {"VI", {"A2", "C4", "A4", "E5"}},
              {"II", {"D3", "D4", "F4", "A5"}}},
             {pairEntry(3, 1, 4)}},
            // The exception names the caption "II", not the family.
            {"bass and alto from VI to IIf after V",
             {{"V", {"G2", "G3", "B3", "D4"}},
              {"VI", {"A2", "C4", "E4", "A4"}},
              {"IIf", {"F3", "D4", "C5", "F5"}}},
             {pairEntry(3, 1, 3)}},
        },
        FaultKind::ParallelFifthFaults, checkConsecutiveFifths);
}

// With the bass moving the same way, a soprano rising 9 or 3 semitones onto an octave with the
// bass is flagged, but one rising 2 is not. The case with a soprano D3 under a bass D4 shows the
// octave is found whichever voice lies above.
TEST(HiddenOctaves, SopranoLeapInSimilarMotionOntoAnOctave) {
    // Fixes C major so the three-argument rule fits the Rule signature that expectRule takes.
    auto rule = [](const ChordStep& step, FaultLists& faults) {
        return checkHiddenOctavesAndFifths(step, kCMajor, faults);
    };
    // One call fills both the hidden octave and the hidden fifth lists; since expectRule wants
    // every other list empty, none of these cases may also produce a hidden fifth entry.
    expectRule(
        {
            {"soprano up a sixth, bass up a step",
             {{"I", {"C3", "G3", "C4", "F4"}}, {"II", {"D3", "A3", "F4", "D5"}}},
             {pairEntry(2, 1, 4)}},
            {"soprano up three semitones",
             {{"I", {"C3", "G3", "C4", "B4"}}, {"II", {"D3", "A3", "F4", "D5"}}},
             {pairEntry(2, 1, 4)}},
            {"soprano up a step",
             {{"I", {"C3", "G3", "E4", "C5"}}, {"II", {"D3", "A3", "F4", "D5"}}},
             {}},
            {"contrary motion",
             {{"I", {"C3", "G3", "C4", "G5"}}, {"II", {"D3", "A3", "F4", "D5"}}},
             {}},
            {"bass held", {{"I", {"C3", "G3", "E4", "C4"}}, {"I", {"C3", "G3", "E4", "C5"}}}, {}},
            {"soprano landing an octave below the bass",
             {{"I", {"C4", "G3", "C4", "A2"}}, {"II", {"D4", "A3", "F4", "D3"}}},
             {pairEntry(2, 1, 4)}},
            // The soprano's step is smaller than the sum of both motions, yet the voices part.
            {"soprano falls while the bass leaps up an octave",
             {{"I", {"C3", "G3", "C4", "E5"}}, {"I", {"C4", "E4", "G4", "C5"}}},
             {}},
            {"soprano rises while the bass leaps down an octave",
             {{"I", {"C4", "G4", "C5", "G5"}}, {"I", {"C3", "G3", "E4", "C6"}}},
             {}},
        },
        FaultKind::HiddenOctaveFaults, rule);
}

// Bass C3 to G2 and soprano G4 to D4 both fall 5 semitones and end 19 apart, which is flagged, so
// compound fifths count. The V9s and V9so cases carry identical notes, and only the V9so caption
// yields an entry, so the caption rather than the pitches changes the outcome.
TEST(HiddenFifths, SopranoLeapInSimilarMotionOntoAFifth) {
    // Same binding as in HiddenOctaves; here none of the cases may produce a hidden octave entry.
    auto rule = [](const ChordStep& step, FaultLists& faults) {
        return checkHiddenOctavesAndFifths(step, kCMajor, faults);
    };
    expectRule(
        {
            {"both fall onto a twelfth",
             {{"I", {"C3", "G3", "C4", "G4"}}, {"V", {"G2", "G3", "B3", "D4"}}},
             {pairEntry(2, 1, 4)}},
            {"ninth of V9s on top",
             {{"I", {"C3", "G3", "C4", "E4"}}, {"V9s", {"D3", "B3", "F4", "A4"}}},
             {}},
            {"the same notes written V9so",
             {{"I", {"C3", "G3", "C4", "E4"}}, {"V9so", {"D3", "B3", "F4", "A4"}}},
             {pairEntry(2, 1, 4)}},
            // -5 keeps its sign as a remainder, so a fourth below the bass is no fifth.
            {"soprano landing a fourth below the bass",
             {{"I", {"C4", "G3", "C4", "E3"}}, {"II", {"D4", "A3", "F4", "A3"}}},
             {}},
            {"soprano falls a fourth while the bass leaps up a ninth",
             {{"I", {"C3", "G3", "C4", "D5"}}, {"II", {"D4", "F4", "F4", "A4"}}},
             {}},
        },
        FaultKind::HiddenFifthFaults, rule);
}

// Bass and tenor reaching C3 by rising 5 and 1 semitones pass, but 5 and 3, or 7 and 1, are
// flagged. Alto and soprano falling 2 and 4 semitones onto G4 are flagged too. Contrary motion or
// a held voice clears the pair.
TEST(HiddenUnisons, UnisonsApproachedInSimilarMotion) {
    expectRule(
        {
            {"bass up a fourth, tenor up a semitone",
             {{"V", {"G2", "B2", "G3", "D4"}}, {"I", {"C3", "C3", "G3", "E4"}}},
             {}},
            {"bass up a fourth, tenor up three semitones",
             {{"V", {"G2", "A2", "G3", "D4"}}, {"I", {"C3", "C3", "G3", "E4"}}},
             {pairEntry(2, 1, 2)}},
            {"bass up a fifth, tenor up a semitone",
             {{"IV", {"F2", "B2", "G3", "D4"}}, {"I", {"C3", "C3", "G3", "E4"}}},
             {pairEntry(2, 1, 2)}},
            {"alto and soprano falling onto G4",
             {{"II", {"D3", "F3", "A4", "B4"}}, {"V", {"G2", "D3", "G4", "G4"}}},
             {pairEntry(2, 3, 4)}},
            {"contrary motion onto G4",
             {{"II", {"D3", "F3", "F4", "A4"}}, {"V", {"G2", "D3", "G4", "G4"}}},
             {}},
            {"one voice held",
             {{"II", {"D3", "F3", "G4", "A4"}}, {"V", {"G2", "D3", "G4", "G4"}}},
             {}},
        },
        FaultKind::HiddenUnisonFaults, checkHiddenUnisons);
}

// Each entry names a single note of the second chord. A falling leading tone (alto B3 to A3, bass
// B2 to A2), a held seventh or a held ninth is flagged, while a rising leading tone or a ninth
// falling a step is not. The V7so seventh may stay in the alto but not in the soprano. Of a
// doubled seventh, F3 rising with F4 falling passes, but both falling give one entry, on the
// tenor.
TEST(Resolutions, LeadingToneSeventhAndNinth) {
    auto rule = [](const ChordStep& step, FaultLists& faults) {
        return checkResolutions(step, kCMajor, faults);
    };
    expectRule(
        {
            {"leading tone falls in the alto from V to VI",
             {{"V", {"G2", "D3", "B3", "G4"}}, {"VI", {"A2", "E3", "A3", "C5"}}},
             {{noteId(2, 3)}}},
            {"leading tone rises",
             {{"V", {"G2", "D3", "B3", "G4"}}, {"VI", {"A2", "E3", "C4", "C5"}}},
             {}},
            {"leading tone in the bass falls",
             {{"Vf", {"B2", "G3", "D4", "G4"}}, {"VI", {"A2", "A3", "C4", "E4"}}},
             {{noteId(2, 1)}}},
            {"seventh of V7 held",
             {{"V7", {"G2", "F3", "B3", "D4"}}, {"I", {"C3", "F3", "C4", "C4"}}},
             {{noteId(2, 2)}}},
            {"seventh of V7so held in the alto",
             {{"V7so", {"D3", "B3", "F4", "D5"}}, {"If", {"E3", "C4", "F4", "C5"}}},
             {}},
            {"seventh of V7so held in the soprano",
             {{"V7so", {"D3", "B3", "D4", "F4"}}, {"If", {"E3", "C4", "C4", "F4"}}},
             {{noteId(2, 4)}}},
            {"doubled seventh in contrary steps",
             {{"V7", {"G2", "F3", "B3", "F4"}}, {"I", {"C3", "G3", "C4", "E4"}}},
             {}},
            {"doubled seventh both falling",
             {{"V7", {"G2", "F3", "B3", "F4"}}, {"I", {"C3", "E3", "C4", "E4"}}},
             {{noteId(2, 2)}}},
            {"ninth falls a step",
             {{"V9", {"G2", "B3", "F4", "A4"}}, {"I", {"C3", "C4", "E4", "G4"}}},
             {}},
            {"ninth held",
             {{"V9", {"G2", "B3", "F4", "A4"}}, {"I", {"C3", "C4", "E4", "A4"}}},
             {{noteId(2, 4)}}},
        },
        FaultKind::ResolutionFaults, rule);
}

TEST(Resolutions, MinorNinthAndRaisedLeadingTone) {
    auto rule = [](const ChordStep& step, FaultLists& faults) {
        return checkResolutions(step, kAMinor, faults);
    };
    expectRule(
        {
            {"V9 to I", {{"V9", {"E2", "G#3", "D4", "F4"}}, {"I", {"A2", "A3", "C4", "E4"}}}, {}},
            {"leading tone leaps to E",
             {{"V9", {"E2", "G#3", "D4", "F4"}}, {"I", {"A2", "E3", "C4", "E4"}}},
             {{noteId(2, 2)}}},
        },
        FaultKind::ResolutionFaults, rule, true);
}

// Each entry pairs one voice in chords 1 and 2. F rising to B is flagged in the alto and the bass,
// but F falling to B is not. D falling to Ab and Eb rising to F# are flagged only in the soprano.
// Ab rising to B or to D is flagged in the tenor.
TEST(AugmentedSteps, SecondsAndFourthsOfTheMelody) {
    auto rule = [](const ChordStep& step, FaultLists& faults) {
        return checkAugmentedSteps(step, kCMajor, faults);
    };
    // Builds the entry of one voice across the connection: voice(3) is {noteId(1, 3), noteId(2,
    // 3)}.
    const auto voice = [](int v) { return FaultEntry{noteId(1, v), noteId(2, v)}; };
    expectRule(
        {
            {"F up to B in the alto",
             {{"IV", {"F2", "A3", "F4", "C5"}}, {"V", {"G2", "G3", "B4", "D5"}}},
             {voice(3)}},
            {"F up to B in the bass",
             {{"IV", {"F2", "A3", "C4", "F4"}}, {"Vf", {"B2", "G3", "D4", "G4"}}},
             {voice(1)}},
            {"F down to B",
             {{"IV", {"F2", "A3", "F4", "C5"}}, {"V", {"G2", "G3", "B3", "D5"}}},
             {}},
            {"D down to Ab in the soprano",
             {{"V", {"G2", "G3", "B3", "D5"}}, {"$IV", {"F2", "C4", "F4", "Ab4"}}},
             {voice(4)}},
            {"D down to Ab in the alto",
             {{"V", {"G2", "G3", "D5", "G5"}}, {"$IV", {"F2", "C4", "Ab4", "C5"}}},
             {}},
            {"Eb up to F# in the soprano",
             {{"I", {"C3", "G3", "C4", "Eb4"}}, {"D", {"D3", "A3", "D4", "F#4"}}},
             {voice(4)}},
            {"Eb up to F# in the tenor",
             {{"I", {"C3", "Eb3", "G3", "C4"}}, {"D", {"D3", "F#3", "A3", "D4"}}},
             {}},
            {"Ab up to B",
             {{"$IV", {"F2", "Ab3", "C4", "F4"}}, {"V", {"G2", "B3", "D4", "G4"}}},
             {voice(2)}},
            {"Ab up to D",
             {{"$IV", {"F2", "Ab3", "C4", "F4"}}, {"V", {"G2", "D4", "D4", "G4"}}},
             {voice(2)}},
        },
        FaultKind::AugmentedStepFaults, rule);
}

// In A minor the alto F4 rising three semitones to G#4 is flagged, listed as the same-voice pair
// from chord 1 to chord 2.
TEST(AugmentedSteps, MinorSixthDegreeToTheLeadingTone) {
    auto rule = [](const ChordStep& step, FaultLists& faults) {
        return checkAugmentedSteps(step, kAMinor, faults);
    };
    expectRule({{"F up to G# in the alto",
                 {{"IV", {"D3", "A3", "F4", "D5"}}, {"V", {"E3", "B3", "G#4", "E5"}}},
                 {{noteId(1, 3), noteId(2, 3)}}}},
               FaultKind::AugmentedStepFaults, rule, true);
}

// The supertonic list is filled by checkCommonTones. II into V or Vs with the soprano keeping D is
// flagged; falling upper voices, a start on IIf or II7, or a goal of V7f passes.
TEST(SupertonicMotion, UpperVoicesFallFromIIToV) {
    auto rule = [](const ChordStep& step, FaultLists& faults) {
        return checkCommonTones(step, kCMajor, faults);
    };
    // One entry holds the tenor, alto and soprano of chord 2 together, not one pair per voice.
    const FaultEntry upperVoices{noteId(2, 2), noteId(2, 3), noteId(2, 4)};
    expectRule(
        {
            {"all fall", {{"II", {"D3", "F3", "A3", "D4"}}, {"V", {"G2", "D3", "G3", "B3"}}}, {}},
            {"soprano holds D",
             {{"II", {"D3", "F3", "A3", "D4"}}, {"V", {"G2", "D3", "G3", "D4"}}},
             {upperVoices}},
            {"from IIf", {{"IIf", {"F3", "A3", "D4", "D5"}}, {"V", {"G2", "G3", "D4", "B4"}}}, {}},
            {"to V7f", {{"II", {"D3", "F3", "A3", "D4"}}, {"V7f", {"B2", "G3", "F4", "G4"}}}, {}},
            {"from II7, which shares no listed member with V",
             {{"II7", {"D3", "F3", "A3", "C4"}}, {"V", {"G2", "G3", "B3", "D4"}}},
             {}},
            {"to Vs",
             {{"II", {"D3", "F3", "A3", "D4"}}, {"Vs", {"D3", "G3", "B3", "D4"}}},
             {upperVoices}},
        },
        FaultKind::SupertonicMotionFaults, rule);
}

TEST(CommonTones, CountAUnheldCommonToneWithoutListingIt) {
    struct Case {
        std::string name;
        std::vector<ChordRow> chords;
        int expected;
    };
    const std::vector<Case> cases = {
        {"C held in the alto",
         {{"I", {"C3", "G3", "C4", "E4"}}, {"IV", {"F2", "A3", "C4", "F4"}}},
         0},
        {"C taken by another voice",
         {{"I", {"C3", "G3", "C4", "E4"}}, {"IV", {"F2", "F3", "A3", "C4"}}},
         1},
        {"common tone only in the bass",
         {{"I", {"C3", "E3", "G3", "E4"}}, {"IV", {"F2", "F3", "A3", "C4"}}},
         0},
        {"into II", {{"IV", {"F2", "F3", "A3", "C4"}}, {"II", {"D3", "D3", "A3", "F4"}}}, 0},
        {"no common member",
         {{"IV", {"F2", "F3", "A3", "C4"}}, {"V", {"G2", "G3", "B3", "D4"}}},
         0},
        {"G not held from I to V",
         {{"I", {"C3", "G3", "C4", "E4"}}, {"V", {"G2", "D3", "B3", "G4"}}},
         1},
    };
    for (const auto& c : cases) {
        const ChordTable table = makeTable(c.chords);
        FaultLists faults;
        EXPECT_EQ(checkCommonTones(stepOf(table, 2), kCMajor, faults), c.expected) << c.name;
        // Every case leaves all lists empty, so the count is the only trace this rule leaves.
        EXPECT_TRUE(faults.empty()) << c.name;
    }
}

// In the closing V to I, a soprano C5 reached by step or held counts 0, and one reached by leap
// from E5 or A4 counts 1. E5 counts 0 only when reached by step, since a held E5 counts 1 as well.
// Ending on G4 after C5 counts 0.
TEST(FinalSoprano, RootOrThirdReachedByStepOnlyCounts) {
    struct Case {
        std::string previous;
        std::string last;
        int expected;
    };
    const std::vector<Case> cases = {
        {"D5", "C5", 0}, {"B4", "C5", 0}, {"C5", "C5", 0}, {"E5", "C5", 1}, {"A4", "C5", 1},
        {"D5", "E5", 0}, {"F5", "E5", 0}, {"E5", "E5", 1}, {"G5", "E5", 1}, {"C5", "G4", 0},
    };
    for (const auto& c : cases) {
        // Only the soprano of each chord varies; the lower three voices stay fixed across every
        // case.
        const ChordTable table =
            makeTable({{"V", {"G2", "G3", "D4", c.previous}}, {"I", {"C3", "G3", "E4", c.last}}});
        const ChordStep step = stepOf(table, 2);
        EXPECT_EQ(countFinalSopranoFaults(step, kCMajor, false), c.expected)
            << c.previous << "-" << c.last;
        // With the third argument true every case counts 0, the leaps included.
        EXPECT_EQ(countFinalSopranoFaults(step, kCMajor, true), 0);
    }
    // The same G4 to C5 leap into chord 2 counts 0 here, because a third chord follows and step 2
    // is no longer the last connection.
    const ChordTable notLast = makeTable({{"V", {"G2", "G3", "D4", "G4"}},
                                          {"I", {"C3", "G3", "E4", "C5"}},
                                          {"I", {"C3", "G3", "E4", "C5"}}});
    EXPECT_EQ(countFinalSopranoFaults(stepOf(notLast, 2), kCMajor, false), 0);
}

TEST(SopranoLeap, CountsTenSemitonesOrMore) {
    const ChordTable table = makeTable({{"I", {"C3", "G3", "C4", "E4"}},
                                        {"IV", {"F2", "A3", "C4", "D5"}},
                                        {"I", {"C3", "G3", "C4", "E4"}},
                                        {"IV", {"F2", "A3", "C4", "C5"}}});
    // Step 2 rises E4 to D5, 10 semitones, and step 3 falls the same 10, each counting 1, so
    // direction does not matter; step 4 rises E4 to C5, only 8, and counts 0.
    EXPECT_EQ(countSopranoLeaps(stepOf(table, 2)), 1);
    EXPECT_EQ(countSopranoLeaps(stepOf(table, 3)), 1);
    EXPECT_EQ(countSopranoLeaps(stepOf(table, 4)), 0);
}

// With 5 chord classes, an alto leap of 7 semitones faults and one of 5 passes. With 9 classes, 7
// passes and 8 faults. Into II the tenor may leap 9 but not 10, while an alto leap of 8 into II
// still faults.
TEST(InnerVoiceLeaps, LimitsDependOnChordClassesAndTheTargetFamily) {
    struct Case {
        std::string name;
        int validChordCount;
        std::vector<ChordRow> chords;
        bool fault;
    };
    const std::vector<Case> cases = {
        {"alto 7 with five classes",
         5,
         {{"I", {"C3", "G3", "C4", "E4"}}, {"V", {"G2", "G3", "G4", "D5"}}},
         true},
        {"alto 5 with five classes",
         5,
         {{"I", {"C3", "G3", "C4", "E4"}}, {"IV", {"F2", "A3", "F4", "C5"}}},
         false},
        {"alto 7 with nine classes",
         9,
         {{"I", {"C3", "G3", "C4", "E4"}}, {"V", {"G2", "G3", "G4", "D5"}}},
         false},
        {"alto 8 with nine classes",
         9,
         {{"I", {"C3", "G3", "C4", "E4"}}, {"VI", {"A2", "A3", "Ab4", "E5"}}},
         true},
        {"tenor 8 into V",
         9,
         {{"I", {"C3", "E3", "C4", "G4"}}, {"V", {"G2", "C4", "D4", "G4"}}},
         true},
        {"tenor 9 into II",
         9,
         {{"I", {"C3", "C3", "G3", "E4"}}, {"II", {"D3", "A3", "A3", "F4"}}},
         false},
        {"tenor 10 into II",
         9,
         {{"I", {"C3", "B2", "G3", "E4"}}, {"II", {"D3", "A3", "A3", "F4"}}},
         true},
        {"alto 8 into II",
         9,
         {{"I", {"C3", "G3", "C4", "E4"}}, {"II", {"D3", "A3", "Ab4", "D5"}}},
         true},
    };
    for (const auto& c : cases) {
        const ChordTable table = makeTable(c.chords);
        FaultLists faults;
        EXPECT_EQ(checkInnerVoiceLeaps(stepOf(table, 2), c.validChordCount, faults),
                  c.fault ? 1 : 0)
            << c.name;
        // Whichever inner voice leaps, the entry is pairEntry(2, 2, 3), the tenor and alto of both
        // chords.
        EXPECT_EQ(faults[FaultKind::InnerLeapFaults],
                  c.fault ? FaultList{pairEntry(2, 2, 3)} : FaultList{})
            << c.name;
    }
}

// Both chords carry caption I, so only the bass pitches and the key separate the cases. Octave
// leaps up or down pass on G, F and A in C major and on F and E in A minor, even two octaves from
// G1 to G3. Octaves on the tonic or on Ab in C major fault, as does the 16-semitone leap G2 to B3.
// G2 to E3, 9 semitones, passes.
TEST(BassLeaps, OctavesOnTheFourthFifthAndSixthDegreeOnly) {
    struct Case {
        std::string name;
        bool minor;
        std::string from;
        std::string to;
        bool fault;
    };
    const std::vector<Case> cases = {
        {"octave on the dominant", false, "G2", "G3", false},
        {"two octaves on the dominant", false, "G1", "G3", false},
        {"octave on the subdominant", false, "F2", "F3", false},
        {"octave on the sixth degree in major", false, "A2", "A3", false},
        {"octave on the tonic", false, "C3", "C4", true},
        {"a tenth", false, "G2", "B3", true},
        {"lowered sixth degree in major", false, "Ab2", "Ab3", true},
        {"nine semitones are no leap here", false, "G2", "E3", false},
        {"octave on the sixth degree in minor", true, "F2", "F3", false},
        {"octave on the dominant in minor", true, "E2", "E3", false},
        {"octave on the tonic in minor", true, "A2", "A3", true},
        {"octave down on the dominant", false, "G3", "G2", false},
    };
    for (const auto& c : cases) {
        const ChordTable table = makeTable(
            {{"I", {c.from, "G3", "C4", "E4"}}, {"I", {c.to, "G3", "C4", "E4"}}}, c.minor);
        FaultLists faults;
        EXPECT_EQ(checkBassLeaps(stepOf(table, 2), c.minor ? kAMinor : kCMajor, faults),
                  c.fault ? 1 : 0)
            << c.name;
        // A fault lists the bass of chord 1 and the bass of chord 2.
        const FaultList expected = c.fault ? FaultList{{noteId(1, 1), noteId(2, 1)}} : FaultList{};
        EXPECT_EQ(faults[FaultKind::BassLeapFaults], expected) << c.name;
    }
}

TEST(Connection, DoesNotRunForTheFirstChord) {
    const ChordTable table = makeTable({{"I", {"C3", "C3", "C3", "C3"}}});
    FaultLists faults;
    // A one-chord table has no connection to judge, so step 1 returns 0 and appends nothing, even
    // with a full context from makeContext.
    EXPECT_EQ(checkConnection(stepOf(table, 1), makeContext(), faults), 0);
    EXPECT_TRUE(faults.empty());
}

} // namespace
} // namespace velsora
