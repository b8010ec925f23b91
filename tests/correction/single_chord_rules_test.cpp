/*
 * Checks the single-chord rules: voice ranges, whether a pitch counts as a chord tone for a voice
 * in a key, the leading tone, whether the bass fits the chord symbol, the fault lists for one
 * chord, and spacing between neighbouring voices. Tables come from makeTable, so a fault entry
 * holds note ids 4(r - 1) + v; in a one-chord table these are just the voice numbers 1 to 4. Keys
 * are given as a key signature and a minor flag.
 */
#include "correction/single_chord_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules_test_support.h"

namespace velsora {
namespace {

using testing::codeOf;
using testing::makeTable;
using testing::noteId;
using testing::pitchOf;
using testing::shippedCatalogue;

// The result of chordFacts is dereferenced directly, so the caption must name a chord in the
// catalogue.
ChordFacts factsOf(std::string_view caption, bool minor = false) {
    return *chordFacts(shippedCatalogue(), codeOf(caption, minor));
}

// Joins every entry's note ids into one vector in list order, so a case can be compared without
// its grouping.
std::vector<int> notesOf(const FaultList& list) {
    std::vector<int> notes;
    for (const auto& entry : list) {
        notes.insert(notes.end(), entry.begin(), entry.end());
    }
    return notes;
}

// Each range is inclusive: one step outside either bound fails, e.g. bass 38 and 63.
TEST(VoiceRange, IncludesBothBounds) {
    struct Case {
        int voice;
        int lowest;
        int highest;
    };
    for (const Case& c :
         {Case{Bass, 39, 62}, Case{Tenor, 48, 69}, Case{Alto, 55, 74}, Case{Soprano, 60, 81}}) {
        EXPECT_FALSE(inVoiceRange(c.lowest - 1, c.voice)) << c.voice;
        EXPECT_TRUE(inVoiceRange(c.lowest, c.voice)) << c.voice;
        EXPECT_TRUE(inVoiceRange(c.highest, c.voice)) << c.voice;
        EXPECT_FALSE(inVoiceRange(c.highest + 1, c.voice)) << c.voice;
    }
}

TEST(ChordTone, BassMustSoundTheBassNoteWithinItsSet) {
    const ExerciseKey cMajor;
    const ChordFacts ii = factsOf("II");
    // D2 is (2 + 1) * 12 + 2 = 38, one below the lowest bass pitch, 39.
    EXPECT_FALSE(isChordTone(pitchOf("D2"), ii, Bass, cMajor)); // 38, below the bass set
    EXPECT_TRUE(isChordTone(pitchOf("D3"), ii, Bass, cMajor));
    EXPECT_TRUE(isChordTone(pitchOf("D4"), ii, Bass, cMajor));  // 62, the top of the set
    // F is a member of II, but in root position the bass has to sound D; IIf moves F into the
    // bass.
    EXPECT_FALSE(isChordTone(pitchOf("F3"), ii, Bass, cMajor)); // a member, but not the bass
    const ChordFacts iif = factsOf("IIf");
    EXPECT_TRUE(isChordTone(pitchOf("F3"), iif, Bass, cMajor));
}

// The upper voices accept members anywhere from 39 to 81, whatever the voice's own range: A2 (45)
// passes in the tenor, while C2 (36) and C6 (84) fail.
TEST(ChordTone, UpperVoicesTakeTheListedMembersBetween39And81) {
    const ExerciseKey cMajor;
    const ChordFacts vi = factsOf("VI");
    EXPECT_TRUE(isChordTone(pitchOf("A5"), vi, Soprano, cMajor));  // 81
    EXPECT_TRUE(isChordTone(pitchOf("A2"), vi, Tenor, cMajor));    // below the tenor's range
    EXPECT_FALSE(isChordTone(pitchOf("C2"), vi, Tenor, cMajor));   // 36
    EXPECT_FALSE(isChordTone(pitchOf("C6"), vi, Soprano, cMajor)); // 84
    EXPECT_FALSE(isChordTone(pitchOf("D4"), vi, Alto, cMajor));
    // Vf leaves its bass, the leading tone, out of the upper voices.
    EXPECT_FALSE(isChordTone(pitchOf("B3"), factsOf("Vf"), Alto, cMajor));
}

// The key signature moves the catalogue's classes: 1 is G major, -1 is F major, -6 with minor is
// Eb minor, and 7 is C# major. In minor, V takes the raised seventh, so G# passes in A minor and G
// does not.
TEST(ChordTone, PlacesTheCatalogueClassesIntoTheKey) {
    struct Case {
        std::string name;
        ExerciseKey key;
        std::string caption;
        bool minor;
        std::string pitch;
        int voice;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"G major tonic", {1, false}, "I", false, "G2", Bass, true},
        {"G major third", {1, false}, "I", false, "B3", Tenor, true},
        {"F major tonic (negative offset)", {-1, false}, "I", false, "F2", Bass, true},
        {"F major fifth", {-1, false}, "I", false, "C5", Soprano, true},
        {"F major not B", {-1, false}, "IV", false, "B3", Alto, false},
        {"F major subdominant Bb", {-1, false}, "IV", false, "Bb3", Alto, true},
        {"A minor tonic", {0, true}, "I", true, "A2", Bass, true},
        {"A minor raised seventh", {0, true}, "V", true, "G#3", Alto, true},
        {"A minor natural seventh", {0, true}, "V", true, "G3", Alto, false},
        {"Eb minor tonic", {-6, true}, "I", true, "Eb3", Bass, true},
        {"Eb minor third", {-6, true}, "I", true, "Gb3", Tenor, true},
        {"C# major fifth", {7, false}, "I", false, "G#4", Soprano, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isChordTone(pitchOf(c.pitch), factsOf(c.caption, c.minor), c.voice, c.key),
                  c.expected)
            << c.name;
    }
}

// The seventh degree is B in C major, G# in A minor, E in F major and D in Eb minor.
TEST(LeadingTone, IsTheSeventhDegreeOfTheKey) {
    EXPECT_TRUE(isLeadingTone(pitchOf("B3"), {0, false}));
    EXPECT_FALSE(isLeadingTone(pitchOf("Bb3"), {0, false}));
    EXPECT_TRUE(isLeadingTone(pitchOf("G#4"), {0, true}));
    EXPECT_FALSE(isLeadingTone(pitchOf("G4"), {0, true}));
    EXPECT_TRUE(isLeadingTone(pitchOf("E4"), {-1, false}));
    EXPECT_TRUE(isLeadingTone(pitchOf("D4"), {-6, true}));
}

// Both chords have G in the bass; Vf expects its bass on the third, B, so only the first matches.
// Key {3, true} places the minor tonic on F#.
TEST(BassMatchesChord, ComparesTheBassClassWithTheSymbol) {
    const ChordTable table =
        makeTable({{"V", {"G2", "D3", "B3", "G4"}}, {"Vf", {"G2", "D3", "G3", "D4"}}});
    const ExerciseKey cMajor;
    EXPECT_TRUE(bassMatchesChord(voicedChord(table, 1, shippedCatalogue()), cMajor));
    EXPECT_FALSE(bassMatchesChord(voicedChord(table, 2, shippedCatalogue()), cMajor));
    const ChordTable fSharpMinor = makeTable({{"I", {"F#3", "C#4", "F#4", "A4"}}}, true);
    EXPECT_TRUE(bassMatchesChord(voicedChord(fSharpMinor, 1, shippedCatalogue()), {3, true}));
}

struct NotesCase {
    std::string name;
    testing::ChordRow chord;
    std::vector<int> chordTone;
    std::vector<int> range;
    std::vector<int> leadingTone;
};

// Pitch limits are the ones from the range test: bass E4 (64) is above 62 and is not C, so it is
// both a range and a chord-tone fault. Alto E5 (76) is above the alto's 74 but still a chord tone.
// Tenor and alto an octave apart on the root are both flagged, while the same pitch in both, or
// the root in tenor and soprano, passes.
TEST(ChordNotes, CollectChordToneRangeAndLeadingToneFaults) {
    const std::vector<NotesCase> cases = {
        {"clean", {"I", {"C3", "G3", "C4", "E4"}}, {}, {}, {}},
        {"bass D2 on II is out of range and out of the bass set",
         {"II", {"D2", "F3", "A3", "D4"}},
         {1},
         {1},
         {}},
        {"leading tone doubled in alto and soprano",
         {"V", {"G2", "D3", "B3", "B4"}},
         {},
         {},
         {3, 4}},
        {"tenor and alto on the root an octave apart",
         {"I", {"C3", "C4", "C5", "E5"}},
         {2, 3},
         {},
         {}},
        {"tenor and alto on the same root pitch", {"I", {"C3", "C4", "C4", "E4"}}, {}, {}, {}},
        {"root in tenor and soprano only", {"I", {"C3", "C4", "E4", "C5"}}, {}, {}, {}},
        {"non-member in the alto", {"I", {"C3", "G3", "D4", "E4"}}, {3}, {}, {}},
        {"bass and alto above their ranges", {"I", {"E4", "G3", "E5", "G5"}}, {1}, {1, 3}, {}},
        {"soprano above 81 is also no chord tone", {"I", {"C3", "G3", "C4", "C6"}}, {4}, {4}, {}},
        {"tenor below its range but a chord tone", {"I", {"C3", "G2", "C4", "E4"}}, {}, {2}, {}},
    };
    for (const auto& c : cases) {
        const ChordTable table = makeTable({c.chord});
        FaultLists faults;
        checkChordNotes(voicedChord(table, 1, shippedCatalogue()), ExerciseKey{}, faults);
        EXPECT_EQ(notesOf(faults[FaultKind::ChordToneFaults]), c.chordTone) << c.name;
        EXPECT_EQ(notesOf(faults[FaultKind::RangeFaults]), c.range) << c.name;
        EXPECT_EQ(notesOf(faults[FaultKind::LeadingToneDoublingFaults]), c.leadingTone) << c.name;
    }
}

// The lower note is fixed at 48, so distance is the upper note minus 48. Bass to tenor (pair 1)
// allows 19, and 20 or more only for V or V7 after Is, not Vs; pairs 2 and 3 allow 12. Negative
// distances, where voices cross, pass.
TEST(Spacing, AllowsNineteenBelowTheTenorAndAnOctaveAbove) {
    struct Case {
        int distance;
        int pair;
        std::string previous;
        std::string caption;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {19, 1, "", "I", true},    {20, 1, "", "I", false},  {20, 1, "Is", "V", true},
        {30, 1, "Is", "V7", true}, {20, 1, "I", "V", false}, {20, 1, "Is", "Vs", false},
        {12, 2, "", "I", true},    {13, 2, "", "I", false},  {13, 2, "Is", "V", false},
        {12, 3, "", "I", true},    {13, 3, "", "I", false},  {-5, 1, "", "I", true},
        {-5, 3, "", "I", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spacingAllowed(48, 48 + c.distance, c.pair, c.previous, c.caption), c.allowed)
            << c.distance << " pair " << c.pair << " " << c.previous << "-" << c.caption;
    }
}

// Chord 2 is V after Is: bass G2 (43) to tenor D4 (62) is 19 and passes, but alto G4 (67) to
// soprano B5 (83) is 16 and is flagged. Chord 3: C3 (48) to A4 (69) is 21 after V. The returned
// count is the number of wide pairs, and each entry lists the lower note, then the upper one.
TEST(Spacing, AppendsLowerAndUpperNoteOfEveryWidePair) {
    const ChordTable table = makeTable({{"Is", {"G2", "G3", "C4", "E4"}},
                                        {"V", {"G2", "D4", "G4", "B5"}},
                                        {"I", {"C3", "A4", "C5", "E5"}}});
    FaultLists faults;
    EXPECT_EQ(checkSpacing(testing::stepOf(table, 2), faults), 1); // 19 below, 16 above
    EXPECT_EQ(faults[FaultKind::SpacingFaults], (FaultList{{noteId(2, 3), noteId(2, 4)}}));
    // Clearing keeps chord 2's entry out of the list checked for chord 3.
    faults.clear();
    EXPECT_EQ(checkSpacing(testing::stepOf(table, 3), faults), 1); // tenor 21 above the bass
    EXPECT_EQ(faults[FaultKind::SpacingFaults], (FaultList{{noteId(3, 1), noteId(3, 2)}}));
}

} // namespace
} // namespace velsora
