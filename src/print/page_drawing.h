#pragma once

#include <span>
#include <string>

#include "document/exercise_header.h"
#include "document/note_record.h"
#include "page_layout.h"
#include "page_painter.h"

namespace velsora {

// How a target is drawn on: every page coordinate is multiplied by scale, and texts (not lines)
// are raised by lift target units. The printer works on a finer grid than the screen and its
// text cells sit lower, hence its larger scale and its lift.
struct PageTarget {
    double scale = 1;
    double lift = 0;
    bool printer = false;

    static PageTarget preview() { return {1, 0, false}; }
    static PageTarget printerPage() { return {3.58, 10, true}; }
};

// What the page shows besides the layout.
struct PageContent {
    ExerciseHeader header;
    // The document's records, rebuilt from the score just before drawing.
    std::span<const NoteRecord> records;
    // The key name as the status bar shows it, and the style it was written in.
    std::string keyText;
    int keyNameStyle = 0;
    // The status bar's font, for the key name and the title.
    TextFont statusFont;
    // Point sizes of the score's glyph labels and of its brace.
    double symbolPointSize = 26;
    double bracePointSize = 46;
};

// Draws the page: staff lines, bar lines, time signature, key name, title (normal variant only),
// clefs, key signatures and braces of every system, then the notes with their symbols and
// ledger lines and the chord symbols. Only the answer score's records are drawn.
void drawPage(PagePainter& painter, const PageContent& content, const PageLayout& layout,
              const PageTarget& target);

// Ledger lines of a note whose output x is referenceX (target units), on the system whose top
// is systemTop (page pixels), for the raw step index of the note.
void drawPageLedgerLines(PagePainter& painter, double referenceX, double systemTop, int rawIndex,
                         const PageTarget& target);

// Width of the key name in characters as the placement under the system counts it.
int keyNameWidth(const std::string& keyText, int keyNameStyle, bool isMinor);

} // namespace velsora
