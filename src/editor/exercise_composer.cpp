/*
 * Turns a compose source into exercise file content by driving the score model through the same
 * steps the editor takes. Each voice line is walked slot by slot: its notes are placed, validated
 * and checked for spelling, and any refusal becomes an Error that names the source line. The given
 * voice and its chord symbols are written and locked first. The other voices and the student's
 * symbols follow. The records are stored twice, once from the composed model and once more after a
 * copy of its document is reopened. The onsets of the given voice, computed from the source, pick
 * the chord box for each symbol.
 */
#include "exercise_composer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "chord_boxes.h"
#include "chord_dialog.h"
#include "core/glyph.h"
#include "given_part_lock.h"
#include "glyph_metrics.h"
#include "note_value.h"
#include "record_builder.h"
#include "score_model.h"
#include "score_rebuild.h"

namespace velsora {

namespace {

// Names the voice in error messages; the given voice is called bass or soprano according to the
// kind of exercise.
const char* voiceName(SourceVoice voice, bool bassExercise) {
    switch (voice) {
    case SourceVoice::Given:
        return bassExercise ? "given bass" : "given soprano";
    case SourceVoice::Bass:
        return "bass";
    case SourceVoice::Tenor:
        return "tenor";
    case SourceVoice::Alto:
        return "alto";
    case SourceVoice::Soprano:
        return "soprano";
    }
    return "";
}

// Upper voices go on the treble staff, lower ones on the bass staff, unless the note cannot be
// written there (the treble staff reaches down to step 8, the bass staff up to step 16).
bool onBassStaff(SourceVoice voice, bool bassExercise, int step) {
    // Example: a tenor at step 20 is beyond the bass staff's reach of 16, so it goes on the treble
    // staff; a soprano at step 5 goes on the bass staff.
    bool lower = voice == SourceVoice::Bass || voice == SourceVoice::Tenor ||
                 (voice == SourceVoice::Given && bassExercise);
    if (lower) {
        return step <= 16;
    }
    return step < 8;
}

// Stems: soprano and tenor up, alto and bass down.
std::string glyphFor(SourceVoice voice, bool bassExercise, double value) {
    // A value whose hundredfold rounds to a multiple of 75 counts as dotted and is divided by 0.75
    // before it becomes a divisor. Value 3 gives 300 % 75 == 0, so divisor 4; value 4 gives 400 %
    // 75 == 25, so it is undotted with divisor 4. The dot is not part of the returned glyph.
    bool dotted = roundHalfEven(value * 100) % 75 == 0;
    std::string letter =
        letterOfDivisor(static_cast<int>(roundHalfEven(dotted ? value / 0.75 : value)));
    bool down = voice == SourceVoice::Alto || voice == SourceVoice::Bass ||
                (voice == SourceVoice::Given && bassExercise);
    // The upper-case letter is the stem-down form; the whole-note letter stays lower-case.
    if (down && letter != "w") {
        letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    }
    return letter;
}

// The wording of each validation refusal; Accepted has none and yields an empty string.
const char* refusal(ValidationCode code) {
    switch (code) {
    case ValidationCode::OutsideScore:
        return "lies outside the score";
    case ValidationCode::OutsideRange:
        return "is too high or too low for the staff";
    case ValidationCode::CrossesGivenVoice:
        return "crosses the given voice";
    case ValidationCode::Crowded:
        return "is crowded by neighbouring notes";
    case ValidationCode::NoGivenNote:
        return "has no given note in its beat";
    case ValidationCode::Accepted:
        break;
    }
    return "";
}

Status writeVoice(ScoreModel& model, const SourceVoiceLine& line, char kind) {
    const ExerciseHeader& h = model.score().header();
    // Slots are counted from 1. A rest only moves the counter on by its length, so the notes after
    // it keep their beats.
    int slot = 1;
    for (const SourceNote& note : line.notes) {
        int slots = noteLengthInSlots(note.value, h.beatUnit);
        if (!note.rest) {
            // A note that starts past the last slot is refused before it is placed, so nothing is
            // written for it.
            if (slot > model.score().slotCount()) {
                return Error{"line " + std::to_string(note.line) + ": " + note.text +
                             " runs past the last bar"};
            }
            bool bass = onBassStaff(line.voice, h.isBassExercise, note.step);
            PlaceNoteRequest req;
            req.pitch = note.pitch;
            req.slot = slot;
            req.onBassStaff = bass;
            req.glyph = glyphFor(line.voice, h.isBassExercise, note.value);
            // kind becomes the first character of the tag; lockGivenPart later overwrites it with
            // L for the given voice.
            req.tag = formatNoteTag({kind, note.value});
            // Written on its own step: the spelling of the source is kept.
            req.topHint = stepCentreY(note.step, bass) - kGlyphBoxHeight / 2;
            int index = model.placeNote(req);
            // The note is already placed when it is validated; on refusal the local model is
            // dropped along with the Error.
            ValidationCode code = model.validateNote(index);
            std::string where = "line " + std::to_string(note.line) + ": " +
                                voiceName(line.voice, h.isBassExercise) + " " + note.text +
                                " in beat " + std::to_string(slot);
            if (code != ValidationCode::Accepted) {
                return Error{where + " " + refusal(code)};
            }
            // The key signature and earlier accidentals in the bar can make the written step sound
            // another pitch; such a note is refused rather than respelled.
            if (model.score().soundingPitch(index) != note.pitch) {
                return Error{where + " cannot be spelled in this key and bar"};
            }
        }
        slot += slots;
    }
    // This checks the end of the last note or rest. With 8 slots, a 3-slot note starting at slot 7
    // leaves slot at 10, and 9 > 8 is refused, although its start passed the earlier check.
    if (slot - 1 > model.score().slotCount()) {
        return Error{"line " + std::to_string(line.line) + ": the " +
                     voiceName(line.voice, h.isBassExercise) + " runs past the last bar"};
    }
    return success();
}

// Slots where the given voice has a note: after the exercise is created, its chord boxes.
std::vector<int> givenOnsets(const ComposeSource& source, int beatUnit) {
    // Only the non-rest notes of given lines count. The slot advances exactly as in writeVoice, so
    // the onsets match the placed notes.
    std::vector<int> slots;
    for (const SourceVoiceLine& line : source.voices) {
        if (line.voice != SourceVoice::Given) {
            continue;
        }
        int slot = 1;
        for (const SourceNote& note : line.notes) {
            if (!note.rest) {
                slots.push_back(slot);
            }
            slot += noteLengthInSlots(note.value, beatUnit);
        }
    }
    return slots;
}

// Writes the chord symbols into the boxes of the given slots as the student does: the symbol is
// typed into the chord symbol dialog and its result applied to the box.
Status writeSymbols(ScoreModel& model, const std::vector<SourceSymbol>& symbols,
                    const std::vector<int>& slots) {
    // Fewer symbols than boxes is allowed, and the trailing boxes stay empty. When there are more,
    // symbols is non-empty, so front() is valid.
    if (symbols.size() > slots.size()) {
        return Error{"line " + std::to_string(symbols.front().line) + ": " +
                     std::to_string(symbols.size()) + " chord symbols for " +
                     std::to_string(slots.size()) + " chord boxes"};
    }
    const ExerciseHeader& h = model.score().header();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const SourceSymbol& symbol = symbols[i];
        // An empty caption keeps its place in the list but leaves its box untouched, so later
        // symbols still line up with their onsets.
        if (symbol.caption.empty()) {
            continue;
        }
        std::string where =
            "line " + std::to_string(symbol.line) + ": chord symbol \"" + symbol.caption + "\"";
        int box = model.score().chordBoxOfSlot(slots[i], 0);
        if (box == 0) {
            return Error{where + " has no chord box"};
        }
        // A fresh dialog for each symbol, set up with the header's chord count and minor flag,
        // parses the caption as typed input; its message becomes the refusal.
        ChordDialog dialog(h.validChordCount, h.isMinor);
        dialog.activate(std::nullopt);
        dialog.setInputText(symbol.caption);
        std::string message;
        if (!dialog.ok(&message)) {
            return Error{where + ": " + message};
        }
        // The parsed chord goes to the box through applyChord, and its failure message is passed
        // on.
        if (auto applied = applyChord(model, box, dialog.result()); !applied) {
            return Error{where + ": " + applied.error().message};
        }
    }
    return success();
}

} // namespace

Result<ExerciseFileContent> composeExercise(const ComposeSource& source,
                                            const ChordCatalogue& catalogue) {
    ScoreModel model;
    model.score().setCatalogue(&catalogue);
    ExerciseDocument& document = model.score().document();

    // New: the key and metre, an unnamed exercise, one empty chord box per beat.
    document.header = source.header;
    // The name stays empty during the author's steps and returns when the full header is restored
    // after locking.
    document.header.exerciseName.clear();
    // The score is redrawn from the new header before its slot count is read for the chord boxes.
    model.redraw();
    for (int slot = 1; slot <= model.score().slotCount(); ++slot) {
        // One box per slot with the caption Click; the lock below removes the boxes of slots where
        // no given note starts.
        model.score().addChordBox(slot, "Click", "", 0);
    }

    // The author writes the given voice and its chords, then creates the exercise.
    std::vector<int> onsets = givenOnsets(source, source.header.beatUnit);
    for (const SourceVoiceLine& line : source.voices) {
        if (line.voice == SourceVoice::Given) {
            if (auto status = writeVoice(model, line, 'U'); !status) {
                return status.error();
            }
        }
    }
    // The given symbols are written before the lock, so boxes that keep a note are locked together
    // with their chord.
    if (auto status = writeSymbols(model, source.givenSymbols, onsets); !status) {
        return status.error();
    }
    lockGivenPart(model);
    document.header = source.header;

    // The student writes the other voices and the chord symbols.
    for (const SourceVoiceLine& line : source.voices) {
        if (line.voice != SourceVoice::Given) {
            if (auto status = writeVoice(model, line, 'U'); !status) {
                return status.error();
            }
        }
    }
    // A student symbol may not land on a box that the lock made given. The loop stops at the
    // shorter list, and any surplus of symbols is left for writeSymbols, which refuses it.
    for (std::size_t i = 0; i < source.symbols.size() && i < onsets.size(); ++i) {
        const SourceSymbol& symbol = source.symbols[i];
        int box = model.score().chordBoxOfSlot(onsets[i], 0);
        if (!symbol.caption.empty() && box != 0 &&
            model.score().chordBoxes().find(box)->isGiven()) {
            return Error{"line " + std::to_string(symbol.line) + ": chord box " +
                         std::to_string(i + 1) + " holds a given chord"};
        }
    }
    if (auto status = writeSymbols(model, source.symbols, onsets); !status) {
        return status.error();
    }

    // Save: full clear, records from the labels; then as the program reopens the file.
    model.clearSelection(true);
    storeNoteRecords(model);
    // A second model loads a copy of the saved document and saves it again; the content comes from
    // this round trip, not from the composed model.
    ScoreModel reopened;
    reopened.score().setCatalogue(&catalogue);
    reopened.score().document() = model.score().document();
    openDocumentIntoScore(reopened);
    reopened.clearSelection(true);
    storeNoteRecords(reopened);

    // Only the file header, the exercise header and the note records of the reopened document go
    // into the content.
    ExerciseFileContent content;
    content.fileHeader = reopened.score().document().fileHeader;
    content.header = reopened.score().document().header;
    content.noteRecords = reopened.score().document().noteRecords;
    return content;
}

} // namespace velsora
