#pragma once

#include "../score_fixture.h"
#include "editor/score_model.h"

namespace velsora::testing {

// A two-bar four-part answer in B flat major over a given bass, with a half note, a dotted note,
// an eighth, accidentals, a second between alto and soprano and notes on ledger lines.
inline void composeSample(ScoreModel& model) {
    openExercise(model, -2, false, 2, 4, 4, true, "sample");
    struct Chord {
        int bass, tenor, alto, soprano;
    };
    const Chord chords[] = {{46, 53, 62, 70}, {51, 55, 63, 70}, {53, 57, 63, 72}, {46, 53, 62, 70},
                            {43, 54, 62, 74}, {48, 55, 64, 72}, {41, 57, 60, 81}, {46, 62, 63, 65}};
    for (int slot = 1; slot <= 8; ++slot) {
        const Chord& c = chords[slot - 1];
        putNote(model, c.bass, slot, true, "L4", "Q");
        putNote(model, c.tenor, slot, true, "U4", "q");
        putNote(model, c.alto, slot, false, "U4", "Q");
        const char* glyph = slot == 4 ? "h" : slot == 6 ? "e" : "q";
        const char* tag = slot == 4 ? "U2" : slot == 6 ? "U8" : slot == 2 ? "U3" : "U4";
        putNote(model, c.soprano, slot, false, tag, glyph);
    }
}

} // namespace velsora::testing
