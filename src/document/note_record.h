#pragma once

#include <cstdint>
#include <string>

namespace velsora {

// What kind of score item a note record copies.
enum class LabelType : std::int16_t { Note = 0, Symbol = 1, ChordBox = 2 };

// One score item as the exercise file holds it: a note head, an accidental or other symbol that
// belongs to a note, or a chord box. The fields are declared in the order they are stored.
struct NoteRecord {
    std::int16_t absNoteNum = 0;
    std::int16_t absTime = 0;
    std::int16_t alignment = 0;
    std::int16_t appearance = 0;
    std::int32_t backColor = 0;
    std::int16_t backStyle = 0;
    std::int16_t borderStyle = 0;
    std::string caption;
    std::int16_t extInteger1 = 0;
    std::int16_t extInteger2 = 0;
    std::string extString1;
    std::string extString2;
    std::string fontName;
    std::int16_t fontSize = 0;
    std::int32_t foreColor = 0;
    float height = 0;
    std::int16_t iCaption = 0;
    std::int16_t index = 0;
    LabelType labelType = LabelType::Note;
    float left = 0;
    std::string linkItem;
    std::int16_t stdNoteNum = 0;
    std::string tag;
    float top = 0;
    bool visible = true;
    float width = 0;

    bool operator==(const NoteRecord&) const = default;
};

} // namespace velsora
