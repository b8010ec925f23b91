#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/chord_catalogue.h"
#include "editor/score_model.h"
#include "score_fixture.h"

namespace velsora::testing {

// A few catalogue chords, as the shipped definition file has them.
inline ChordCatalogue smallChordCatalogue() {
    ChordCatalogue catalogue;
    const Chord chords[] = {
        {"0001", "I", "I", "0", "", "0", "0", "0", "4", "7", "", "C", "", ""},
        {"0004", "V", "V", "0", "", "7", "7", "7", "11", "2", "", "G", "", ""},
        {"0006", "If", "I", "1", "", "0", "4", "0", "4", "7", "", "C", "", ""},
        {"0013", "V7", "V", "0", "7", "7", "7", "7", "11", "2", "5", "G", "7", ""},
        {"0019", "V9", "V", "0", "9", "7", "7", "7", "11", "5", "9", "G", "9", ""},
        {"0041", "D", "II", "0", "", "2", "2", "2", "6", "9", "", "D", "", "G"},
        {"1001", "I", "I", "0", "", "0", "0", "0", "3", "7", "", "C", "m", ""},
        {"1006", "If", "I", "1", "", "0", "3", "0", "3", "7", "", "C", "m", ""},
        {"1013", "V7", "V", "0", "7", "7", "7", "7", "11", "2", "5", "G", "7", ""},
    };
    for (const Chord& chord : chords) {
        EXPECT_TRUE(catalogue.add(chord).ok()) << chord.index;
    }
    return catalogue;
}

// A drawn score with one empty chord box per slot, named so that it counts as authored.
inline void openScore(ScoreModel& model, int keySignature, bool isMinor, int bars, int beats,
                      int beatUnit, bool bassExercise, const std::string& name = "exercise") {
    openExercise(model, keySignature, isMinor, bars, beats, beatUnit, bassExercise, name);
}

// Places and validates a note of surface 0.
inline int addNote(ScoreModel& model, int pitch, int slot, bool bassStaff,
                   const std::string& tag = "U4", const std::string& glyph = "q") {
    return putNote(model, pitch, slot, bassStaff, tag, glyph);
}

} // namespace velsora::testing
