/*
 * Tests building per-score playback schedules from note lists and the checks that refuse a score
 * before playing. noteAt places a note's x at 127 + 50 per slot after the first, so slot 5 is at
 * 327. The surface argument chooses which of the schedule's scores receives the note. Each
 * schedule row holds, per slot, the pitches struck or released by voices 1 to 4, and the note
 * indices newly started. Refusals carry a kind, an icon and a text built from bar, beat, note name
 * and message number.
 */
#include "editor/playback_schedule.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

PlaybackNote noteAt(int index, int slot, int pitch, std::string tag = "L4", int surface = 0) {
    return {index, surface, 127 + 50.0 * (slot - 1), std::move(tag), pitch};
}

// Two bars of four beats in unit 4, giving 8 slots; the six-eight case below shows the same fields
// as {bars, beats, beatUnit}.
const PlaybackMetre kFourFour{2, 4, 4};

// Renders a message number as "<n>" so the expected texts show which message was chosen and what
// was written around it.
std::string messageText(int number) {
    return "<" + std::to_string(number) + ">";
}

// A lone given voice is played in voice 4, the top voice. Each note is released in the slot after
// it, and the last one is released in off[3] with no strike there.
TEST(PlaybackSchedule, GivenVoiceAloneIsTheTopVoice) {
    std::vector<PlaybackNote> notes = {noteAt(1, 1, 48), noteAt(2, 2, 43)};
    ScheduleBuild build = buildSchedule(notes, kFourFour);
    ASSERT_TRUE(build.ok());
    const ScoreSchedule& s = build.schedule.scores[0];
    EXPECT_EQ(s.on[1][4], 48);
    EXPECT_EQ(s.on[1][1], 0);
    EXPECT_EQ(s.notes[2][4], 2);
    EXPECT_EQ(s.off[2][4], 48);
    EXPECT_EQ(s.off[3][4], 43);
    EXPECT_FALSE(s.strikesAt(3));
}

// In slot 1 the pitches 67, 48, 72 and 60 are sorted to 48, 60, 67 and 72 for voices 1 to 4. The
// note indices follow the same order: 2, 4, 1 and 3.
TEST(PlaybackSchedule, VoicesFollowPitchNotStaffOrOrder) {
    std::vector<PlaybackNote> notes = {noteAt(1, 1, 67, "U4"), noteAt(2, 1, 48),
                                       noteAt(3, 1, 72, "U4"), noteAt(4, 1, 60, "U4"),
                                       noteAt(5, 2, 64, "U4"), noteAt(6, 2, 64, "U4")};
    ScheduleBuild build = buildSchedule(notes, kFourFour);
    ASSERT_TRUE(build.ok());
    const ScoreSchedule& s = build.schedule.scores[0];
    EXPECT_EQ(s.on[1], (ScoreSchedule::Row{0, 48, 60, 67, 72}));
    EXPECT_EQ(s.notes[1], (ScoreSchedule::Row{0, 2, 4, 1, 3}));
    // A unison: the later note takes the higher voice.
    EXPECT_EQ(s.notes[2][4], 6);
    EXPECT_EQ(s.notes[2][3], 5);
}

// The whole note is struck again at each of slots 1 to 4, but only slot 1 lists its index as newly
// started. The L1.5 note from slot 5 covers three slots and is released at slot 8.
TEST(PlaybackSchedule, LongNotesAreStruckAgainAtEverySlotTheyCover) {
    std::vector<PlaybackNote> notes = {noteAt(1, 1, 60, "L1"), noteAt(2, 5, 62, "L1.5")};
    ScheduleBuild build = buildSchedule(notes, kFourFour);
    ASSERT_TRUE(build.ok());
    const ScoreSchedule& s = build.schedule.scores[0];
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(s.on[slot][4], 60) << slot;
    }
    EXPECT_EQ(s.notes[2][4], 0);
    EXPECT_EQ(s.off[5][4], 60);
    EXPECT_EQ(s.on[7][4], 62);
    EXPECT_EQ(s.off[8][4], 62);
}

// A whole note in the last slot, 8, on surface 1 is struck once and released at slot 9, one past
// the end. Score 0 receives nothing from it.
TEST(PlaybackSchedule, AnswerScoreNoteHeldPastTheEndIsCut) {
    std::vector<PlaybackNote> notes = {noteAt(1, 8, 60, "U1", 1)};
    ScheduleBuild build = buildSchedule(notes, kFourFour);
    ASSERT_TRUE(build.ok());
    const ScoreSchedule& s = build.schedule.scores[1];
    EXPECT_EQ(s.on[8][4], 60);
    EXPECT_EQ(s.off[9][4], 60);
    EXPECT_EQ(build.schedule.scores[0].on[8][4], 0);
}

TEST(PlaybackSchedule, RefusesNoteValuesThatDoNotFillWholeSlotsNamingTheNote) {
    struct Case {
        std::string tag;
        int slot;
        PlaybackMetre metre;
        PlaybackRefusal::Kind kind;
        std::string text;
    };
    // The bar and beat in each text follow from the slot and the metre: slot 7 in 4/4 is bar 2,
    // beat 3; slot 11 in 6/8 is bar 2, beat 5. Each text ends with the metre's beat unit after the
    // message number.
    const Case cases[] = {
        {"U8", 7, {2, 4, 4}, PlaybackRefusal::Kind::ShorterThanSlot, "2小節3拍目の8分音符：<41>4"},
        {"U3",
         1,
         {2, 4, 4},
         PlaybackRefusal::Kind::NotWholeSlots,
         "1小節1拍目の付点4分音符：<42>4"},
        {"U0.75",
         2,
         {2, 2, 1},
         PlaybackRefusal::Kind::NotWholeSlots,
         "1小節2拍目の付点全音符：<42>1"},
        // Six-eight: the beats of the bar are eighths, so the fifth slot of bar 2 is beat 5.
        {"U6",
         11,
         {2, 6, 8},
         PlaybackRefusal::Kind::NotWholeSlots,
         "2小節5拍目の付点8分音符：<42>8"},
    };
    for (const Case& c : cases) {
        // Every case starts with a one-slot given note in slot 1, written as "L" followed by the
        // beat unit, so that only the second note can cause the refusal.
        std::vector<PlaybackNote> notes = {noteAt(1, 1, 55, "L" + std::to_string(c.metre.beatUnit)),
                                           noteAt(2, c.slot, 60, c.tag)};
        ScheduleBuild build = buildSchedule(notes, c.metre);
        ASSERT_FALSE(build.ok()) << c.tag;
        EXPECT_EQ(build.refusal->kind, c.kind) << c.tag;
        EXPECT_EQ(build.refusal->text(messageText), c.text) << c.tag;
        EXPECT_EQ(build.refusal->icon(), MessageIcon::Information);
    }
}

// A score holding only a C-kind note counts as empty. It is refused with message 40 alone and the
// exclamation icon instead of the information one.
TEST(PlaybackSchedule, ChordMemberNotesAloneAreNoScore) {
    std::vector<PlaybackNote> notes = {noteAt(1, 1, 60, "C1", 2)};
    ScheduleBuild build = buildSchedule(notes, kFourFour);
    ASSERT_FALSE(build.ok());
    EXPECT_EQ(build.refusal->text(messageText), "<40>");
    EXPECT_EQ(build.refusal->icon(), MessageIcon::Exclamation);
}

// Slot 6 in 4/4 is bar 2, beat 2, which both numbers in the text name. With the C1 note and one
// plain note removed, four notes are left and nothing is refused.
TEST(PlaybackChecks, FiveNotesInASlotNameItsBarAndBeat) {
    std::vector<PlaybackNote> notes;
    for (int i = 1; i <= 5; ++i) {
        notes.push_back(noteAt(i, 6, 50 + i));
    }
    notes.push_back(noteAt(6, 6, 40, "C1"));
    std::optional<PlaybackRefusal> refusal = checkBeforePlaying(notes, kFourFour);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, PlaybackRefusal::Kind::CrowdedSlot);
    EXPECT_EQ(refusal->text(messageText), "2<51>2<52>");

    notes.pop_back();
    notes.pop_back();
    EXPECT_FALSE(checkBeforePlaying(notes, kFourFour));
}

// The L1 note fills bar 1 exactly, and the U2 note at slot 3 ends at slot 4, so neither is marked.
// The half note at slot 4 runs into slot 5, and the whole note at slot 6 runs past slot 8.
TEST(PlaybackChecks, NotesOverrunningTheirBarAreMarkedAndNamedInTimeOrder) {
    std::vector<PlaybackNote> notes = {noteAt(1, 1, 60, "L1"), noteAt(2, 3, 62, "U2"),
                                       noteAt(3, 4, 64, "U2"), noteAt(4, 6, 65, "U1")};
    std::optional<PlaybackRefusal> refusal = checkBeforePlaying(notes, kFourFour);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->kind, PlaybackRefusal::Kind::BarOverrun);
    EXPECT_EQ(refusal->overrunNotes, (std::vector<int>{3, 4}));
    EXPECT_EQ(refusal->text(messageText), "1小節4拍目の2分音符、2小節2拍目の全音符：<53>");

    // Written later but earlier in time, a third and a fourth note; beyond three the names stop.
    notes.push_back(noteAt(5, 2, 67, "U1"));
    notes.push_back(noteAt(6, 8, 69, "U2"));
    refusal = checkBeforePlaying(notes, kFourFour);
    ASSERT_TRUE(refusal);
    // overrunNotes stays in index order, while the text lists the notes by time. It stops after
    // three names and adds a suffix for the rest.
    EXPECT_EQ(refusal->overrunNotes, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(refusal->text(messageText),
              "1小節2拍目の全音符、1小節4拍目の2分音符、2小節2拍目の全音符など：<53>");

    // Another voice's whole note at the same place reads alike and is not named twice.
    notes.pop_back();
    // Note 7 is a whole note at slot 2 like note 5. Its name equals one already listed, so the
    // text holds three distinct names and no suffix.
    notes.push_back(noteAt(7, 2, 72, "U1"));
    refusal = checkBeforePlaying(notes, kFourFour);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text(messageText),
              "1小節2拍目の全音符、1小節4拍目の2分音符、2小節2拍目の全音符：<53>");
}

} // namespace
} // namespace velsora
