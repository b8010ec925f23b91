#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "correction/chord_step.h"
#include "correction/chord_table.h"
#include "correction/correction_context.h"
#include "correction/fault_lists.h"

namespace velsora::testing {

// The shipped chord catalogue, loaded once from the application folder.
const ChordCatalogue& shippedCatalogue();

// Catalogue key of the first chord with this caption among the major (or minor) keys.
int codeOf(std::string_view caption, bool minor = false);

// Pitch number of a note name such as "C4" (60), "Bb3", "F#2".
int pitchOf(std::string_view name);

struct ChordRow {
    std::string_view caption;
    // Bass, tenor, alto, soprano.
    std::array<std::string_view, 4> notes;
};

// A chord table in which the note of chord r, voice v has the index 4(r - 1) + v and chord r
// stands in chord box r.
ChordTable makeTable(const std::vector<ChordRow>& chords, bool minor = false);

// Note index of chord r, voice v in a table made by makeTable.
constexpr int noteId(int chord, int voice) {
    return 4 * (chord - 1) + voice;
}

CorrectionContext makeContext(int keySignature = 0, bool minor = false);

ChordStep stepOf(const ChordTable& table, int d);

} // namespace velsora::testing
