/*
 * Tests AnswerBrowser, which reads an answer file of voiced chords and shows one answer at a time
 * on surface 1. Each chord gets a chord box captioned from its chord number, plus four notes with
 * the given voice's value. The file gives the answer count and the chord count on two lines. Then
 * comes one line per answer with five numbers per chord: the chord number and four pitches.
 * Covered are opening, browsing by typed number and by arrows, reopening, every failing open
 * outcome, and malformed or special files.
 */
#include "correction/answer_browser.h"

#include <fstream>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "correction/chord_sequence_file.h"
#include "editor/score_model.h"
#include "generator_test_support.h"
#include "rules_test_support.h"

namespace velsora::testing {
namespace {

struct GivenNote {
    int pitch;
    std::string glyph;
    std::string tag;
};

// An exercise of one bar with one chord box per given note; the given voice is on the bass
// staff in a bass exercise and on the treble staff in a soprano exercise.
void openExercise(ScoreModel& model, const std::vector<GivenNote>& given, int beatsPerBar,
                  bool isBassExercise = true) {
    model.score().setCatalogue(&shippedCatalogue());
    ExerciseHeader& header = model.score().document().header;
    header.barCount = 1;
    header.beatsPerBar = static_cast<std::int16_t>(beatsPerBar);
    header.beatUnit = 4;
    header.isBassExercise = isBassExercise;
    header.validChordCount = 89;
    header.exerciseId = "t01";
    model.redraw();
    int slot = 1;
    for (const GivenNote& note : given) {
        PlaceNoteRequest request;
        request.pitch = note.pitch;
        request.slot = slot;
        request.onBassStaff = isBassExercise;
        request.glyph = note.glyph;
        request.tag = note.tag;
        // Each given note is validated right after it is placed, and then gets an empty chord box
        // at its slot.
        model.validateNote(model.placeNote(request));
        model.score().addChordBox(slot, "", "", 0);
        // Slots advance by an even share of the bar: three notes in 3/4 land in slots 1, 2 and 3.
        slot += beatsPerBar / static_cast<int>(given.size());
    }
}

struct PlacedNote {
    int pitch;
    std::string glyph;
    std::string tag;
    bool operator==(const PlacedNote&) const = default;
};

// The notes of surface 1 in control order.
std::vector<PlacedNote> surfaceNotes(const ScoreModel& model) {
    std::vector<PlacedNote> notes;
    for (const auto& [index, note] : model.score().notes().elements()) {
        // Element 0 is skipped. Only notes on surface 1 are kept, each with its sounding pitch,
        // its caption as glyph, and its tag.
        if (index > 0 && note.surface == 1) {
            notes.push_back({model.score().soundingPitch(index), note.caption, note.tag});
        }
    }
    return notes;
}

std::vector<std::string> surfaceBoxCaptions(const ScoreModel& model) {
    std::vector<std::string> captions;
    for (const auto& [index, box] : model.score().chordBoxes().elements()) {
        // As with the notes, element 0 is skipped and only surface 1 is kept.
        if (index > 0 && box.surface == 1) {
            captions.push_back(box.caption);
        }
    }
    return captions;
}

class AnswerBrowserTest : public TempFolderTest {
protected:
    void SetUp() override {
        // Three given quarter notes, pitches 48, 43 and 48, fill one bar of 3/4 with the tag L4.
        openExercise(model, {{48, "Q", "L4"}, {43, "Q", "L4"}, {48, "Q", "L4"}}, 3);
        // Two answers of three chords each: the first reads chord numbers 1, 4, 1 and the second
        // 1, 13, 1, with other pitches.
        std::ofstream(file("t010001.asn"), std::ios::binary)
            << "2\r\n3\r\n"
            << "1,48,55,64,72,4,43,55,62,71,1,48,55,64,72\r\n"
            << "1,48,60,64,67,13,43,59,65,67,1,48,60,64,72\r\n";
    }

    ScoreModel model;
    // Members are built in declaration order, so the browser must come after the model it is bound
    // to.
    AnswerBrowser browser{model};
};

TEST_F(AnswerBrowserTest, OpeningShowsTheFirstAnswerOnSurfaceOne) {
    ASSERT_EQ(browser.open(file("t010001.asn")), AnswerOpenOutcome::Shown);
    EXPECT_EQ(browser.total(), 2);
    EXPECT_EQ(browser.value(), 1);
    // Opening makes surface 1 the active surface and shows it.
    EXPECT_EQ(model.score().document().activeScore, 1);
    EXPECT_TRUE(model.score().surface(1).visible);
    EXPECT_EQ(surfaceBoxCaptions(model), (std::vector<std::string>{"I", "V", "I"}));
    // The answer's boxes follow the stored ones, so storedBoxCount() + 2 is the second shown box,
    // and its tag carries chord 4 as "L0004".
    EXPECT_EQ(model.score().chordBoxes().find(browser.storedBoxCount() + 2)->tag, "L0004");
    // Every note keeps the given tag L4, and within each chord the glyph alternates Q, q, Q, q
    // from bass to soprano.
    const std::vector<PlacedNote> expected = {
        {48, "Q", "L4"}, {55, "q", "L4"}, {64, "Q", "L4"}, {72, "q", "L4"},
        {43, "Q", "L4"}, {55, "q", "L4"}, {62, "Q", "L4"}, {71, "q", "L4"},
        {48, "Q", "L4"}, {55, "q", "L4"}, {64, "Q", "L4"}, {72, "q", "L4"},
    };
    EXPECT_EQ(surfaceNotes(model), expected);
}

TEST_F(AnswerBrowserTest, BrowsingByNumberAndArrows) {
    ASSERT_EQ(browser.open(file("t010001.asn")), AnswerOpenOutcome::Shown);
    // Out-of-range numbers (0 and 3 against two answers), a negative, empty text, non-numeric text
    // and trailing garbage all leave answer 1 shown.
    for (const char* ignored : {"0", "3", "-1", "", "abc", "2x"}) {
        EXPECT_FALSE(browser.numberChanged(ignored)) << ignored;
        EXPECT_EQ(browser.value(), 1) << ignored;
    }
    // Spaces around the number are accepted.
    EXPECT_EQ(browser.numberChanged(" 2 "), 2);
    EXPECT_EQ(surfaceBoxCaptions(model), (std::vector<std::string>{"I", "V7", "I"}));
    EXPECT_EQ(surfaceNotes(model).size(), 12u);
    // Index 7 is the soprano of the second chord: 67 in answer 2 and 71 in answer 1.
    EXPECT_EQ(surfaceNotes(model)[7].pitch, 67);

    // The arrows return the new number as text, and going down stops at 1.
    EXPECT_EQ(browser.upDownClicked(true), "2");
    EXPECT_EQ(browser.upDownClicked(false), "1");
    EXPECT_EQ(browser.upDownClicked(false), "1");
    EXPECT_EQ(browser.numberChanged("1"), 1);
    EXPECT_EQ(surfaceNotes(model)[7].pitch, 71);
}

TEST_F(AnswerBrowserTest, ReopeningReplacesTheChordBoxesOfSurfaceOne) {
    ASSERT_EQ(browser.open(file("t010001.asn")), AnswerOpenOutcome::Shown);
    ASSERT_EQ(browser.open(file("t010001.asn")), AnswerOpenOutcome::Shown);
    EXPECT_EQ(surfaceBoxCaptions(model).size(), 3u);
    EXPECT_EQ(surfaceNotes(model).size(), 12u);
    // The second open replaces the first one's boxes and notes, and the stored count stays at the
    // three given boxes.
    EXPECT_EQ(browser.storedBoxCount(), 3);
}

TEST_F(AnswerBrowserTest, FailuresOfTheOpenCommand) {
    EXPECT_EQ(browser.open(file("missing.asn")), AnswerOpenOutcome::MissingFile);
    EXPECT_EQ(browser.open(""), AnswerOpenOutcome::NoFileName);

    std::ofstream(file("short.asn"), std::ios::binary)
        << "2\r\n3\r\n1,48,55,64,72,4,43,55,62,71,1,48,55,64,72\r\n1,48,60\r\n";
    EXPECT_EQ(browser.open(file("short.asn")), AnswerOpenOutcome::Unreadable);
    // The complete first answer is still counted, yet nothing is shown.
    EXPECT_EQ(browser.answers().completeAnswers(), 1);
    EXPECT_TRUE(surfaceNotes(model).empty());

    ScoreModel empty;
    AnswerBrowser withoutExercise(empty);
    // A model with no exercise gives NoExercise even for the valid file.
    EXPECT_EQ(withoutExercise.open(file("t010001.asn")), AnswerOpenOutcome::NoExercise);
}

TEST_F(AnswerBrowserTest, MalformedAnswerFilesEndWithoutHarm) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "answers\r\n"},
        {"a huge count and nothing else", "2000000000\r\n2000000\r\n1,2,3\r\n"},
        {"pitch beyond 16 bits", "1\r\n1\r\n1,48,55,64,99999\r\n"},
        {"negative count", "-1\r\n3\r\n"},
        // A x n x 5 wraps in 64 bits to a handful of numbers.
        {"counts whose product wraps", "2147418113\r\n1718039348\r\n1,2,3,4\r\n"},
        {"no chords", "1\r\n0\r\n"},
    };
    // Each case overwrites the same file. readAnswerFile must report it incomplete with no
    // complete answers, the open must fail, and showNext must then show nothing.
    for (const auto& [name, text] : cases) {
        std::ofstream(file("bad.asn"), std::ios::binary | std::ios::trunc) << text;
        const AnswerFileContent content = readAnswerFile(file("bad.asn"));
        EXPECT_FALSE(content.complete) << name;
        EXPECT_EQ(content.answers.completeAnswers(), 0) << name;
        EXPECT_EQ(browser.open(file("bad.asn")), AnswerOpenOutcome::Unreadable) << name;
        EXPECT_FALSE(browser.showNext(3, 3, 1)) << name;
    }
    // A folder or a pipe is refused at once instead of being read or waited on.
    ASSERT_EQ(::mkfifo(file("pipe.asn").c_str(), 0600), 0);
    for (const std::string& path : {folder.path().string(), file("pipe.asn")}) {
        EXPECT_FALSE(readAnswerFile(path).complete) << path;
        // ChordSequenceFile::open must refuse the same folder and pipe.
        EXPECT_FALSE(ChordSequenceFile::open(path, 3).ok()) << path;
    }
}

class AnswerBrowserDisplay : public TempFolderTest {};

TEST_F(AnswerBrowserDisplay, WholeNotesStayWholeNotes) {
    ScoreModel model;
    // A single whole note in 4/4, so its one chord box sits in slot 1.
    openExercise(model, {{48, "w", "L1"}}, 4);
    const std::string path = file("whole.asn");
    std::ofstream(path, std::ios::binary) << "1\r\n1\r\n1,48,55,64,72\r\n";
    AnswerBrowser browser(model);
    ASSERT_EQ(browser.open(path), AnswerOpenOutcome::Shown);
    const std::vector<PlacedNote> expected = {
        {48, "w", "L1"}, {55, "w", "L1"}, {64, "w", "L1"}, {72, "w", "L1"}};
    EXPECT_EQ(surfaceNotes(model), expected);
}

TEST_F(AnswerBrowserDisplay, SopranoExerciseAnswersAreShownByVoice) {
    ScoreModel model;
    // A soprano exercise: one quarter note at 72 on the treble staff in a bar of one beat.
    openExercise(model, {{72, "q", "L4"}}, 1, false);
    const std::string path = file("soprano.asn");
    // Soprano first, then bass, tenor and alto.
    std::ofstream(path, std::ios::binary) << "1\r\n1\r\n1,72,48,55,64\r\n";
    AnswerBrowser browser(model);
    ASSERT_EQ(browser.open(path), AnswerOpenOutcome::Shown);
    const std::vector<PlacedNote> expected = {
        {72, "q", "L4"}, {48, "Q", "L4"}, {55, "q", "L4"}, {64, "Q", "L4"}};
    EXPECT_EQ(surfaceNotes(model), expected);
    int onBassStaff = 0;
    for (const auto& [index, note] : model.score().notes().elements()) {
        // Notes centred below y = 158 are counted as bass-staff notes, and only the bass and tenor
        // should qualify.
        if (index > 0 && note.surface == 1 && note.centreY() > 158) {
            ++onBassStaff;
        }
    }
    EXPECT_EQ(onBassStaff, 2);
}

} // namespace
} // namespace velsora::testing
