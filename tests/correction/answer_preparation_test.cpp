/*
 * Tests prepareAnswer, which turns one answer's notes, chord boxes and symbols into a ChordTable
 * of chords by voice. On a fault it returns an error code instead, with the offending note indices
 * in markedNotes. Notes and boxes are assigned to slots by horizontal position, and a note sounds
 * in every slot its value covers. Voices are ordered by drawn height. Correction mode checks
 * lengths, accidentals, onsets, voice counts, crossings and chord boxes. Generator mode reads only
 * the given voice, ranks a bass exercise by negated pitch and continues past a length error.
 * preparationMessageNumber maps codes to message numbers.
 */
#include "correction/answer_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace velsora {
namespace {

// A note in slot t whose head is drawn at the height that fits its pitch: higher pitches get
// smaller Tops unless a test gives its own Top.
AnswerNote note(int index, int slot, int pitch, const std::string& tag = "U4",
                std::optional<double> top = std::nullopt, double leftOffset = 0) {
    // Slot t puts the left edge at 120 + 50 × (t − 1), 10 right of that slot's chord box. The
    // default top of 300 − 2 × pitch puts 72 at 156 and 48 at 204, so higher pitches sit higher.
    AnswerNote n;
    n.index = index;
    n.left = 120 + 50 * (slot - 1) + leftOffset;
    n.width = 12;
    n.height = 20;
    n.top = top.value_or(300 - 2.0 * pitch);
    n.pitch = pitch;
    n.tag = tag;
    return n;
}

AnswerInput exercise(int bars, int beats, int beatUnit = 4) {
    AnswerInput input;
    input.barCount = bars;
    input.beatsPerBar = beats;
    input.beatUnit = beatUnit;
    for (int t = 1; t <= bars * beats; ++t) {
        // One chord box per slot, each tag holding chord number 1.
        input.chordBoxes.push_back({t, 110.0 + 50 * (t - 1), "U0001"});
    }
    return input;
}

// Four one-slot notes C3 G3 E4 C5 in slot t with note indices first .. first + 3, entered from
// the soprano down so that entry order and voice order differ.
void addChord(AnswerInput& input, int slot, int first) {
    // "U" plus the beat unit is exactly one slot long: "U4" in 4/4 and "U8" in 6/8.
    const std::string tag = "U" + std::to_string(input.beatUnit);
    input.notes.push_back(note(first, slot, 72, tag));
    input.notes.push_back(note(first + 1, slot, 64, tag));
    input.notes.push_back(note(first + 2, slot, 55, tag));
    input.notes.push_back(note(first + 3, slot, 48, tag));
}

// Sorts the indices and drops repeats, so a note marked more than once compares as one entry.
std::vector<int> sortedUnique(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

TEST(AnswerPreparation, CleanAnswerFillsOneRowPerChord) {
    AnswerInput input = exercise(1, 2);
    addChord(input, 1, 1);
    addChord(input, 2, 5);
    // The second box holds chord number 4.
    input.chordBoxes[1].tag = "U0004";
    PreparedAnswer prepared = prepareAnswer(input, PreparationMode::Correction);
    ASSERT_EQ(prepared.error, PreparationOk);
    EXPECT_TRUE(prepared.markedNotes.empty());
    const ChordTable& table = prepared.table;
    ASSERT_EQ(table.chordCount(), 2);
    // Column 0 is the chord number from the box tag, followed by the pitches from bass to soprano.
    EXPECT_EQ(table.chordVoices[1], (std::array<int, 5>{1, 48, 55, 64, 72}));
    // Column 0 here is the chord's position, followed by each voice's note index. The bass of
    // chord 1 is note 4 because addChord enters the soprano first.
    EXPECT_EQ(table.chordVoiceLabels[1], (std::array<int, 5>{1, 4, 3, 2, 1}));
    EXPECT_EQ(table.chordVoices[2], (std::array<int, 5>{4, 48, 55, 64, 72}));
    EXPECT_EQ(table.chordVoiceLabels[2], (std::array<int, 5>{2, 8, 7, 6, 5}));
}

TEST(AnswerPreparation, HeldNoteSoundsInEveryChordItSpans) {
    AnswerInput input = exercise(1, 2);
    addChord(input, 1, 1);
    // A half note in a bar of two quarter slots covers both, so slot 2 needs only three new notes.
    input.notes[3].tag = "L2"; // the bass is a half note
    input.notes.push_back(note(5, 2, 72));
    input.notes.push_back(note(6, 2, 65));
    input.notes.push_back(note(7, 2, 57));
    PreparedAnswer prepared = prepareAnswer(input, PreparationMode::Correction);
    ASSERT_EQ(prepared.error, PreparationOk);
    // Chord 2's bass column holds the held note's own index and pitch.
    EXPECT_EQ(prepared.table.noteIndex(2, Bass), 4);
    EXPECT_EQ(prepared.table.pitch(2, Bass), 48);
}

TEST(AnswerPreparation, UpperVoiceDrawnBelowWithHigherPitchIsCrossed) {
    AnswerInput input = exercise(1, 1);
    addChord(input, 1, 1);
    // The alto (E4) is drawn above the soprano (C5).
    input.notes[1].top = input.notes[0].top - 8;
    PreparedAnswer prepared = prepareAnswer(input, PreparationMode::Correction);
    EXPECT_EQ(prepared.error, VoicesCrossed);
    EXPECT_NE(std::find(prepared.markedNotes.begin(), prepared.markedNotes.end(), 1),
              prepared.markedNotes.end());
    EXPECT_NE(std::find(prepared.markedNotes.begin(), prepared.markedNotes.end(), 2),
              prepared.markedNotes.end());
    // No chords are stored when the voices cross.
    EXPECT_EQ(prepared.table.chordCount(), 0);
}

TEST(AnswerPreparation, UnisonAtOneHeightTakesTheLeftNoteAsUpperVoice) {
    AnswerInput input = exercise(1, 1);
    // Notes 1 and 2 share pitch 64 and top 100, and note 1 sits 8 further right.
    input.notes = {note(1, 1, 64, "U4", 100, 8), note(2, 1, 64, "U4", 100, 0), note(3, 1, 55),
                   note(4, 1, 48)};
    PreparedAnswer prepared = prepareAnswer(input, PreparationMode::Correction);
    ASSERT_EQ(prepared.error, PreparationOk);
    // The left one, note 2, becomes the soprano.
    EXPECT_EQ(prepared.table.noteIndex(1, Soprano), 2);
    EXPECT_EQ(prepared.table.noteIndex(1, Alto), 1);
}

struct LengthCase {
    const char* name;
    int beats;
    int beatUnit;
    int slot;
    std::string tag;
    int expectedError;
};

TEST(AnswerPreparation, NoteLengthsAreCheckedAgainstSlotsAndBarLines) {
    // A half note from beat 4 would run past the bar line, and an eighth is shorter than a quarter
    // slot. The dotted quarter in 4/4 and "U6" in 6/8 end between slots. A dotted half from beat 1
    // and an eighth in 6/8 end on slot boundaries.
    const std::vector<LengthCase> cases = {
        {"half note on the last beat of 4/4", 4, 4, 4, "U2", NoteLengthError},
        {"half note on the third beat of 4/4", 4, 4, 3, "U2", PreparationOk},
        {"eighth note in 4/4", 4, 4, 1, "U8", NoteLengthError},
        {"dotted quarter in 4/4", 4, 4, 1, "U3", NoteLengthError},
        {"dotted half in 4/4", 4, 4, 1, "U1.5", PreparationOk},
        {"eighth note in 6/8", 6, 8, 1, "U8", PreparationOk},
        {"dotted eighth in 6/8", 6, 8, 1, "U6", NoteLengthError},
        {"unreadable value", 4, 4, 1, "Ux", NoteLengthError},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerInput input = exercise(1, c.beats, c.beatUnit);
        for (int t = 1; t <= c.beats; ++t) {
            // Full chords fill every slot, so the soprano of slot t is note 4t − 3.
            addChord(input, t, 4 * t - 3);
        }
        // The soprano of the slot under test gets the value and holds on as long as it lasts.
        const int soprano = 4 * c.slot - 3;
        input.notes[static_cast<std::size_t>(soprano - 1)].tag = c.tag;
        PreparedAnswer prepared = prepareAnswer(input, PreparationMode::Correction);
        if (c.expectedError == PreparationOk) {
            // A longer note sounds in the next slots too, where it makes a fifth voice.
            EXPECT_NE(prepared.error, NoteLengthError);
        } else {
            EXPECT_EQ(prepared.error, c.expectedError);
            // A refused length marks the altered soprano and no other note.
            EXPECT_EQ(sortedUnique(prepared.markedNotes), std::vector<int>{soprano});
        }
    }
}

TEST(AnswerPreparation, AccidentalsAreRefusedOnlyInCMajor) {
    AnswerInput input = exercise(1, 1);
    addChord(input, 1, 1);
    // Note 2 gets "#", note 3 "." and note 4 "n". Only note 2 is marked, so of these only "#" is
    // refused.
    input.symbols = {{2, "#"}, {3, "."}, {4, "n"}};
    PreparedAnswer cMajor = prepareAnswer(input, PreparationMode::Correction);
    EXPECT_EQ(cMajor.error, AccidentalInCMajor);
    EXPECT_EQ(cMajor.markedNotes, std::vector<int>{2});

    // One sharp in the signature, or a minor key, lets the same symbols pass.
    input.keySignature = 1;
    EXPECT_EQ(prepareAnswer(input, PreparationMode::Correction).error, PreparationOk);
    input.keySignature = 0;
    input.isMinor = true;
    EXPECT_EQ(prepareAnswer(input, PreparationMode::Correction).error, PreparationOk);
}

TEST(AnswerPreparation, VoiceCountsMarkEveryNoteOfTheOffendingSlots) {
    AnswerInput full = exercise(1, 3);
    addChord(full, 1, 1);
    addChord(full, 2, 5);
    addChord(full, 3, 9);
    // Returns a copy of the input without the note of that index.
    auto without = [](AnswerInput input, int index) {
        std::erase_if(input.notes, [index](const AnswerNote& n) { return n.index == index; });
        return input;
    };

    // Removing note 5, the soprano of slot 2, marks the three notes left there.
    PreparedAnswer fewer = prepareAnswer(without(full, 5), PreparationMode::Correction);
    EXPECT_EQ(fewer.error, TooFewVoices);
    EXPECT_EQ(fewer.markedNotes, (std::vector<int>{6, 7, 8}));

    // A half note in slot 1 adds a fifth voice to slot 2.
    AnswerInput held = full;
    held.notes[0].tag = "U2";
    PreparedAnswer more = prepareAnswer(held, PreparationMode::Correction);
    EXPECT_EQ(more.error, TooManyVoices);
    // Slot 2 holds its four onsets plus the held note 1, and all five are marked.
    EXPECT_EQ(more.markedNotes, (std::vector<int>{1, 5, 6, 7, 8}));

    // With both faults the code of the last offending slot stands.
    EXPECT_EQ(prepareAnswer(without(held, 9), PreparationMode::Correction).error, TooFewVoices);
    EXPECT_EQ(prepareAnswer(without(held, 2), PreparationMode::Correction).error, TooManyVoices);
}

TEST(AnswerPreparation, FiveOnsetsInOneSlotStopBeforeAnythingIsMarked) {
    AnswerInput input = exercise(1, 1);
    addChord(input, 1, 1);
    // A fifth note starts in slot 1. The flat on note 2 would fail the C major check too, yet no
    // note is marked.
    input.notes.push_back(note(5, 1, 76));
    input.symbols = {{2, "b"}};
    PreparedAnswer prepared = prepareAnswer(input, PreparationMode::Correction);
    EXPECT_EQ(prepared.error, TooManyOnsets);
    EXPECT_TRUE(prepared.markedNotes.empty());
}

TEST(AnswerPreparation, ChordBoxesMustAllHoldChordsAndStandInSlots) {
    AnswerInput input = exercise(1, 2);
    addChord(input, 1, 1);
    addChord(input, 2, 5);
    // Both an empty tag and a bare "U" count as an empty box.
    input.chordBoxes[1].tag = "";
    EXPECT_EQ(prepareAnswer(input, PreparationMode::Correction).error, ChordBoxEmpty);
    input.chordBoxes[1].tag = "U";
    EXPECT_EQ(prepareAnswer(input, PreparationMode::Correction).error, ChordBoxEmpty);
    input.chordBoxes[1].tag = "U0005";
    input.chordBoxes[1].left += 1; // a box off its slot makes one onset fewer than boxes
    EXPECT_EQ(prepareAnswer(input, PreparationMode::Correction).error, TooManyVoices);
    // The generator reads the chords that stand in slots and ignores empty boxes.
    input.chordBoxes[1].tag = "";
    // Generator mode gets only the given bass notes, one per slot.
    input.notes = {note(1, 1, 48, "L4"), note(2, 2, 43, "L4")};
    PreparedAnswer generator = prepareAnswer(input, PreparationMode::Generator);
    EXPECT_EQ(generator.error, PreparationOk);
    // Only the filled box in slot 1 yields a chord.
    EXPECT_EQ(generator.table.chordCount(), 1);
}

TEST(AnswerPreparation, GeneratorModeReadsTheGivenVoiceIntoItsColumn) {
    AnswerInput input = exercise(1, 2);
    // isBassExercise keeps its default here, which sends the notes to the bass column.
    input.notes = {note(1, 1, 48, "L4"), note(2, 2, 43, "L4")};
    PreparedAnswer bass = prepareAnswer(input, PreparationMode::Generator);
    ASSERT_EQ(bass.error, PreparationOk);
    // Only the bass column is filled, and the chord number still comes from the box tag.
    EXPECT_EQ(bass.table.chordVoices[2], (std::array<int, 5>{1, 43, 0, 0, 0}));
    // Column 0 is the chord's position, and the bass column holds note index 2.
    EXPECT_EQ(bass.table.chordVoiceLabels[2], (std::array<int, 5>{2, 2, 0, 0, 0}));

    input.isBassExercise = false;
    PreparedAnswer soprano = prepareAnswer(input, PreparationMode::Generator);
    ASSERT_EQ(soprano.error, PreparationOk);
    // In a soprano exercise the same notes fill the soprano column.
    EXPECT_EQ(soprano.table.chordVoices[1], (std::array<int, 5>{1, 0, 0, 0, 48}));
    EXPECT_EQ(soprano.table.chordVoiceLabels[1], (std::array<int, 5>{1, 0, 0, 0, 1}));
}

TEST(AnswerPreparation, GeneratorModeOfABassExerciseRanksNegatedPitches) {
    AnswerInput input = exercise(1, 1);
    // Both notes start in slot 1: 48 is drawn at 204, and 60 higher at 180.
    input.notes = {note(1, 1, 48, "L4"), note(2, 1, 60, "U4")};
    // Drawn higher and sounding higher reads as crossed once the pitches are negated.
    EXPECT_EQ(prepareAnswer(input, PreparationMode::Generator).error, VoicesCrossed);
    input.isBassExercise = false;
    EXPECT_EQ(prepareAnswer(input, PreparationMode::Generator).error, PreparationOk);
}

TEST(AnswerPreparation, GeneratorModeGoesOnAfterANoteLengthError) {
    AnswerInput input = exercise(1, 2);
    // An eighth note in 4/4 fails the length check.
    input.notes = {note(1, 1, 48, "L8"), note(2, 2, 43, "L4")};
    PreparedAnswer prepared = prepareAnswer(input, PreparationMode::Generator);
    EXPECT_EQ(prepared.error, NoteLengthError);
    EXPECT_EQ(prepared.markedNotes, std::vector<int>{1});
    ASSERT_EQ(prepared.table.chordCount(), 2);
    // The refused note is left out, so chord 1 has bass 0 while chord 2 is still filled.
    EXPECT_EQ(prepared.table.pitch(1, Bass), 0);
    EXPECT_EQ(prepared.table.pitch(2, Bass), 43);
}

TEST(AnswerPreparation, MessagesOfTheErrors) {
    // Each pair is an error code and the message number it must map to, with 0 giving 0.
    const std::vector<std::pair<int, int>> messages = {{1, 1}, {2, 2}, {3, 109}, {4, 3},
                                                       {5, 4}, {6, 5}, {7, 115}, {0, 0}};
    for (const auto& [error, message] : messages) {
        EXPECT_EQ(preparationMessageNumber(error), message);
    }
}

} // namespace
} // namespace velsora
