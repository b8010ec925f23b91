/*
 * Builds the inputs that page printing tests feed in: an exercise header, note heads placed as the
 * score window places them, symbols hung on a note and chord boxes. It also supplies a painter
 * that only records what it is asked to draw. Tests build notes with noteRecord and derive symbols
 * from those notes with symbolRecord. They read the drawn output back through RecordingPainter's
 * lines and texts.
 */
#pragma once

#include <string>
#include <vector>

#include "document/exercise_header.h"
#include "document/note_record.h"
#include "print/page_painter.h"

namespace velsora::testing {

// Every field is narrowed to int16. The key defaults to 0, and every header gets the same exercise
// id.
inline ExerciseHeader pageHeader(int bars, int beatsPerBar, int beatUnit, int key = 0) {
    ExerciseHeader header;
    header.barCount = static_cast<std::int16_t>(bars);
    header.beatsPerBar = static_cast<std::int16_t>(beatsPerBar);
    header.beatUnit = static_cast<std::int16_t>(beatUnit);
    header.keySignature = static_cast<std::int16_t>(key);
    header.exerciseId = "b1-001";
    return header;
}

// A note head as the score window stores it: 10 pixels into its slot, Top from its step.
inline NoteRecord noteRecord(int index, int slot, int rawIndex, int pitch, std::string caption,
                             std::string tag = "U4") {
    NoteRecord record;
    record.labelType = LabelType::Note;
    record.index = static_cast<std::int16_t>(index);
    record.absTime = static_cast<std::int16_t>(slot);
    record.absNoteNum = static_cast<std::int16_t>(rawIndex);
    record.stdNoteNum = static_cast<std::int16_t>(pitch);
    record.caption = std::move(caption);
    record.tag = std::move(tag);
    // Slots are 1-based and 50 pixels apart: slot 1 sits at 120 and slot 3 at 220.
    record.left = static_cast<float>(120 + 50 * (slot - 1));
    record.top = 100;
    record.fontName = "zidez2";
    record.fontSize = 26;
    record.linkItem = "0";
    return record;
}

// The symbol copies the note and points back to it by tag. Note 3 yields a symbol with tag "3" and
// index 103, drawn 10 pixels left of the note, with both note numbers cleared.
inline NoteRecord symbolRecord(const NoteRecord& note, std::string caption) {
    NoteRecord record = note;
    record.labelType = LabelType::Symbol;
    record.caption = std::move(caption);
    record.tag = std::to_string(note.index);
    record.index = static_cast<std::int16_t>(note.index + 100);
    record.left = note.left - 10;
    record.absNoteNum = 0;
    record.stdNoteNum = 0;
    return record;
}

inline NoteRecord chordBoxRecord(int index, int slot, std::string caption) {
    NoteRecord record;
    record.labelType = LabelType::ChordBox;
    record.index = static_cast<std::int16_t>(index);
    record.absTime = static_cast<std::int16_t>(slot);
    record.caption = std::move(caption);
    // A chord box sits 10 pixels left of the note head in the same slot, at 110 for slot 1, and
    // lower down at a top of 225.
    record.left = static_cast<float>(110 + 50 * (slot - 1));
    record.top = 225;
    record.fontName = "Sans Serif";
    record.fontSize = 10;
    record.linkItem = "0";
    return record;
}

// Records every drawing call.
class RecordingPainter : public PagePainter {
public:
    struct Line {
        double x1, y1, x2, y2;
    };
    struct Text {
        std::string text;
        double x, y, size;
        bool glyph;
    };
    std::vector<Line> lines;
    std::vector<Text> texts;

    void line(double x1, double y1, double x2, double y2) override {
        lines.push_back({x1, y1, x2, y2});
    }
    // Glyphs and font text land in the same list, told apart by the glyph flag; for text, the size
    // kept is the font's point size.
    void glyph(std::string_view caption, double x, double y, double pointSize) override {
        texts.push_back({std::string(caption), x, y, pointSize, true});
    }
    void text(std::string_view utf8, double x, double y, const TextFont& font) override {
        texts.push_back({std::string(utf8), x, y, font.pointSize, false});
    }

    // Returns copies of every drawn string equal to text, in drawing order, or an empty list when
    // none matches.
    std::vector<Text> named(const std::string& text) const {
        std::vector<Text> found;
        for (const Text& t : texts) {
            if (t.text == text) {
                found.push_back(t);
            }
        }
        return found;
    }
};

} // namespace velsora::testing
