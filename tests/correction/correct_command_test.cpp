#include "correction/correct_command.h"

#include <gtest/gtest.h>

#include "editor/fault_marks.h"
#include "editor/score_model.h"

namespace velsora {
namespace {

// The installed catalogues, read from the application folder the tests run in.
struct Catalogues {
    ChordCatalogue chords = ChordCatalogue::load("Chord2.crd").value();
    TextCatalogue messages = TextCatalogue::load("Message1.mgt").value();
};

const Catalogues& catalogues() {
    static const Catalogues loaded;
    return loaded;
}

struct ScoreChord {
    std::string key;
    std::array<int, 4> pitches; // bass, tenor, alto, soprano
};

// A bass exercise of one bar with one chord per beat; the bass is given.
ScoreModel scoreOf(const std::vector<ScoreChord>& chords, int keySignature = 0,
                   bool isPractice = false) {
    ScoreModel model;
    model.score().setCatalogue(&catalogues().chords);
    ExerciseHeader& header = model.score().document().header;
    header.barCount = 1;
    header.beatsPerBar = static_cast<std::int16_t>(chords.size());
    header.beatUnit = 4;
    header.isBassExercise = true;
    header.validChordCount = 89;
    header.keySignature = static_cast<std::int16_t>(keySignature);
    header.isPractice = isPractice;
    model.redraw();
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const int slot = static_cast<int>(c) + 1;
        for (std::size_t v = 0; v < 4; ++v) {
            PlaceNoteRequest req;
            req.pitch = chords[c].pitches[v];
            req.slot = slot;
            req.onBassStaff = v < 2;
            req.glyph = v % 2 == 0 ? "Q" : "q";
            req.tag = v == 0 ? "L4" : "U4";
            model.placeNote(req);
        }
        model.score().addChordBox(slot, "", "U" + chords[c].key, 0);
    }
    return model;
}

TEST(CorrectCommand, CleanAnswerOnTheScoreIsCongratulated) {
    ScoreModel model = scoreOf({{"0001", {48, 55, 64, 72}},
                                {"0003", {53, 57, 65, 72}},
                                {"0004", {55, 59, 62, 67}},
                                {"0001", {48, 60, 64, 67}}});
    CorrectPreparation prepared = prepareCorrection(model, catalogues().messages);
    ASSERT_EQ(prepared.stage, CorrectStage::Prepared);
    ASSERT_EQ(prepared.table.chordCount(), 4);
    EXPECT_EQ(prepared.table.chordVoices[3], (std::array<int, 5>{4, 55, 59, 62, 67}));
    Result<CorrectionRun> run =
        correctPreparedAnswer(model, prepared.table, catalogues().chords, catalogues().messages);
    ASSERT_TRUE(run.ok()) << run.error().message;
    EXPECT_TRUE(run->report.isClean());
    EXPECT_EQ(run->report.headlineText, catalogues().messages.text(39));
}

TEST(CorrectCommand, MarksOfTheReportArePaintedOnTheNotes) {
    // Tenor and soprano move in fifths, C4-G4 to D4-A4, in a practice exercise ending on II.
    ScoreModel model = scoreOf({{"0001", {48, 60, 64, 67}}, {"0002", {50, 62, 65, 69}}}, 0, true);
    CorrectPreparation prepared = prepareCorrection(model, catalogues().messages);
    ASSERT_EQ(prepared.stage, CorrectStage::Prepared);
    Result<CorrectionRun> run =
        correctPreparedAnswer(model, prepared.table, catalogues().chords, catalogues().messages);
    ASSERT_TRUE(run.ok());
    ASSERT_EQ(run->report.row, VerdictRow::Parallels);
    for (int note : markedNotes(run->report, run->faults)) {
        EXPECT_EQ(model.score().note(note)->foreColor, kColourFault);
    }
    // Bass and tenor also move in octaves, and bass and soprano in twelfths: bass and tenor take
    // part in both faults and name both, the soprano only the fifths, the alto nothing.
    const std::string octaves = catalogues().messages.text(34);
    const std::string fifths = catalogues().messages.text(35);
    EXPECT_EQ(faultTipOf(model, 1), octaves + "\n" + fifths);
    EXPECT_EQ(faultTipOf(model, 2), octaves + "\n" + fifths);
    EXPECT_EQ(faultTipOf(model, 4), fifths);
    EXPECT_EQ(faultTipOf(model, 3), "");
    // The next correction clears the marks and what they said before preparing again.
    prepareCorrection(model, catalogues().messages);
    for (int note : model.score().notes().indices()) {
        EXPECT_EQ(model.score().note(note)->foreColor, kColourBlack);
    }
    EXPECT_TRUE(model.view().faults.tips.empty());
}

TEST(CorrectCommand, PreparationErrorPaintsItsNotesAndNamesTheError) {
    // In F major the soprano F flat is drawn above the alto E sharp but sounds lower.
    ScoreModel model = scoreOf({{"0001", {53, 57, 64, 65}}}, -1);
    ASSERT_TRUE(model.applyAccidental(3, AccidentalCommand::Sharp));
    ASSERT_TRUE(model.applyAccidental(4, AccidentalCommand::Flat));
    ASSERT_EQ(model.score().soundingPitch(3), 65);
    ASSERT_EQ(model.score().soundingPitch(4), 64);
    CorrectPreparation prepared = prepareCorrection(model, catalogues().messages);
    EXPECT_EQ(prepared.stage, CorrectStage::PreparationFailed);
    EXPECT_EQ(prepared.error, VoicesCrossed);
    EXPECT_EQ(prepared.errorText,
              catalogues().messages.text(3) + "\n声部の上下の入れ替わり Error No. 4");
    for (int note : {3, 4}) {
        EXPECT_EQ(model.score().note(note)->foreColor, kColourFault);
        EXPECT_EQ(faultTipOf(model, note), catalogues().messages.text(3));
    }
}

TEST(CorrectCommand, PendingKeyboardNoteIsConfirmedFirst) {
    ScoreModel model = scoreOf({{"0001", {48, 55, 64, 72}}});
    model.editing().keyboardNote = 4;
    model.score().note(4)->foreColor = kColourKeyboardNote;
    CorrectPreparation prepared = prepareCorrection(model, catalogues().messages);
    EXPECT_FALSE(prepared.keyboardNoteRefused);
    EXPECT_EQ(model.editing().keyboardNote, 0);
    EXPECT_EQ(prepared.stage, CorrectStage::Prepared);
}

TEST(CorrectCommand, NothingIsPreparedWithoutMessages) {
    ScoreModel model = scoreOf({{"0001", {48, 55, 64, 72}}});
    CorrectPreparation prepared = prepareCorrection(model, TextCatalogue());
    EXPECT_EQ(prepared.stage, CorrectStage::NoMessageCatalogue);
}

TEST(CorrectCommand, ContextReadsTheHalfCadenceList) {
    ExerciseHeader header;
    header.halfCadenceList = "00040012";
    EXPECT_EQ(correctionContext(header, catalogues().chords).halfCadencePositions,
              (std::vector<int>{4, 12}));
    header.halfCadenceList = "";
    EXPECT_TRUE(correctionContext(header, catalogues().chords).halfCadencePositions.empty());
}

} // namespace
} // namespace velsora
