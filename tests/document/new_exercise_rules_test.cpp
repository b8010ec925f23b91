/*
 * Tests the widget-free rules behind the new-exercise dialog. acceptNewExercise checks the form's
 * text fields. It returns either a choice or an error whose message is the refusal text and whose
 * code is the NewExerciseField to focus. chooseMode and chooseChordFamily change the form the way
 * the mode buttons and family list do, newExerciseFormFor seeds the form from the open exercise's
 * header, and maxValidChordCount gives the chord limit passed to acceptNewExercise.
 */
#include <gtest/gtest.h>

#include "document/new_exercise_rules.h"

namespace velsora {
namespace {

// 89 is what maxValidChordCount returns for a 178-definition catalogue, as
// ChordLimitIsOneModeOfTheCatalogue checks.
constexpr int kMaxChords = 89;

// The chord count defaults to "5", the count the form shows for the first family.
NewExerciseForm form(const std::string& bars, const std::string& beats,
                     const std::string& chords = "5") {
    NewExerciseForm f;
    f.bars = bars;
    f.beatsPerBar = beats;
    f.chordCount = chords;
    return f;
}

// 16 x 20 = 320 slots is accepted and 17 x 20 = 340 is refused. 99999 x 99999 must be refused
// rather than wrap around. Zero or negative counts get the no-beats text, and text that is not a
// number gets the not-a-number text. 0 chords counts as not a number. A leading plus sign and
// surrounding blanks are accepted.
TEST(NewExerciseRules, OkAcceptsOrRefuses) {
    struct Case {
        const char* what;
        NewExerciseForm form;
        const char* refusal; // nullptr: accepted
        NewExerciseField focus;
    };
    const Case cases[] = {
        {"16 x 20 is the largest score", form("16", "20"), nullptr, {}},
        {"17 x 20 is too many", form("17", "20"), kTooManySlotsText, NewExerciseField::Bars},
        {"one huge factor cannot overflow", form("99999", "99999"), kTooManySlotsText,
         NewExerciseField::Bars},
        {"no bars", form("0", "4"), kNoBeatsText, NewExerciseField::Bars},
        {"negative beats", form("2", "-3"), kNoBeatsText, NewExerciseField::BeatsPerBar},
        {"bars not a number", form("2a", "2"), kNotANumberText, NewExerciseField::Bars},
        {"empty beats", form("2", ""), kNotANumberText, NewExerciseField::BeatsPerBar},
        {"all chords of a mode", form("2", "2", "89"), nullptr, {}},
        {"more chords than a mode holds", form("2", "2", "90"), kTooManyChordsText,
         NewExerciseField::ChordFamily},
        {"no chords", form("2", "2", "0"), kNotANumberText, NewExerciseField::ChordCount},
        {"blanks around numbers", form(" 3 ", "+4"), nullptr, {}},
    };
    for (const Case& c : cases) {
        Result<NewExerciseChoice> result = acceptNewExercise(c.form, kMaxChords);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(result.ok()) << c.what;
            continue;
        }
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error().message, c.refusal) << c.what;
        // The error code carries the field to focus as its integer value.
        EXPECT_EQ(result.error().code, static_cast<int>(c.focus)) << c.what;
    }
}

// beatUnitIndex 1 gives a unit of 4. Choosing minor moves the key selection to "Cm". The key
// signature is signed, negative for the major key at index 13 and positive for the minor key at
// index 0.
TEST(NewExerciseRules, ChoiceTakesTheControls) {
    NewExerciseForm f = form("3", "3");
    f.beatUnitIndex = 1;
    chooseMode(f, false);
    f.keyIndex = 13; // Gb
    Result<NewExerciseChoice> major = acceptNewExercise(f, kMaxChords);
    ASSERT_TRUE(major.ok());
    EXPECT_EQ(major->barCount, 3);
    EXPECT_EQ(major->beatsPerBar, 3);
    EXPECT_EQ(major->beatUnit, 4);
    EXPECT_EQ(major->validChordCount, 5);
    EXPECT_FALSE(major->isMinor);
    EXPECT_EQ(major->keySignature, -6);

    chooseMode(f, true);
    EXPECT_EQ(kMinorKeyNames[f.keyIndex], "Cm");
    f.keyIndex = 0; // D#m
    Result<NewExerciseChoice> minor = acceptNewExercise(f, kMaxChords);
    ASSERT_TRUE(minor.ok());
    EXPECT_TRUE(minor->isMinor);
    EXPECT_EQ(minor->keySignature, 6);
}

// The chord count comes from the family item itself: index 7 gives 56 in the minor list and 40 in
// the major list. A mode change selects the first family again, and an index past the list leaves
// the count unchanged.
TEST(NewExerciseRules, FamilyCountFollowsTheItemNotThePosition) {
    NewExerciseForm f;
    chooseMode(f, true);
    ASSERT_EQ(chordFamiliesFor(true).size(), 9u);
    chooseChordFamily(f, 7);
    EXPECT_EQ(chordFamiliesFor(true)[7].caption, "ドッペルドミナント");
    EXPECT_EQ(f.chordCount, "56");

    chooseMode(f, false);
    EXPECT_EQ(f.chordCount, "5") << "a mode choice selects the first family again";
    chooseChordFamily(f, 7);
    EXPECT_EQ(f.chordCount, "40");
    chooseChordFamily(f, 10);
    EXPECT_EQ(f.chordCount, "40") << "an index outside the list changes nothing";
}

// An empty header gives 2 bars, 2 beats, unit 2, C major and 5 chords. An open exercise's bars,
// beats and unit are copied. A unit missing from kBeatUnits, such as 3, keeps the default
// selection.
TEST(NewExerciseRules, DialogOpensWithTheMetreOfTheOpenExercise) {
    ExerciseHeader none;
    NewExerciseForm fresh = newExerciseFormFor(none);
    EXPECT_EQ(fresh.bars, "2");
    EXPECT_EQ(fresh.beatsPerBar, "2");
    EXPECT_EQ(kBeatUnits[fresh.beatUnitIndex], 2);
    EXPECT_EQ(kMajorKeyNames[fresh.keyIndex], "C");
    EXPECT_EQ(fresh.chordCount, "5");

    ExerciseHeader open;
    open.barCount = 4;
    open.beatsPerBar = 3;
    open.beatUnit = 8;
    NewExerciseForm following = newExerciseFormFor(open);
    EXPECT_EQ(following.bars, "4");
    EXPECT_EQ(following.beatsPerBar, "3");
    EXPECT_EQ(kBeatUnits[following.beatUnitIndex], 8);

    open.beatUnit = 3;
    EXPECT_EQ(kBeatUnits[newExerciseFormFor(open).beatUnitIndex], 2)
        << "an unknown unit leaves the selection";
}

// In these two cases the limit is the smaller of the first argument and half the second: 178 and
// 178 / 2 give 89; 100 and 300 / 2 give 100.
TEST(NewExerciseRules, ChordLimitIsOneModeOfTheCatalogue) {
    EXPECT_EQ(maxValidChordCount(178, 178), 89);
    EXPECT_EQ(maxValidChordCount(100, 300), 100);
}

} // namespace
} // namespace velsora
