#pragma once

#include <span>
#include <string>
#include <vector>

#include "document/note_record.h"

namespace velsora {

// Voices as a score of four staves names them, top down; soprano and alto share the treble
// staff, tenor and bass the bass staff.
enum class Voice { Soprano = 1, Alto = 2, Tenor = 3, Bass = 4 };

// A note's written pitch: letter (C D E F G A B), alteration in semitones and octave (4 holds
// middle C).
struct SpelledPitch {
    char letter = 'C';
    int alter = 0;
    int octave = 4;
};

// A note of the answer score with its voice and written pitch.
struct VoicedNote {
    int slot = 1;
    Voice voice = Voice::Soprano;
    // True for a note beyond the two of its staff: it sounds with the voice's main note.
    bool extra = false;
    int pitch = 60;
    SpelledPitch spelled;
    // The note value of its Tag (1, 2, 4, 8, dotted 0.75, 1.5, 3, 6).
    double value = 4;
    bool given = false;
    // Caption of the accidental shown beside it, or empty.
    std::string accidental;
};

// The staff step a note was written on, from the raw step index of its centre, and the spelling
// of its sounding pitch there (letter from the step, alteration from the pitch; a pitch more
// than two semitones away from the step is spelled from the pitch alone).
SpelledPitch spellPitch(int rawIndex, int pitch);

// Distributes the notes of the answer score over the voices slot by slot: on the treble staff
// the highest note is the soprano and the next the alto, on the bass staff the lowest is the
// bass and the next the tenor; further notes go with the alto or the tenor. Notes are returned
// by slot, then voice.
std::vector<VoicedNote> voicedNotes(std::span<const NoteRecord> records);

// The chord symbol of every slot of the answer score (empty where the box is empty), slot 1 at
// index 0.
std::vector<std::string> chordSymbols(std::span<const NoteRecord> records, int slotCount);

} // namespace velsora
