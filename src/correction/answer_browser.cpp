/*
 * Loads answers, from an answer file or from one generated answer, and draws one of them at a time
 * on score surface 1 beside the exercise on surface 0. open and showGenerated both rebuild surface
 * 1's chord boxes as copies of the exercise's boxes and then call showNext for answer 1. showNext
 * clears surface 1's notes and places four notes per chord. numberChanged and upDownClicked share
 * m_value and m_total: the first checks the text and redraws, the second only moves the value and
 * returns its text.
 */
#include "answer_browser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "chord_table.h"
#include "editor/score_model.h"

namespace velsora {
namespace {

// Surface 1 receives every answer; surface 0 holds the exercise whose boxes and notes are read but
// never changed here.
constexpr int kAnswerSurface = 1;
constexpr int kExerciseSurface = 0;
// Every copied chord box gets this top, whatever the top of the exercise box it copies.
constexpr double kCopiedChordBoxTop = 220;
// Lefts are compared with this tolerance since they are computed in floating point.
constexpr double kSameLeft = 0.5;

// The voice of item i (1..4) of an answer line: the given voice comes first, so the items of a
// soprano exercise are soprano, bass, tenor, alto.
int voiceOfItem(int item, bool isBassExercise) {
    if (isBassExercise) {
        return item;
    }
    // item - 1 indexes this table, so item must be 1..4; for example item 3 of a soprano exercise
    // gives Tenor.
    constexpr int kSopranoExerciseVoices[] = {Soprano, Bass, Tenor, Alto};
    return kSopranoExerciseVoices[item - 1];
}

// Lower voices (bass, alto) get the stem-down capital, the others the small letter; the whole
// note has no stem and keeps its letter.
std::string glyphForVoice(const std::string& glyph, int voice) {
    // Glyphs longer or shorter than one character pass through unchanged, as does "w".
    if (glyph == "w" || glyph.size() != 1) {
        return glyph;
    }
    // Odd voice numbers take the capital and even ones the small letter, so "q" for voice 1
    // becomes "Q".
    const auto letter = static_cast<unsigned char>(glyph[0]);
    return std::string(
        1, static_cast<char>(voice % 2 == 1 ? std::toupper(letter) : std::tolower(letter)));
}

// A number as the number box accepts it: decimal digits with an optional sign, fraction and
// exponent, blanks around it.
std::optional<double> numericValue(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    // The character filter keeps strtod from accepting hex, "inf" or "nan" spellings that it would
    // otherwise read.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // "1-2" passes the filter, but strtod stops at the "-", so it is refused; "1e999" overflows to
    // infinity and is refused as well.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

AnswerOpenOutcome AnswerBrowser::open(const std::string& path) {
    if (m_model->score().header().exerciseId.empty()) {
        return AnswerOpenOutcome::NoExercise;
    }
    // Surface 1 becomes active even when the name is empty or the file is missing.
    m_model->score().document().activeScore = kAnswerSurface;
    if (path.empty()) {
        return AnswerOpenOutcome::NoFileName;
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return AnswerOpenOutcome::MissingFile;
    }
    // A folder or device under the name is no answer file; reading one would fail midway.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return AnswerOpenOutcome::Unreadable;
    }
    AnswerFileContent content = readAnswerFile(path);
    // The answers read replace the held ones before completeness is checked, so after a partial
    // file the chord boxes, total and value stay as they were.
    m_answers = std::move(content.answers);
    if (!content.complete) {
        return AnswerOpenOutcome::Unreadable;
    }
    // The copied boxes must exist before showNext looks them up at m_boxCount + c.
    copyChordBoxes();
    m_total = m_answers.declaredAnswers();
    m_value = 1;
    showNext(m_answers.chordCount(), m_boxCount, 1);
    return AnswerOpenOutcome::Shown;
}

void AnswerBrowser::copyChordBoxes() {
    LabelArray& boxes = m_model->score().chordBoxes();
    // Removing the old surface-1 boxes first keeps repeated opens from stacking copies.
    for (int index : boxes.indices()) {
        if (boxes.find(index)->surface == kAnswerSurface) {
            boxes.remove(index);
        }
    }
    int highest = 0;
    // highest ends as the last surface-0 index that indices() lists.
    for (int index : boxes.indices()) {
        if (boxes.find(index)->surface == kExerciseSurface) {
            highest = index;
        }
    }
    // showNext expects the answer box of chord c at index m_boxCount + c, so the copies should
    // follow the exercise boxes in numbering.
    m_boxCount = highest;
    for (int i = 1; i <= highest; ++i) {
        ScoreItem copy = boxes.templateItem();
        copy.surface = kAnswerSurface;
        copy.caption.clear();
        copy.tag.clear();
        copy.top = kCopiedChordBoxTop;
        copy.visible = true;
        if (const ScoreItem* original = boxes.find(i)) {
            copy.left = original->left;
        } else {
            // A gap in the exercise's boxes keeps the numbering of the copies.
            copy.visible = false;
        }
        boxes.add(std::move(copy));
    }
}

void AnswerBrowser::removeSurfaceNotes() {
    LabelArray& notes = m_model->score().notes();
    LabelArray& symbols = m_model->score().symbols();
    for (int index : notes.indices()) {
        if (notes.find(index)->surface != kAnswerSurface) {
            continue;
        }
        // A symbol belongs to a note when its tag is that note's index as text.
        const std::string owner = std::to_string(index);
        for (int symbol : symbols.indices()) {
            if (symbols.find(symbol)->tag == owner) {
                symbols.remove(symbol);
            }
        }
        m_model->eraseLedgerLines(index);
        notes.remove(index);
    }
}

bool AnswerBrowser::showNext(int n, int m, int k) {
    // An incomplete answer k returns false before anything on the score changes.
    if (!m_answers.isComplete(k)) {
        return false;
    }
    m_model->score().document().activeScore = kAnswerSurface;
    // Calls with n = 0, such as the one from numberChanged, keep the counts stored by the last
    // full call.
    if (n > 0) {
        m_chordCount = n;
        m_boxCount = m;
    }
    removeSurfaceNotes();
    const bool isBassExercise = m_model->score().header().isBassExercise;
    const double noteWidth = m_model->score().notes().templateItem().width;
    const int chords = std::min(m_chordCount, m_answers.chordCount());
    for (int c = 1; c <= chords; ++c) {
        // With 8 exercise boxes, chord 3 is drawn on box 11.
        const int boxIndex = m_boxCount + c;
        const ScoreItem* box = m_model->score().chordBoxes().find(boxIndex);
        if (box == nullptr || boxIndex <= 0 || box->surface != kAnswerSurface) {
            continue;
        }
        // Item 0 of a chord is its chord code; items 1..4 are the pitches.
        const int code = m_answers.item(k, c, 0);
        std::string caption;
        if (const ChordCatalogue* catalogue = m_model->score().catalogue()) {
            if (const Chord* chord = catalogue->find(code)) {
                caption = chord->caption;
            }
        }
        // The note is centred on the box: for a box at left 100 and width 40, and a note width of
        // 12, the note's left is 114.
        const double noteLeft = box->left + box->width / 2 - noteWidth / 2;
        // The box receives its chord symbol even when no exercise note is found and the chord's
        // notes are skipped.
        m_model->score().setChordBoxChord(boxIndex, 'L', chordKey(code), caption);

        // The exercise's note in this chord's slot lends its glyph, value and slot.
        std::string glyph;
        std::string tag;
        int slot = 0;
        for (const auto& [index, note] : m_model->score().notes().elements()) {
            if (index > 0 && note.surface == kExerciseSurface &&
                std::abs(note.left - noteLeft) < kSameLeft) {
                glyph = note.caption;
                tag = note.tag;
                slot = m_model->score().slotOfItem(note);
                break;
            }
        }
        if (slot == 0) {
            continue;
        }
        for (int item = 1; item <= 4; ++item) {
            const int voice = voiceOfItem(item, isBassExercise);
            PlaceNoteRequest request;
            request.pitch = m_answers.item(k, c, item);
            request.slot = slot;
            // Voices up to Tenor in the voice numbering go on the bass staff.
            request.onBassStaff = voice <= Tenor;
            request.glyph = glyphForVoice(glyph, voice);
            // The first character of the exercise note's tag is replaced by "L"; an empty tag
            // gives just "L".
            request.tag = "L" + (tag.empty() ? std::string() : tag.substr(1));
            request.surface = kAnswerSurface;
            request.colour = kColourBlack;
            const int placed = m_model->placeNote(request);
            m_model->validateNote(placed);
        }
    }
    // The surface is made visible even when no chord could be drawn.
    m_model->score().surface(kAnswerSurface).visible = true;
    return true;
}

bool AnswerBrowser::showGenerated(const GeneratedAnswer& answer) {
    if (m_model->score().header().exerciseId.empty() || answer.codes.empty()) {
        return false;
    }
    const int n = static_cast<int>(answer.codes.size());
    // There is one answer of n chords, appended per chord as its code and then its pitches, the
    // layout item() reads.
    m_answers = ResultAnswers(1, n);
    for (int c = 0; c < n; ++c) {
        m_answers.append(static_cast<std::int16_t>(answer.codes[static_cast<std::size_t>(c)]));
        for (int pitch : answer.pitches[static_cast<std::size_t>(c)]) {
            m_answers.append(static_cast<std::int16_t>(pitch));
        }
    }
    copyChordBoxes();
    m_total = 1;
    m_value = 1;
    return showNext(n, m_boxCount, 1);
}

std::optional<int> AnswerBrowser::numberChanged(std::string_view text) {
    const std::optional<double> number = numericValue(text);
    // With m_total 0 every number is refused; 3.4 is refused when the total is 3.
    if (!number || *number < 1 || *number > m_total) {
        return std::nullopt;
    }
    // The range check comes before rounding; with the default rounding mode, 1.4 shows answer 1
    // and 2.5 shows answer 2.
    const int value = static_cast<int>(std::nearbyint(*number));
    m_value = value;
    showNext(0, 0, value);
    return value;
}

std::string AnswerBrowser::upDownClicked(bool up) {
    if (m_total >= 1) {
        // With no answers the value stays put; at the total, up leaves it unchanged.
        m_value = std::clamp(m_value + (up ? 1 : -1), 1, m_total);
    }
    return std::to_string(m_value);
}

} // namespace velsora
