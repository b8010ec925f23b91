#include "editor/note_placement.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

Chord chordOf(std::string bass, std::string n1, std::string n2, std::string n3,
              std::string n4 = "") {
    Chord chord;
    chord.bass = std::move(bass);
    chord.note1 = std::move(n1);
    chord.note2 = std::move(n2);
    chord.note3 = std::move(n3);
    chord.note4 = std::move(n4);
    return chord;
}

TEST(NotePlacement, PlainStepRule) {
    StepPitchTable c = buildStepPitchTable(0);
    EXPECT_EQ(chooseStep(c, 60).step, 11);
    EXPECT_EQ(chooseStep(c, 60).mark, AlterationMark::None);
    StepChoice cSharp = chooseStep(c, 61);
    EXPECT_EQ(cSharp.step, 11);
    EXPECT_EQ(cSharp.mark, AlterationMark::Raise);
    StepChoice low = chooseStep(c, 40);
    EXPECT_EQ(low.step, 0);
    EXPECT_EQ(low.mark, AlterationMark::Lower);
}

TEST(NotePlacement, CandidatesOfAChordInTheKey) {
    // The dominant seventh of C major: G, G B D F (tonic-relative 7, 7 11 2 5).
    auto candidates = chordCandidates(chordOf("7", "7", "11", "2", "5"), 0, false);
    EXPECT_EQ(candidates.front(), 43); // 7 + 12·3 is the first from 41
    EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.begin() + 4));
    for (int v : candidates) {
        EXPECT_GE(v, 41);
        EXPECT_LE(v, 81);
    }
    // In A minor (k 0) the catalogue's C minor moves up by 9: its tonic 0 gives A.
    auto minor = chordCandidates(chordOf("0", "0", "3", "7"), 0, true);
    EXPECT_EQ(minor.front(), 45);
}

TEST(NotePlacement, ChordSpellingKeepsThePitch) {
    // C minor, k = -3: the leading tone B natural of V is written as a raised B flat.
    StepPitchTable cMinor = buildStepPitchTable(-3);
    auto v = chordCandidates(chordOf("7", "7", "11", "2"), -3, true);
    StepChoice b = chooseStepForChord(cMinor, 71, v);
    EXPECT_EQ(cMinor[b.step], 70);
    EXPECT_EQ(b.mark, AlterationMark::Raise);
    // A pitch that is itself a table entry with a candidate a semitone above it would be
    // lowered by the bare rule; it keeps its own step instead.
    StepPitchTable c = buildStepPitchTable(0);
    std::vector<int> candidates{61};
    StepChoice plain = chooseStepForChord(c, 60, candidates);
    EXPECT_EQ(c[plain.step], 60);
    EXPECT_EQ(plain.mark, AlterationMark::None);
}

} // namespace
} // namespace velsora
