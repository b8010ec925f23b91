/*
 * Turns the answer score's records into voiced, spelled notes and a chord symbol for each slot.
 * voicedNotes first collects accidental symbols, keyed by the note index their Tag names. It then
 * groups note records by slot and staff, ranks each staff by pitch to assign voices, and gives
 * each note the accidental whose owner index equals its record index. spellPitch takes the letter
 * from the staff step a note was drawn on and the alteration from its sounding pitch. chordSymbols
 * places chord-box captions by slot.
 */
#include "four_voices.h"

#include "answer_records.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace velsora {

namespace {

constexpr std::string_view kLetters = "CDEFGAB";
// Semitones above C of each natural letter, in the order of kLetters.
constexpr int kNaturalSemitones[] = {0, 2, 4, 5, 7, 9, 11};
// Step 0 of the staff is the F below the bass staff: the 17th white key counted from C0.
constexpr int kStepZeroDiatonic = 17;
// Raw step indices above this lie on the treble staff, whose steps are counted 9 lower.
constexpr int kTrebleRawIndex = 16;
constexpr int kTrebleStepShift = 9;

// Spelling from the pitch alone: every black key is written as the sharp of the letter below it.
// Octaves are numbered so that pitch 60 is in octave 4; for example, 61 gives C, +1, octave 4.
SpelledPitch spellFromPitch(int pitch) {
    static constexpr char kLetterOf[] = {'C', 'C', 'D', 'D', 'E', 'F',
                                         'F', 'G', 'G', 'A', 'A', 'B'};
    static constexpr int kAlterOf[] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};
    // The double modulo keeps the pitch class in 0..11 for negative pitches too.
    const int pitchClass = ((pitch % 12) + 12) % 12;
    return {kLetterOf[pitchClass], kAlterOf[pitchClass], pitch / 12 - 1};
}

// The Tag's first character is a marker ('L' marks a given note) and the rest is the note value. A
// Tag shorter than two characters, or whose rest does not start with a number, gives 0.
double valueOfTag(const std::string& tag) {
    if (tag.size() < 2) {
        return 0;
    }
    return std::strtod(tag.c_str() + 1, nullptr);
}

// Only one-character captions from this set count as accidentals; other symbol records are
// ignored.
bool isAccidental(const std::string& caption) {
    return caption.size() == 1 && std::string_view("#bnNkl/").find(caption[0]) != std::string::npos;
}

} // namespace

SpelledPitch spellPitch(int rawIndex, int pitch) {
    // Steps continue across the two staves once the treble shift is taken off. For example, raw 11
    // is step 11, diatonic 28, letter C, octave 4, natural 60. Pitch 61 then gives +1, and pitch
    // 58 gives -2.
    const int step = rawIndex > kTrebleRawIndex ? rawIndex - kTrebleStepShift : rawIndex;
    const int diatonic = kStepZeroDiatonic + step;
    // No staff spelling is tried below step 0.
    if (step < 0) {
        return spellFromPitch(pitch);
    }
    const int letter = diatonic % 7;
    const int octave = diatonic / 7;
    const int natural = 12 * (octave + 1) + kNaturalSemitones[letter];
    const int alter = pitch - natural;
    // An alteration beyond a double sharp or double flat is spelled from the pitch instead. For
    // example, step 11 with pitch 57 gives A, octave 3.
    if (alter < -2 || alter > 2) {
        return spellFromPitch(pitch);
    }
    return {kLetters[static_cast<std::size_t>(letter)], alter, octave};
}

std::vector<VoicedNote> voicedNotes(std::span<const NoteRecord> records) {
    // Keyed by owner index, so a later accidental for the same note replaces an earlier one.
    // Symbols whose Tag names no note all land under key 0.
    std::map<int, std::string> accidentals;
    for (const NoteRecord& record : records) {
        if (record.labelType == LabelType::Symbol && onAnswerScore(record) &&
            isAccidental(record.caption)) {
            accidentals[symbolOwner(record)] = record.caption;
        }
    }
    // Notes of each slot and staff, in record order.
    std::map<int, std::pair<std::vector<VoicedNote>, std::vector<VoicedNote>>> slots;
    for (const NoteRecord& record : records) {
        // Records on slots below 1 are not voiced.
        if (record.labelType != LabelType::Note || !onAnswerScore(record) || record.absTime < 1) {
            continue;
        }
        VoicedNote note;
        note.slot = record.absTime;
        note.pitch = record.stdNoteNum;
        note.spelled = spellPitch(record.absNoteNum, record.stdNoteNum);
        note.value = valueOfTag(record.tag);
        note.given = !record.tag.empty() && record.tag[0] == 'L';
        if (auto found = accidentals.find(record.index); found != accidentals.end()) {
            note.accidental = found->second;
        }
        // The staff is chosen by the same raw-index threshold that spellPitch uses.
        auto& [treble, bass] = slots[record.absTime];
        (record.absNoteNum > kTrebleRawIndex ? treble : bass).push_back(note);
    }

    std::vector<VoicedNote> notes;
    auto higher = [](const VoicedNote& a, const VoicedNote& b) { return a.pitch > b.pitch; };
    auto lower = [](const VoicedNote& a, const VoicedNote& b) { return a.pitch < b.pitch; };
    for (auto& [slot, staves] : slots) {
        auto& [treble, bass] = staves;
        // Stable sorts keep record order among notes of equal pitch.
        std::stable_sort(treble.begin(), treble.end(), higher);
        std::stable_sort(bass.begin(), bass.end(), lower);
        auto assign = [&](std::vector<VoicedNote>& staff, Voice outer, Voice inner) {
            for (std::size_t i = 0; i < staff.size(); ++i) {
                // The first note of a staff takes the outer voice and every other note the inner
                // voice. Only the third and later notes are marked extra, so the second note is
                // the inner voice's main note.
                staff[i].voice = i == 0 ? outer : inner;
                staff[i].extra = i > 1;
            }
        };
        assign(treble, Voice::Soprano, Voice::Alto);
        assign(bass, Voice::Bass, Voice::Tenor);
        notes.insert(notes.end(), treble.begin(), treble.end());
        notes.insert(notes.end(), bass.begin(), bass.end());
    }
    // Slots already come in ascending order from the map, so this mainly orders the voices.
    // Because the sort is stable, extra notes stay right after their voice's main note, which
    // voiceEvents relies on when attaching chord notes.
    std::stable_sort(notes.begin(), notes.end(), [](const VoicedNote& a, const VoicedNote& b) {
        return a.slot != b.slot ? a.slot < b.slot : a.voice < b.voice;
    });
    return notes;
}

std::vector<std::string> chordSymbols(std::span<const NoteRecord> records, int slotCount) {
    // A negative slotCount gives an empty list. Boxes outside 1..slotCount are dropped, and a
    // later box on the same slot overwrites an earlier one.
    std::vector<std::string> symbols(static_cast<std::size_t>(std::max(slotCount, 0)));
    for (const NoteRecord& record : records) {
        if (record.labelType == LabelType::ChordBox && onAnswerScore(record) &&
            record.absTime >= 1 && record.absTime <= slotCount &&
            record.caption != kEmptyChordBoxCaption) {
            symbols[static_cast<std::size_t>(record.absTime - 1)] = record.caption;
        }
    }
    return symbols;
}

} // namespace velsora
