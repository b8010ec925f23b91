#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "document/exercise_file.h"

namespace velsora::testing {

// A bass exercise of two bars of 2/2 in A minor with a given note, a symbol and a chord box,
// holding Japanese text in every kind of string field.
inline ExerciseFileContent sampleExercise() {
    ExerciseFileContent content;
    ExerciseHeader& h = content.header;
    h.barCount = 2;
    h.validChordCount = 9;
    h.adviceText = "3";
    h.exerciseName = "バス課題 第1番";
    h.exerciseText = "与えられたバスに上三声を書きなさい。";
    h.halfCadence = 2;
    h.saveCount = 0;
    h.requiredChordCount = 4;
    h.isBassExercise = true;
    h.isPractice = false;
    h.isMinor = true;
    h.keySignature = 0;
    h.correctionMailAddress = "0102teacher@example.org";
    h.homePageAddress = "0102https://example.org/harmony/";
    h.halfCadenceList = "00020004";
    h.exerciseId = "b1-001";
    h.beatsPerBar = 2;
    h.beatUnit = 2;

    NoteRecord note;
    note.absNoteNum = -3;
    note.absTime = 1;
    note.backColor = 0x00FFFFFF;
    note.caption = "h";
    note.fontName = "zidez2";
    note.fontSize = 26;
    note.foreColor = 0x000000FF;
    note.height = 37.5f;
    note.iCaption = 2;
    note.index = 1;
    note.labelType = LabelType::Note;
    note.left = 112.25f;
    note.linkItem = "0";
    note.stdNoteNum = 45;
    note.tag = "L2";
    note.top = 160.0f;
    note.width = 18.0f;

    NoteRecord symbol = note;
    symbol.absNoteNum = 0;
    symbol.caption = "#";
    symbol.iCaption = 101;
    symbol.labelType = LabelType::Symbol;
    symbol.stdNoteNum = 0;
    symbol.tag = "1";
    symbol.visible = false;

    NoteRecord chordBox;
    chordBox.absTime = 1;
    chordBox.alignment = 2;
    chordBox.appearance = 1;
    chordBox.borderStyle = 1;
    chordBox.backStyle = 1;
    chordBox.caption = "Ⅰ";
    chordBox.extString1 = "予備";
    chordBox.fontName = "ゴシック";
    chordBox.fontSize = 9;
    chordBox.height = 15.0f;
    chordBox.index = 1;
    chordBox.labelType = LabelType::ChordBox;
    chordBox.left = 110.0f;
    chordBox.linkItem = "0";
    chordBox.tag = "L1001";
    chordBox.top = 225.0f;
    chordBox.width = 40.0f;

    content.noteRecords = {note, symbol, chordBox};
    return content;
}

// Stands in for the message catalogue: the text of message n is "message n".
inline std::string messageText(int number) {
    return "message " + std::to_string(number);
}

// A fresh folder under the system's temporary folder, removed with the fixture.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("velsora-document-test-" + std::to_string(::getpid()) + "-" +
                  std::to_string(++counter));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace velsora::testing
