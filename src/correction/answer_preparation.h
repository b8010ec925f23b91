#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chord_table.h"

namespace velsora {

// Correction mode refuses anything but a clean four-voice chord sequence; generator mode only
// reads the given voice.
enum class PreparationMode { Generator = 0, Correction = 1 };

// Why an answer cannot be corrected; 0 means the tables are filled.
enum PreparationError : int {
    PreparationOk = 0,
    NoteLengthError = 1,
    TooFewVoices = 2,
    TooManyVoices = 3,
    VoicesCrossed = 4,
    ChordBoxEmpty = 5,
    TooManyOnsets = 6,
    AccidentalInCMajor = 7,
};

// The message that explains a preparation error (1..7); 0 for any other value.
int preparationMessageNumber(int error);

// A short Japanese name of what a preparation error (1..7) found, shown next to its number so
// that the number is not left unexplained; empty for any other value.
std::string_view preparationErrorName(int error);

// A note head of score surface 0 as the preparation reads it.
struct AnswerNote {
    int index = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int pitch = 0;
    // Kind letter and note value, for example "U4" or "L1.5".
    std::string tag;
};

// An accidental or dot label of surface 0 that belongs to a note (fixed furniture excluded).
struct AnswerSymbol {
    int noteIndex = 0;
    std::string caption;
};

struct AnswerChordBox {
    int index = 0;
    double left = 0;
    // Empty, or a kind letter followed by the four-digit chord key.
    std::string tag;
};

// Score surface 0 and the header fields the preparation reads.
struct AnswerInput {
    int barCount = 0;
    int beatsPerBar = 4;
    int beatUnit = 4;
    int keySignature = 0;
    bool isMinor = false;
    bool isBassExercise = true;
    std::vector<AnswerNote> notes;
    std::vector<AnswerSymbol> symbols;
    std::vector<AnswerChordBox> chordBoxes;
};

struct PreparedAnswer {
    int error = PreparationOk;
    // Notes to paint red, in the order they were found (a note may appear more than once).
    std::vector<int> markedNotes;
    // Filled on success; in generator mode also after a note-length error.
    ChordTable table;
};

// Turns surface 0 into one row per chord onset with four voices each. In
// generator mode of a soprano exercise the given note of a slot goes to the soprano column.
PreparedAnswer prepareAnswer(const AnswerInput& input, PreparationMode mode);

} // namespace velsora
