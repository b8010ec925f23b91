#pragma once

#include "document/note_record.h"

namespace velsora {

// Caption of a chord box without a chord symbol.
inline constexpr std::string_view kEmptyChordBoxCaption = "Click";

// Whether a record belongs to the answer score; the others show generated answers.
bool onAnswerScore(const NoteRecord& record);

// The index of the note a symbol belongs to, from its Tag; 0 when the Tag names none.
int symbolOwner(const NoteRecord& record);

} // namespace velsora
