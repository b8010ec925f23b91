/*
 * Tests the voicing search at three levels. `candidateList` collects a chord's pitches for one
 * voice, scanning up or down from a given pitch within the voice's range and leaving out basses
 * the score cannot write in the key. `voicingAccepted` applies numbered filters to a four-voice
 * chord, taking into account its position among the chords and the practice and bass-exercise
 * flags of the context. `voicingsOfChord` lists every voicing of one chord of an exercise, in the
 * order in which they go to the file.
 */
#include "correction/voicing_search.h"

#include <gtest/gtest.h>

#include "generator_test_support.h"
#include "rules_test_support.h"

namespace velsora::testing {
namespace {

// The G major key below differs only in the first field.
const ExerciseKey kCMajor{0, false};

// The result of `chordFacts` is dereferenced without a check, so every caption used here has to
// exist in the shipped catalogue.
ChordFacts factsOf(std::string_view caption) {
    return *chordFacts(shippedCatalogue(), codeOf(caption));
}

// The scans fix the range ends. Tenor from 48 stops at 67, so its range ends below 72. Alto upward
// from 48 starts at 55, so its range begins above 52. Bass downward from 72 keeps only the chord's
// bass note C, giving 60 and 48.
TEST(CandidateList, ScansFromTheGivenPitchThroughTheVoiceRange) {
    const ChordFacts tonic = factsOf("I");
    // Upward from a bass C3 for tenor, alto and soprano.
    EXPECT_EQ(candidateList(48, Tenor, true, tonic, kCMajor),
              (std::vector<int>{48, 52, 55, 60, 64, 67}));
    EXPECT_EQ(candidateList(48, Alto, true, tonic, kCMajor),
              (std::vector<int>{55, 60, 64, 67, 72}));
    EXPECT_EQ(candidateList(48, Soprano, true, tonic, kCMajor),
              (std::vector<int>{60, 64, 67, 72, 76, 79}));
    // Downward from a soprano C5: the bass must sound the chord's bass note.
    EXPECT_EQ(candidateList(72, Bass, false, tonic, kCMajor), (std::vector<int>{60, 48}));
    EXPECT_EQ(candidateList(72, Alto, false, tonic, kCMajor),
              (std::vector<int>{72, 67, 64, 60, 55}));
    // Inside the range the scan starts at the given pitch itself.
    EXPECT_EQ(candidateList(64, Alto, true, tonic, kCMajor), (std::vector<int>{64, 67, 72}));
}

// Scanning upward from above the tenor range, or downward from below the alto range, finds nothing
// to collect.
TEST(CandidateList, AGivenPitchBeyondTheFarEndOfTheRangeGivesNoCandidates) {
    const ChordFacts tonic = factsOf("I");
    EXPECT_TRUE(candidateList(75, Tenor, true, tonic, kCMajor).empty());
    EXPECT_TRUE(candidateList(30, Alto, false, tonic, kCMajor).empty());
}

TEST(CandidateList, LeavesOutBassesTheScoreCannotWrite) {
    // E2 is written as F-flat below the staff in C major; with a sharp in the key F2 is the end.
    EXPECT_EQ(candidateList(71, Bass, false, factsOf("If"), kCMajor), (std::vector<int>{52, 40}));
    const ExerciseKey gMajor{1, false};
    const ChordFacts submediant = factsOf("VI");
    EXPECT_EQ(candidateList(71, Bass, false, submediant, gMajor), (std::vector<int>{52}));
    // Checks the helper directly for a key of seven flats.
    EXPECT_EQ(lowestWritablePitch(-7), 39);
}

// `chord` is the chord's position and `count` the number of chords. The defaults, chord 2 of 3,
// keep position-dependent filters such as the closing-chord filter (1) and the first-chord filter
// (5) from firing. `practice` sets `isPractice`.
struct FilterCase {
    const char* name;
    std::string_view caption;
    std::array<int, 4> voices; // bass, tenor, alto, soprano
    int chord = 2;
    int count = 3;
    bool practice = false;
    bool accepted;
};

// Each name begins with the number of the filter it tests. Pairs mark the boundary: tenor 67 - 48
// = 19 above the bass is accepted, while 60 - 40 = 20 is rejected. Soprano 76 over alto 60 is 16
// semitones, more than an octave, so it is rejected.
TEST(VoicingFilters, EachFilterRejectsItsVoicing) {
    const FilterCase cases[] = {
        {"complete tonic", "I", {48, 55, 64, 72}, 2, 3, false, true},
        {"1: fifth on top of the closing chord", "I", {48, 60, 64, 67}, 3, 3, false, false},
        {"1: the same before the end", "I", {48, 60, 64, 67}, 2, 3, false, true},
        {"1: the same in a practice exercise", "I", {48, 60, 64, 67}, 3, 3, true, true},
        {"2: alto below tenor", "I", {48, 64, 60, 67}, 2, 3, false, false},
        {"2: unison of bass and tenor", "V", {55, 55, 59, 62}, 2, 3, false, true},
        {"3: tonic without its third", "I", {48, 55, 60, 67}, 2, 3, false, false},
        {"3: tonic with the third doubled", "I", {48, 52, 60, 64}, 2, 3, false, false},
        {"3: IIf with its fifth doubled", "IIf", {53, 57, 69, 74}, 2, 3, false, false},
        {"3: IIf with its root doubled", "IIf", {53, 62, 69, 74}, 2, 3, false, true},
        {"3: II with its fifth on top", "II", {50, 62, 65, 69}, 2, 3, false, false},
        {"3: II with its third on top", "II", {50, 57, 62, 65}, 2, 3, false, true},
        {"4: two leading tones", "V7", {43, 59, 65, 71}, 2, 3, false, false},
        {"5: doubling above the bass in the first chord",
         "I",
         {48, 60, 64, 72},
         1,
         3,
         false,
         false},
        {"5: the same later", "I", {48, 60, 64, 72}, 2, 3, false, true},
        {"6: tenor 19 above the bass", "I", {48, 67, 72, 76}, 2, 3, false, true},
        {"6: tenor 20 above the bass", "If", {40, 60, 64, 67}, 2, 3, false, false},
        {"6: soprano more than an octave above the alto",
         "I",
         {48, 55, 60, 76},
         2,
         3,
         false,
         false},
        {"6: ninth 14 above the bass", "V9", {55, 59, 65, 69}, 2, 3, false, true},
        {"6: ninth a second above the bass", "V9", {55, 57, 59, 65}, 2, 3, false, false},
        {"7: tenor and alto on the root an octave apart",
         "I",
         {48, 60, 72, 76},
         2,
         3,
         false,
         false},
        {"7: tenor and alto on the same root", "I", {48, 60, 60, 64}, 2, 3, false, true},
    };
    for (const FilterCase& c : cases) {
        CorrectionContext context = makeContext();
        context.isPractice = c.practice;
        // Slot 0 stays 0, and slots 1 to 4 take bass, tenor, alto and soprano, as the comment on
        // `voices` lists them.
        const std::array<int, 5> byVoice = {0, c.voices[0], c.voices[1], c.voices[2], c.voices[3]};
        EXPECT_EQ(voicingAccepted(byVoice, factsOf(c.caption), c.chord, c.count, context),
                  c.accepted)
            << c.name;
    }
}

// Filters 1 and 3 pick a soprano note by taste; a given soprano is not theirs to pick, and
// rejecting it would leave its chord without any voicing.
TEST(VoicingFilters, AGivenSopranoIsTakenAsItIs) {
    struct GivenCase {
        const char* name;
        const char* caption;
        std::array<int, 4> voices;
        int chord;
    };
    const GivenCase cases[] = {
        {"fifth on top of the closing chord", "I", {48, 60, 64, 67}, 3},
        {"II with its fifth on top", "II", {50, 62, 65, 69}, 2},
    };
    for (const GivenCase& c : cases) {
        // The same voicing is rejected when the search picks the soprano in a bass exercise, and
        // accepted when the soprano is given.
        for (bool bassExercise : {true, false}) {
            CorrectionContext context = makeContext();
            context.isBassExercise = bassExercise;
            const std::array<int, 5> byVoice = {0, c.voices[0], c.voices[1], c.voices[2],
                                                c.voices[3]};
            EXPECT_EQ(voicingAccepted(byVoice, factsOf(c.caption), c.chord, 3, context),
                      !bassExercise)
                << c.name << (bassExercise ? ", bass exercise" : ", soprano exercise");
        }
    }
}

// With the bass G2 (43) given, file order is `byVoice` 1 to 4. Each array compares strictly
// greater than the one before it, so the list has no duplicates and the last entry changes
// fastest.
TEST(VoicingsOfChord, BassExerciseListsTenorAltoSopranoWithTheSopranoChangingFastest) {
    const GeneratorExercise exercise = exerciseOf({"C3", "G2", "C3"});
    const std::vector<Voicing> voicings = voicingsOfChord(exercise, 2, factsOf("V"));
    ASSERT_FALSE(voicings.empty());
    for (std::size_t i = 0; i < voicings.size(); ++i) {
        const Voicing& v = voicings[i];
        EXPECT_EQ(v.inFileOrder,
                  (std::array<int, 4>{v.byVoice[1], v.byVoice[2], v.byVoice[3], v.byVoice[4]}));
        EXPECT_EQ(v.byVoice[Bass], 43);
        if (i > 0) {
            EXPECT_LT(voicings[i - 1].inFileOrder, v.inFileOrder);
        }
    }
}

// The given soprano C5 (72) leads each file entry. The voices never cross, and the bass does not
// rise from one voicing to the next.
TEST(VoicingsOfChord, SopranoExerciseVoicesDownwardFromTheGivenSoprano) {
    const GeneratorExercise exercise = exerciseOf({"E5", "D5", "C5"}, {.bassExercise = false});
    const std::vector<Voicing> voicings = voicingsOfChord(exercise, 3, factsOf("I"));
    ASSERT_FALSE(voicings.empty());
    for (std::size_t i = 0; i < voicings.size(); ++i) {
        const Voicing& v = voicings[i];
        // The given soprano first, then bass, tenor and alto.
        EXPECT_EQ(v.inFileOrder,
                  (std::array<int, 4>{72, v.byVoice[Bass], v.byVoice[Tenor], v.byVoice[Alto]}));
        EXPECT_GE(v.byVoice[Soprano], v.byVoice[Alto]);
        EXPECT_GE(v.byVoice[Alto], v.byVoice[Tenor]);
        EXPECT_GE(v.byVoice[Tenor], v.byVoice[Bass]);
        if (i > 0) {
            // The lists run downward, the bass (list 1) changing slowest.
            EXPECT_GE(voicings[i - 1].byVoice[Bass], v.byVoice[Bass]);
        }
    }
}

} // namespace
} // namespace velsora::testing
