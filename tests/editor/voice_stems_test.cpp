#include "editor/voice_stems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/keyboard_entry.h"
#include "editor/pointer_entry.h"
#include "editor/record_builder.h"
#include "score_fixture.h"

namespace velsora {
namespace {

using testing::openExercise;
using testing::putNote;

// A C major bass exercise with the given bass C3 (stem down) on every beat.
void openBassExercise(ScoreModel& model) {
    openExercise(model, 0, false, 1, 4, 4, true, "exercise");
    for (int slot = 1; slot <= 4; ++slot) {
        putNote(model, 48, slot, true, "L2", "H");
    }
    model.editing().editMode = EditMode::Write;
}

// Writes a note with the mouse on beat 1 at the centre height of a pitch: press, then release.
int writeAt(ScoreModel& model, double y) {
    if (!pressOnScore(model, 132, y, false) || model.editing().draggedNote == 0) {
        return 0;
    }
    int note = model.editing().draggedNote;
    releaseDrag(model, 132, y, false);
    return model.score().note(note) != nullptr ? note : 0;
}

TEST(VoiceStems, TheUpperVoiceOfAStaffStemsUpTheLowerDown) {
    EXPECT_EQ(stemOfVoice(82, 98), StemDirection::Up);
    EXPECT_EQ(stemOfVoice(98, 82), StemDirection::Down);
    EXPECT_EQ(stemOfVoice(90, 90), std::nullopt); // a unison names no voice
}

TEST(VoiceStems, NewNotesTakeTheirVoicesStem) {
    struct Existing {
        int pitch;
        bool bassStaff;
        const char* glyph;
    };
    struct Case {
        const char* name;
        std::vector<Existing> existing; // student's notes already on beat 1
        bool stemDownSwitch;            // the tool that writes new notes stem down
        double y;                       // where the new note is written
        const char* newGlyph;
        std::vector<const char*> existingAfter;
    };
    // Treble heights: F4 98, A4 90, B4 86, C5 82, E5 74; bass staff G3 162.
    const Case cases[] = {
        {"alone on its staff: the tool decides", {}, false, 90, "h", {}},
        {"alone, stem-down tool", {}, true, 90, "H", {}},
        {"soprano over the alto", {{65, false, "h"}}, false, 82, "h", {"H"}},
        {"alto under the soprano", {{72, false, "h"}}, false, 98, "H", {"h"}},
        {"soprano over the alto, stem-down tool", {{65, false, "H"}}, true, 82, "h", {"H"}},
        {"tenor over the given bass", {}, false, 162, "h", {}},
        {"tenor over the given bass, stem-down tool", {}, true, 162, "h", {}},
        {"a second agrees with the voices", {{69, false, "h"}}, false, 86, "h", {"H"}},
        {"a unison keeps the tool's stem", {{69, false, "h"}}, false, 90, "h", {"h"}},
        {"a third voice on a staff",
         {{65, false, "H"}, {72, false, "h"}},
         false,
         74,
         "h",
         {"H", "h"}},
        {"the other staff does not count", {{55, true, "h"}}, false, 98, "h", {"h"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreModel model;
        openBassExercise(model);
        model.editing().switches.reverse = c.stemDownSwitch;
        std::vector<int> existing;
        for (const Existing& e : c.existing) {
            existing.push_back(putNote(model, e.pitch, 1, e.bassStaff, "U2", e.glyph));
        }
        int note = writeAt(model, c.y);
        ASSERT_NE(note, 0);
        EXPECT_EQ(model.score().note(note)->caption, c.newGlyph);
        for (std::size_t i = 0; i < existing.size(); ++i) {
            EXPECT_EQ(model.score().note(existing[i])->caption, c.existingAfter[i]);
        }
        EXPECT_EQ(model.score().note(1)->caption, "H"); // the given bass never changes
    }
}

TEST(VoiceStems, ReverseStillTurnsTheStemAndTheFileKeepsIt) {
    ScoreModel model;
    openBassExercise(model);
    int alto = putNote(model, 65, 1, false, "U2", "h");
    int soprano = writeAt(model, 82);
    ASSERT_NE(soprano, 0);
    ASSERT_EQ(model.score().note(soprano)->caption, "h");
    model.reverseSelected();
    EXPECT_EQ(model.score().note(soprano)->caption, "H");
    EXPECT_EQ(model.score().note(alto)->caption, "H");

    // The stem direction is the case of the stored glyph letter.
    std::vector<std::string> captions;
    for (const NoteRecord& r : buildNoteRecords(model)) {
        if (r.labelType == LabelType::Note && r.absTime == 1 && r.tag == "U2") {
            captions.push_back(r.caption);
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"H", "H"}));
}

TEST(VoiceStems, TheKeyboardNoteTakesItsVoiceAtEveryStep) {
    ScoreModel model;
    openBassExercise(model);
    model.score().document().header.exerciseId = "st01";
    int alto = putNote(model, 69, 1, false, "U2", "h"); // A4
    model.selectChordBox(model.score().chordBoxOfSlot(1));
    ASSERT_FALSE(handleScoreKey(model, {ScoreKey::Space}).beep); // E5, above the A4
    const ScoreItem* note = model.score().note(model.editing().keyboardNote);
    EXPECT_EQ(note->caption, "h");
    EXPECT_EQ(model.score().note(alto)->caption, "H");
    for (int i = 0; i < 6; ++i) {
        handleScoreKey(model, {ScoreKey::Down}); // down to F4, under the A4
    }
    EXPECT_EQ(note->caption, "H");
    EXPECT_EQ(model.score().note(alto)->caption, "h");
    handleScoreKey(model, {ScoreKey::R}); // the student's choice after the last step stays
    handleScoreKey(model, {ScoreKey::Enter});
    EXPECT_EQ(model.editing().keyboardNote, 0);
    EXPECT_EQ(note->caption, "h");
}

} // namespace
} // namespace velsora
