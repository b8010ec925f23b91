/*
 * Builds and maintains the engraved score: three surfaces, four label arrays and the key's pitch
 * tables. A score either owns a fresh document or points at one owned elsewhere, and it starts
 * with one hidden brace per surface. redraw rebuilds the pitch tables from the key signature,
 * empties the notes, symbols and chord boxes, and resizes the surfaces. It then calls
 * drawFurniture for each surface to lay out staff lines, bar lines and the signature glyphs as
 * fix-tagged symbols. Chord boxes are found by slot through their left edge.
 */
#include "score.h"

#include <algorithm>
#include <cstdlib>

#include "core/key.h"
#include "core/pitch.h"
#include "glyph_metrics.h"

namespace velsora {

namespace {

// Width of surfaces 0 and 1 until the first redraw sizes them from the content.
constexpr double kInitialSurfaceWidth = 600;

// A furniture glyph sized by glyphBox of its caption and tagged fix, so the note records and the
// undo history skip it.
ScoreItem fixedGlyph(int surface, const std::string& caption, double left, double top) {
    ScoreItem item = symbolTemplate();
    GlyphBox box = glyphBox(caption);
    item.surface = surface;
    item.caption = caption;
    item.tag = std::string(kFixTag);
    item.left = left;
    item.top = top;
    item.width = box.width;
    item.height = box.height;
    item.visible = true;
    return item;
}

} // namespace

Score::Score() : Score(std::make_unique<ExerciseDocument>(), nullptr) {}

Score::Score(ExerciseDocument& document) : Score(nullptr, &document) {}

// m_document falls back to the owned document when no external one is given. This works because
// m_ownDocument is declared first and is therefore initialised before m_document reads it.
Score::Score(std::unique_ptr<ExerciseDocument> ownDocument, ExerciseDocument* document)
    : m_ownDocument(std::move(ownDocument)), m_document(document ? document : m_ownDocument.get()),
      m_notes(LabelFamily::Note, noteTemplate()), m_symbols(LabelFamily::Symbol, symbolTemplate()),
      m_brackets(LabelFamily::Bracket, bracketTemplate()),
      m_chordBoxes(LabelFamily::ChordBox, chordBoxTemplate()) {
    // Element i of the brace array is the brace of surface i, element 0 included; each stays
    // hidden until drawFurniture places and shows it.
    for (int i = 0; i < kSurfaceCount; ++i) {
        m_surfaces[i].index = i;
        m_surfaces[i].width = i == 2 ? kPanelSurfaceWidth : kInitialSurfaceWidth;
        ScoreItem brace = bracketTemplate();
        brace.index = i;
        brace.surface = i;
        brace.visible = false;
        m_brackets.set(brace);
    }
    // Key signature 0 until redraw reads the header's key.
    m_stepPitches = buildStepPitchTable(0);
}

LabelArray& Score::family(LabelFamily family) {
    switch (family) {
    case LabelFamily::Note:
        return m_notes;
    case LabelFamily::Symbol:
        return m_symbols;
    case LabelFamily::Bracket:
        return m_brackets;
    case LabelFamily::ChordBox:
        // ChordBox falls through to the final return, which also covers any value outside the
        // switch.
        break;
    }
    return m_chordBoxes;
}

const LabelArray& Score::family(LabelFamily family) const {
    // Reuses the non-const overload; the cast only selects the same switch, and the result goes
    // back as const.
    return const_cast<Score*>(this)->family(family);
}

ScoreItem* Score::item(LabelFamily family, int index) {
    return this->family(family).find(index);
}

const ScoreItem* Score::item(LabelFamily family, int index) const {
    return this->family(family).find(index);
}

bool Score::isKeyAltered(int pitch) const {
    // binary_search relies on buildKeyAlteredPitches returning the pitches in ascending order.
    return std::binary_search(m_keyAltered.begin(), m_keyAltered.end(), pitch);
}

double Score::contentWidth() const {
    // Derived from the bar count, beats per bar and the current width of surface 0.
    return velsora::contentWidth(header().barCount, header().beatsPerBar, m_surfaces[0].width);
}

void Score::redraw() {
    const ExerciseHeader& h = header();
    m_stepPitches = buildStepPitchTable(h.keySignature);
    m_keyAltered = buildKeyAlteredPitches(h.keySignature);
    // Braces are not cleared: drawFurniture moves and shows the brace each surface already has.
    m_notes.clear();
    m_symbols.clear();
    m_chordBoxes.clear();

    double width = contentWidth();
    // Surfaces 0 and 1 reach 75 past the content width, 45 beyond the staff lines' end at
    // contentWidth + 30; surface 2 keeps its fixed panel width.
    m_surfaces[0].width = width + 75;
    m_surfaces[1].width = width + 75;
    m_surfaces[2].width = kPanelSurfaceWidth;
    // drawFurniture adds glyphs without removing old ones, so it must run only after the symbol
    // array was emptied above, or the furniture would be doubled.
    for (int i = 0; i < kSurfaceCount; ++i) {
        drawFurniture(i);
    }
}

std::string Score::keyStatusText() const {
    const ExerciseHeader& h = header();
    // The status key's pitch class is spelled for the key signature; a minor key appends "m"
    // before keyName formats the code in the chosen style.
    std::string code = nameOfPitch(statusKeyPitchClass(h.keySignature, h.isMinor), h.keySignature);
    if (h.isMinor) {
        code += "m";
    }
    return keyName(code, m_keyNameStyle) + " :";
}

void Score::drawFurniture(int index) {
    const ExerciseHeader& h = header();
    ScoreSurface& surface = m_surfaces[index];
    // Only the drawn lines and texts are cleared here; glyph items are added on top of whatever
    // the arrays hold.
    surface.lines.clear();
    surface.texts.clear();
    surface.ledgerLines.clear();

    double right = contentWidth() + 30;
    for (double y : {70.0, 78.0, 86.0, 94.0, 102.0, 158.0, 166.0, 174.0, 182.0, 190.0}) {
        surface.lines.push_back({kSystemLeft, y, right, y});
    }
    // Surface 2 gets no bar lines, numbers or metre, only the opening line while an exercise is
    // open, plus its chord-open flag.
    if (index == 2) {
        surface.chordOpenVisible = exerciseOpen();
        if (exerciseOpen()) {
            surface.lines.push_back({kSystemLeft, kSystemBottom, kSystemLeft, kSystemTop});
        }
    } else {
        int beats = h.beatsPerBar;
        surface.lines.push_back({kSystemLeft, kSystemBottom, kSystemLeft, kSystemTop});
        // Bar line j closes j bars of beats slots each; for example, with 4 beats, bar 1 ends at
        // kFirstSlotX + 4 * kSlotWidth.
        for (int j = 1; j <= h.barCount; ++j) {
            double x = kFirstSlotX + kSlotWidth * beats * j;
            surface.lines.push_back({x, kSystemBottom, x, kSystemTop});
        }
        if (h.barCount > 0) {
            double x = kFirstSlotX + kSlotWidth * beats * h.barCount - 3;
            surface.lines.push_back({x, kSystemBottom, x, kSystemTop});
        }
        // Numbers start at 2, at y 58, 6 pixels left of the bar line that opens that bar; the
        // final bar line gets none.
        for (int j = 1; j <= h.barCount - 1; ++j) {
            surface.texts.push_back(
                {kFirstSlotX + kSlotWidth * beats * j - 6, 58, std::to_string(j + 1)});
        }
    }

    // The glyph at each staff's left edge, upper staff then lower, drawn on every surface
    // including 2.
    m_symbols.add(fixedGlyph(index, "$", kSystemLeft, 59));
    m_symbols.add(fixedGlyph(index, "?", kSystemLeft, 139));

    // find cannot return null here because the constructor stored a brace at every surface index;
    // offsetting by its own width makes it end at the system's left edge.
    ScoreItem* brace = m_brackets.find(index);
    brace->top = kSystemTop;
    brace->left = kSystemLeft - brace->width;
    brace->visible = true;

    // Negative values count flats and positive ones sharps. Each accidental goes on both staves,
    // so k = -3 adds six "b" glyphs.
    int k = h.keySignature;
    bool flats = k < 0;
    std::string glyph = flats ? "b" : "#";
    for (int d = 1; d <= std::abs(k); ++d) {
        double left = keySignatureLeft(d, flats);
        m_symbols.add(fixedGlyph(index, glyph, left, keySignatureTop(d, flats, false)));
        m_symbols.add(fixedGlyph(index, glyph, left, keySignatureTop(d, flats, true)));
    }

    // Without an exercise there is no metre to show.
    if (index != 2 && exerciseOpen()) {
        // Beats sit above the unit on each staff: 45 over 60 on the upper, 133 over 148 on the
        // lower. The left edge depends on the key signature.
        double left = timeSignatureLeft(k);
        std::string beats = std::to_string(h.beatsPerBar);
        std::string unit = std::to_string(h.beatUnit);
        m_symbols.add(fixedGlyph(index, beats, left, 45));
        m_symbols.add(fixedGlyph(index, beats, left, 133));
        m_symbols.add(fixedGlyph(index, unit, left, 60));
        m_symbols.add(fixedGlyph(index, unit, left, 148));
    }
    surface.visible = true;
}

int Score::addChordBox(int slot, std::string caption, std::string tag, int surface) {
    // Starting from a copy of the template gives the box its size and styling; add assigns the
    // next index.
    ScoreItem box = m_chordBoxes.templateItem();
    box.surface = surface;
    box.caption = std::move(caption);
    box.tag = std::move(tag);
    box.left = slotLeft(slot);
    box.top = kChordBoxTop;
    box.visible = true;
    return m_chordBoxes.add(std::move(box)).index;
}

// Matches the first box in index order whose left is within half a pixel of the slot's left; the
// template at index 0 is skipped.
int Score::chordBoxOfSlot(int slot, int surface) const {
    double left = slotLeft(slot);
    for (const auto& [index, box] : m_chordBoxes.elements()) {
        if (index > 0 && box.surface == surface && std::abs(box.left - left) < 0.5) {
            return index;
        }
    }
    return 0;
}

void Score::setChordBoxChord(int boxIndex, char kind, const std::string& chordKey,
                             const std::string& caption) {
    ScoreItem* box = m_chordBoxes.find(boxIndex);
    // Index 0 is the template and is never changed.
    if (box == nullptr || boxIndex == 0) {
        return;
    }
    // The kind letter comes first, then the chord key; for example 'U' with "0412" gives "U0412".
    box->tag = std::string(1, kind) + chordKey;
    box->caption = caption;
}

} // namespace velsora
