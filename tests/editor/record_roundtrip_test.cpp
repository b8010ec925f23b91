/*
 * Checks that the note records built from a drawn score can rebuild that score and be built again
 * unchanged. `buildNoteRecords` flattens notes, their symbols and the chord boxes into
 * `NoteRecord`s, and `storeNoteRecords` keeps them in the document. `openDocumentIntoScore`
 * redraws a model from a copied document, while `rebuildScore` takes a record list directly.
 * `answerScore` supplies one score with accidentals, a dot, seconds, a unison and chord symbols,
 * which the round-trip test saves and reopens twice.
 */
#include <gtest/gtest.h>

#include "editor/record_builder.h"
#include "editor/score_rebuild.h"
#include "score_fixture.h"

namespace velsora {
namespace {

using testing::accidentalCaption;
using testing::openExercise;
using testing::putNote;

// With no notes written, the records are just the chord boxes that `openExercise` adds, one per
// slot, in slot order.
TEST(RecordBuilder, ChordBoxesOfTwoBarsOfTwoBeats) {
    ScoreModel model;
    openExercise(model, 0, false, 2, 2, 4, true);
    auto records = buildNoteRecords(model);
    ASSERT_EQ(records.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(records[n].labelType, LabelType::ChordBox);
        // Boxes sit 50 apart from 110: slot 1 at 110, slot 4 at 110 + 50 * 3 = 260.
        EXPECT_EQ(records[n].left, 110 + 50 * n);
        EXPECT_EQ(records[n].top, 225);
        EXPECT_EQ(records[n].absTime, n + 1);
        EXPECT_EQ(records[n].index, n + 1);
        EXPECT_EQ(records[n].caption, "Click");
        EXPECT_EQ(records[n].linkItem, "0");
    }
}

// The key-signature glyphs and the note placed on surface 2 must both be left out, so only the
// written note and its symbols remain besides the boxes.
TEST(RecordBuilder, NotesSymbolsAndWhatIsLeftOut) {
    ScoreModel model;
    openExercise(model, 1, false, 1, 4, 4, true);       // G major: key-signature glyphs are "fix"
    int note = putNote(model, 61, 2, false, "U3", "q"); // C sharp, dotted
    PlaceNoteRequest panelNote;
    panelNote.pitch = 60;
    panelNote.tag = "C1";
    panelNote.glyph = "w";
    panelNote.surface = 2;
    model.placeNote(panelNote);

    auto records = buildNoteRecords(model);
    std::vector<const NoteRecord*> notes, symbols;
    for (const auto& r : records) {
        (r.labelType == LabelType::Note ? notes : symbols).push_back(&r);
        EXPECT_NE(r.tag, "fix");
        EXPECT_NE(r.linkItem, "2");
    }
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->index, note);
    EXPECT_EQ(notes[0]->absTime, 2);
    EXPECT_EQ(notes[0]->absNoteNum, 20);
    EXPECT_EQ(notes[0]->stdNoteNum, 61);
    EXPECT_EQ(notes[0]->iCaption, 4);
    EXPECT_EQ(notes[0]->fontName, "zidez2");
    EXPECT_EQ(notes[0]->fontSize, 26);
    // Chord boxes follow the accidental and the dot.
    ASSERT_EQ(symbols.size(), 2u + 4u);
    // The first two symbols belong to the note: their tag is the note's index as text, and their
    // time is its slot, 2.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(symbols[i]->labelType, LabelType::Symbol);
        EXPECT_EQ(symbols[i]->tag, std::to_string(note));
        EXPECT_EQ(symbols[i]->absTime, 2);
    }
}

// A symbol's time comes from the slot of the note that owns it, not from where the symbol is
// drawn.
TEST(RecordBuilder, SymbolTakesTheSlotOfItsNote) {
    ScoreModel model;
    openExercise(model, 0, false, 2, 4, 4, true);
    int note = putNote(model, 61, 5, false);
    // Pitch 61 in C major needs an accidental, so `accidentalOf` returns a nonzero label index
    // here.
    int label = model.score().accidentalOf(note);
    model.score().symbols().find(label)->left = 10; // drawn far away
    for (const auto& r : buildNoteRecords(model)) {
        if (r.labelType == LabelType::Symbol) {
            EXPECT_EQ(r.absTime, 5);
        }
    }
}

// A small answer with accidentals, a dot, displaced seconds and chord symbols.
ScoreModel answerScore() {
    ScoreModel model;
    // Key -1 with 2 bars of 3 beats gives six slots, which the bass fills one per beat.
    openExercise(model, -1, false, 2, 3, 4, true, "exercise");
    // Bass (given) and an upper voice with chromatic notes.
    int slots[] = {1, 2, 3, 4, 5, 6};
    int bass[] = {41, 46, 48, 53, 48, 41};
    for (int i = 0; i < 6; ++i) {
        putNote(model, bass[i], slots[i], true, "L4", "Q");
    }
    putNote(model, 69, 1, false);
    putNote(model, 70, 2, false);
    putNote(model, 71, 3, false); // B natural in F major
    putNote(model, 71, 4, false); // the natural still applies
    putNote(model, 66, 4, false, "U4", "q");
    putNote(model, 64, 4, false, "U4", "q"); // a second below: set apart
    putNote(model, 72, 5, false, "U1.5", "h");
    putNote(model, 65, 6, true);
    putNote(model, 65, 6, true); // unison
    // Chord symbols go into the boxes of slots 1 and 2, so boxes with chords are stored too.
    model.score().setChordBoxChord(1, 'U', "0001", "I");
    model.score().setChordBoxChord(2, 'L', "0003", "IV");
    return model;
}

// Stores the records, reopens them, then reopens the records of that first rebuild; the second
// build must equal the first exactly.
TEST(ScoreRebuild, OpenRebuildSaveReproducesTheRecords) {
    ScoreModel model = answerScore();
    storeNoteRecords(model);
    auto records = model.score().document().noteRecords;

    ScoreModel reopened;
    reopened.score().document() = model.score().document();
    openDocumentIntoScore(reopened);
    // A freshly opened document counts as unchanged.
    EXPECT_FALSE(reopened.score().document().isDirty);
    auto first = buildNoteRecords(reopened);

    ScoreModel again;
    again.score().document() = reopened.score().document();
    // The records from the first rebuild replace the stored ones, so this checks that rebuilding
    // reaches a stable result.
    again.score().document().noteRecords = first;
    openDocumentIntoScore(again);
    EXPECT_EQ(buildNoteRecords(again), first);

    // The notes come back with the same pitches, positions and glyphs.
    auto notesOf = [](const std::vector<NoteRecord>& rs) {
        std::vector<NoteRecord> notes;
        for (const auto& r : rs) {
            if (r.labelType == LabelType::Note) {
                notes.push_back(r);
            }
        }
        return notes;
    };
    // Only Note records are compared with the set stored before reopening.
    EXPECT_EQ(notesOf(first), notesOf(records));
}

TEST(ScoreRebuild, LaterNoteKeepsItsPitchWhateverTheRecordOrder) {
    // The note of beat 2 was written first; the sharp of beat 1 came later.
    ScoreModel model;
    // Key 0 in one bar of 4/4, so F is natural and only the written sharp changes it.
    openExercise(model, 0, false, 1, 4, 4, true);
    // The beat-2 F is written before the beat-1 F sharp, so its index is lower than the note whose
    // accidental affects it.
    int later = putNote(model, 65, 2, false);
    int earlier = putNote(model, 66, 1, false);
    EXPECT_EQ(accidentalCaption(model, earlier), "#");
    EXPECT_EQ(model.score().soundingPitch(later), 66); // the sharp now applies to beat 2 as well
    // The Flat command on the sharpened F gives it a natural, bringing it back to 65.
    ASSERT_TRUE(model.applyAccidental(later, AccidentalCommand::Flat));
    EXPECT_EQ(accidentalCaption(model, later), "n");
    EXPECT_EQ(model.score().soundingPitch(later), 65);
    storeNoteRecords(model);

    ScoreModel reopened;
    reopened.score().document() = model.score().document();
    openDocumentIntoScore(reopened);
    // After reopening, the beat-2 note must keep both its pitch and its natural, whatever order
    // the records come in.
    EXPECT_EQ(reopened.score().soundingPitch(later), 65);
    EXPECT_EQ(accidentalCaption(reopened, later), "n");
    EXPECT_EQ(reopened.score().soundingPitch(earlier), 66);
}

TEST(ScoreRebuild, RecordsThatNameNoSurfaceAreSkipped) {
    ScoreModel model;
    openExercise(model, 0, false, 1, 4, 4, true);
    // Redraw removes the chord boxes that `openExercise` added, so the one box counted at the end
    // comes only from the box record.
    model.redraw();
    NoteRecord stray;
    stray.labelType = LabelType::Note;
    stray.linkItem = "";
    stray.stdNoteNum = 60;
    stray.absTime = 1;
    NoteRecord unknown = stray;
    unknown.linkItem = "7";
    NoteRecord box;
    box.labelType = LabelType::ChordBox;
    box.linkItem = "0";
    box.caption = "V";
    box.tag = "U0004";
    box.absTime = 3;
    box.top = 220;
    box.height = 30;
    // The note with an empty link and the note linked to "7" name no surface, so neither becomes a
    // note.
    rebuildScore(model, {stray, unknown, box});
    EXPECT_EQ(model.score().notes().count(), 0);
    ASSERT_EQ(model.score().chordBoxes().count(), 1);
    const ScoreItem* rebuilt = model.score().chordBoxes().find(1);
    // The box takes the x of slot 3, 110 + 50 * 2 = 210, as in the first test.
    EXPECT_EQ(rebuilt->left, 210);
    EXPECT_EQ(rebuilt->top, 225); // centred where the stored box was centred
    EXPECT_EQ(rebuilt->caption, "V");
}

} // namespace
} // namespace velsora
