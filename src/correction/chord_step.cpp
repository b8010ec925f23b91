/*
 * Builds the view of one chord that the rule checks read from a ChordTable. voicedChord copies
 * chord d's code, catalogue facts, voice pitches, note indices and chord-box index. chordStep
 * joins chord d with chord d - 1 and the group of chord d - 2. Rows count from 1, so d must lie in
 * 1..chordCount().
 */
#include "chord_step.h"

namespace velsora {

ExerciseKey exerciseKey(const CorrectionContext& context) {
    return ExerciseKey{context.keySignature, context.isMinor};
}

VoicedChord voicedChord(const ChordTable& table, int d, const ChordCatalogue& catalogue) {
    VoicedChord chord;
    const int code = table.code(d);
    if (auto facts = chordFacts(catalogue, code)) {
        chord.facts = *facts;
    } else {
        // Without a catalogue entry the facts stay default, but the code is kept so that callers
        // still see which chord this was.
        chord.facts.code = code;
    }
    for (int voice = Bass; voice <= Soprano; ++voice) {
        chord.pitch[static_cast<std::size_t>(voice)] = table.pitch(d, voice);
        chord.note[static_cast<std::size_t>(voice)] = table.noteIndex(d, voice);
    }
    chord.chordBox = table.chordBoxIndex(d);
    return chord;
}

ChordStep chordStep(const ChordTable& table, int d, const ChordCatalogue& catalogue) {
    ChordStep step;
    step.number = d;
    step.count = table.chordCount();
    step.current = voicedChord(table, d, catalogue);
    // For d = 1 the previous chord stays default with zero pitches, and hasPrevious() is false, so
    // the connection checks skip it.
    if (d >= 2) {
        step.previous = voicedChord(table, d - 1, catalogue);
    }
    if (d >= 3) {
        // A code the catalogue lacks leaves groupBeforePrevious empty, just as it is for d < 3.
        if (const Chord* chord = catalogue.find(table.code(d - 2))) {
            step.groupBeforePrevious = chord->group;
        }
    }
    return step;
}

} // namespace velsora
