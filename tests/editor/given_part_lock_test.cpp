/*
 * Tests lockGivenPart, which turns an author's written answer-surface notes into the given part.
 * Their tags change from the 'U' prefix to 'L'. Chord boxes stay only on slots where a given note
 * starts, and a box's symbol is locked with an 'L' tag. chordSymbolsLostByLock lists the slots
 * whose symbols the lock would drop. Notes and boxes on other surfaces keep their tags.
 */
#include <gtest/gtest.h>

#include "editor/given_part_lock.h"
#include "score_fixture.h"

namespace velsora {
namespace {

using testing::openExercise;
using testing::putNote;

// A new exercise of one bar of 4/4 with bass notes written on beats 1 and 3 and chord symbols on
// beats 1, 2 and 4, as an author leaves it before Create Exercises.
class AuthoredScore : public ::testing::Test {
protected:
    // Two half notes start on beats 1 and 3. Symbols are set on beats 1, 2 and 4, so beat 3 has a
    // box with no symbol.
    void SetUp() override {
        openExercise(model, 0, false, 1, 4, 4, true);
        first = putNote(model, 48, 1, true, "U2", "h");
        third = putNote(model, 43, 3, true, "U2", "h");
        model.score().setChordBoxChord(model.score().chordBoxOfSlot(1), 'U', "0001", "I");
        model.score().setChordBoxChord(model.score().chordBoxOfSlot(2), 'U', "0005", "V");
        model.score().setChordBoxChord(model.score().chordBoxOfSlot(4), 'U', "0004", "IV");
    }

    ScoreModel model;
    int first = 0;
    int third = 0;
};

TEST_F(AuthoredScore, LockMakesTheWrittenPartGiven) {
    // Beats 2 and 4 carry symbols but no given note starts there, so the lock would lose them.
    EXPECT_EQ(chordSymbolsLostByLock(model), (std::vector<int>{2, 4}));

    lockGivenPart(model);

    EXPECT_EQ(model.score().note(first)->tag, "L2");
    EXPECT_EQ(model.score().note(third)->tag, "L2");
    EXPECT_EQ(model.score().chordBoxes().count(), 2);
    const int box1 = model.score().chordBoxOfSlot(1);
    const int box3 = model.score().chordBoxOfSlot(3);
    ASSERT_NE(box1, 0);
    ASSERT_NE(box3, 0);
    EXPECT_EQ(model.score().chordBoxes().find(box1)->tag, "L0001");
    // The box on beat 3 keeps an empty tag because it had no symbol to lock.
    EXPECT_EQ(model.score().chordBoxes().find(box3)->tag, "")
        << "an empty box stays open to the student";
    EXPECT_EQ(model.score().chordBoxOfSlot(2), 0);
    EXPECT_EQ(model.score().chordBoxOfSlot(4), 0);
    EXPECT_TRUE(chordSymbolsLostByLock(model).empty());
}

// The note and the candidate box on surface 2 keep their tags through the lock, U0005 included.
TEST_F(AuthoredScore, LockLeavesOtherSurfacesAlone) {
    PlaceNoteRequest member;
    member.pitch = 60;
    member.slot = 1;
    member.surface = 2;
    member.tag = "C4";
    const int panelNote = model.placeNote(member);
    const int candidateBox = model.score().addChordBox(2, "V", "U0005", 1);

    lockGivenPart(model);

    EXPECT_EQ(model.score().note(panelNote)->tag, "C4");
    ASSERT_NE(model.score().chordBoxes().find(candidateBox), nullptr);
    EXPECT_EQ(model.score().chordBoxes().find(candidateBox)->tag, "U0005");
}

} // namespace
} // namespace velsora
