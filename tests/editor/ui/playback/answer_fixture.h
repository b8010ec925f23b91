#pragma once

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "editor/score_model.h"

namespace velsora::testing {

// The installed catalogues, read from the application folder the tests run in.
struct Catalogues {
    ChordCatalogue chords = ChordCatalogue::load("Chord2.crd").value();
    TextCatalogue messages = TextCatalogue::load("Message1.mgt").value();
};

inline const Catalogues& catalogues() {
    static const Catalogues loaded;
    return loaded;
}

struct AnswerChord {
    std::string key;            // four-digit catalogue key
    std::array<int, 4> pitches; // bass, tenor, alto, soprano
};

// A bass exercise in C major with one chord per slot, the bass given, the upper voices written;
// tags and glyphs carry the note value.
inline void writeAnswer(ScoreModel& model, const std::vector<AnswerChord>& chords, int bars,
                        int beats, const std::string& value = "4") {
    model.score().setCatalogue(&catalogues().chords);
    ExerciseHeader& header = model.score().document().header;
    header.barCount = static_cast<std::int16_t>(bars);
    header.beatsPerBar = static_cast<std::int16_t>(beats);
    header.beatUnit = 4;
    header.isBassExercise = true;
    header.validChordCount = 89;
    header.exerciseName = "test";
    model.redraw();
    model.layoutView(model.score().surface(0).width + 40, false);
    const std::string glyph = value == "2" ? "h" : value == "1" ? "w" : value == "8" ? "e" : "q";
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const int slot = static_cast<int>(c) + 1;
        for (std::size_t v = 0; v < 4; ++v) {
            PlaceNoteRequest req;
            req.pitch = chords[c].pitches[v];
            req.slot = slot;
            req.onBassStaff = v < 2;
            req.glyph = v % 2 == 0 ? std::string(1, char(std::toupper(glyph[0]))) : glyph;
            req.tag = (v == 0 ? "L" : "U") + value;
            model.placeNote(req);
        }
        model.score().addChordBox(slot, "", "U" + chords[c].key, 0);
    }
}

// Writes a half note of the student's at a treble pitch in the given slot; in the last beat of a
// 4/4 bar it runs over the bar line.
inline int writeHalfNote(ScoreModel& model, int pitch, int slot) {
    PlaceNoteRequest req;
    req.pitch = pitch;
    req.slot = slot;
    req.glyph = "h";
    req.tag = "U2";
    return model.placeNote(req);
}

// A clean answer of count chords (at least four) in C major: I IV V I, then IV V I and V I.
inline std::vector<AnswerChord> cleanAnswer(int count) {
    const AnswerChord tonicHigh{"0001", {48, 55, 64, 72}};
    const AnswerChord subdominantHigh{"0003", {53, 57, 65, 72}};
    const AnswerChord dominant{"0004", {55, 59, 62, 67}};
    const AnswerChord tonic{"0001", {48, 60, 64, 67}};
    const AnswerChord subdominant{"0003", {53, 60, 65, 69}};
    std::vector<AnswerChord> chords = {tonicHigh, subdominantHigh, dominant, tonic};
    int left = count - 4;
    while (left > 0) {
        if (left % 3 == 0) {
            chords.insert(chords.end(), {subdominant, dominant, tonic});
            left -= 3;
        } else {
            chords.insert(chords.end(), {dominant, tonic});
            left -= 2;
        }
    }
    return chords;
}

inline std::vector<AnswerChord> cleanFourBars() {
    return cleanAnswer(16);
}

} // namespace velsora::testing
