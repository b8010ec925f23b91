#pragma once

#include <string_view>

#include <QIcon>

namespace velsora {

// The image of a tool bar image key: the note values ("NoteW", "NoteH", "NoteQ", "NoteE" and the
// stem-down images "rNoteH" or "NoteHr"), "Sharp", "Flat" and "Dot" engraved from the music font; the
// other keys ("Open", "Save", "Play", "Pause", ...) drawn from the icon set. An unknown key
// gives an empty icon.
QIcon toolIcon(std::string_view imageKey);

} // namespace velsora
