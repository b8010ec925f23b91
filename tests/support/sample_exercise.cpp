/*
 * Builds two small exercise documents for tests, one with a given bass and one with a given
 * soprano, each from a header filled by twoBarHeader and a list of note records. givenNote and
 * firstChordBox set the fields shared by a given note and by the chord box on the first beat, and
 * each exercise builder then changes or adds fields on those records. sampleExercise only picks a
 * builder by voice.
 */
#include "sample_exercise.h"

namespace velsora::testing {
namespace {

// The values that differ between the two given notes; givenNote copies them into a NoteRecord,
// narrowing the note numbers and the caption index to 16 bits.
struct NotePlacement {
    int absNoteNum;
    int stdNoteNum;
    const char* glyph;
    int iCaption;
    const char* tag;
    float left;
    float top;
};

// absTime and index are both 1, matching the chord box from firstChordBox, so the note sits with
// that box.
NoteRecord givenNote(const NotePlacement& at) {
    NoteRecord note;
    note.absNoteNum = static_cast<std::int16_t>(at.absNoteNum);
    note.absTime = 1;
    note.caption = at.glyph;
    note.fontName = "zidez2";
    note.fontSize = 26;
    note.height = 37.5f;
    note.iCaption = static_cast<std::int16_t>(at.iCaption);
    note.index = 1;
    note.labelType = LabelType::Note;
    note.left = at.left;
    note.linkItem = "0";
    note.stdNoteNum = static_cast<std::int16_t>(at.stdNoteNum);
    note.tag = at.tag;
    note.top = at.top;
    note.width = 18.0f;
    return note;
}

NoteRecord firstChordBox(const char* caption, const char* tag) {
    NoteRecord box;
    box.absTime = 1;
    box.caption = caption;
    box.index = 1;
    box.labelType = LabelType::ChordBox;
    box.left = 110.0f;
    box.linkItem = "0";
    box.tag = tag;
    box.top = 225.0f;
    return box;
}

// The header fields both samples fill: two bars of the given meter, in the given key.
ExerciseHeader twoBarHeader(const char* name, const char* text, bool bassGiven, int keySignature,
                            int beats, const std::string& exerciseId) {
    ExerciseHeader h;
    h.barCount = 2;
    h.exerciseName = name;
    h.exerciseText = text;
    h.isBassExercise = bassGiven;
    h.keySignature = static_cast<std::int16_t>(keySignature);
    h.homePageAddress = "0102https://example.org/harmony/";
    h.exerciseId = exerciseId;
    h.beatsPerBar = static_cast<std::int16_t>(beats);
    // The beat unit takes the same number as the beats, so the bass sample gets 2/2 and the
    // soprano sample 4/4.
    h.beatUnit = static_cast<std::int16_t>(beats);
    return h;
}

ExerciseFileContent bassExercise(const std::string& exerciseId) {
    ExerciseFileContent content;
    content.header = twoBarHeader("バス課題 第1番", "与えられたバスに上三声を書きなさい。", true, 0,
                                  2, exerciseId);
    ExerciseHeader& h = content.header;
    h.validChordCount = 9;
    h.adviceText = "3";
    h.halfCadence = 2;
    h.requiredChordCount = 4;
    h.isMinor = true;
    h.correctionMailAddress = "0102teacher@example.org";
    h.halfCadenceList = "00020004";

    NoteRecord note = givenNote({-3, 45, "h", 2, "L2", 112.25f, 160.0f});
    note.backColor = 0x00FFFFFF;
    note.foreColor = 0x000000FF;

    // The symbol starts as a copy of the note, so it keeps the note's place, size, font and
    // colours; only its label fields change, and it is hidden.
    NoteRecord symbol = note;
    symbol.absNoteNum = 0;
    symbol.caption = "#";
    symbol.iCaption = 101;
    symbol.labelType = LabelType::Symbol;
    symbol.stdNoteNum = 0;
    symbol.tag = "1";
    symbol.visible = false;

    // The box keeps firstChordBox's position and gains styling fields that the soprano sample
    // leaves at their defaults.
    NoteRecord box = firstChordBox("Ⅰ", "L1001");
    box.alignment = 2;
    box.appearance = 1;
    box.borderStyle = 1;
    box.backStyle = 1;
    box.extString1 = "予備";
    box.fontName = "ゴシック";
    box.fontSize = 9;
    box.height = 15.0f;
    box.width = 40.0f;

    content.noteRecords = {note, symbol, box};
    return content;
}

ExerciseFileContent sopranoExercise(const std::string& exerciseId) {
    ExerciseFileContent content;
    content.header = twoBarHeader("ソプラノ課題 第1番", "与えられたソプラノに下三声を書きなさい。",
                                  false, 1, 4, exerciseId);
    content.header.validChordCount = 5;
    content.noteRecords = {givenNote({16, 71, "q", 4, "L4", 120.0f, 71.0f}),
                           firstChordBox("I", "L0001")};
    return content;
}

} // namespace

ExerciseFileContent sampleExercise(GivenVoice voice, const std::string& exerciseId) {
    // Any voice other than Bass gives the soprano sample.
    return voice == GivenVoice::Bass ? bassExercise(exerciseId) : sopranoExercise(exerciseId);
}

} // namespace velsora::testing
