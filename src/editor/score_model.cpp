#include "score_model.h"

#include <algorithm>
#include <cstdlib>

#include "core/key.h"
#include "core/pitch.h"
#include "glyph_metrics.h"

namespace velsora {

namespace {

constexpr double kInitialSurfaceWidth = 600;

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

ScoreModel::ScoreModel() : ScoreModel(std::make_unique<ExerciseDocument>(), nullptr) {}

ScoreModel::ScoreModel(ExerciseDocument& document) : ScoreModel(nullptr, &document) {}

ScoreModel::ScoreModel(std::unique_ptr<ExerciseDocument> ownDocument, ExerciseDocument* document)
    : m_ownDocument(std::move(ownDocument)), m_document(document ? document : m_ownDocument.get()),
      m_notes(LabelFamily::Note, noteTemplate()), m_symbols(LabelFamily::Symbol, symbolTemplate()),
      m_brackets(LabelFamily::Bracket, bracketTemplate()),
      m_chordBoxes(LabelFamily::ChordBox, chordBoxTemplate()) {
    for (int i = 0; i < kSurfaceCount; ++i) {
        m_surfaces[i].index = i;
        m_surfaces[i].width = i == 2 ? kPanelSurfaceWidth : kInitialSurfaceWidth;
        ScoreItem brace = bracketTemplate();
        brace.index = i;
        brace.surface = i;
        brace.visible = false;
        m_brackets.set(brace);
    }
    m_stepPitches = buildStepPitchTable(0);
}

LabelArray& ScoreModel::family(LabelFamily family) {
    switch (family) {
    case LabelFamily::Note:
        return m_notes;
    case LabelFamily::Symbol:
        return m_symbols;
    case LabelFamily::Bracket:
        return m_brackets;
    case LabelFamily::ChordBox:
        break;
    }
    return m_chordBoxes;
}

const LabelArray& ScoreModel::family(LabelFamily family) const {
    return const_cast<ScoreModel*>(this)->family(family);
}

ScoreItem* ScoreModel::item(LabelFamily family, int index) {
    return this->family(family).find(index);
}

const ScoreItem* ScoreModel::item(LabelFamily family, int index) const {
    return this->family(family).find(index);
}

bool ScoreModel::isKeyAltered(int pitch) const {
    return std::binary_search(m_keyAltered.begin(), m_keyAltered.end(), pitch);
}

double ScoreModel::contentWidth() const {
    return velsora::contentWidth(header().barCount, header().beatsPerBar, m_surfaces[0].width);
}

void ScoreModel::redraw() {
    const ExerciseHeader& h = header();
    m_stepPitches = buildStepPitchTable(h.keySignature);
    m_keyAltered = buildKeyAlteredPitches(h.keySignature);
    m_notes.clear();
    m_symbols.clear();
    m_chordBoxes.clear();

    double width = contentWidth();
    m_surfaces[0].width = width + 75;
    m_surfaces[1].width = width + 75;
    m_surfaces[2].width = kPanelSurfaceWidth;
    for (int i = 0; i < kSurfaceCount; ++i) {
        drawFurniture(i);
    }

    // Labels the editing state pointed at are gone.
    EditingState& s = m_state;
    s.keyboardNote = 0;
    s.isDragging = false;
    s.draggedNote = 0;
    s.liftedNote = 0;
    s.liftedLabels.clear();
    s.displacedNeighbour = 0;
    s.selectedChordSlot = 0;
    s.editCommandsEnabled = false;
    s.accidentalCommandsEnabled = false;
    s.chordInputEnabled = false;
    s.chordWarningVisible = false;
    s.status.notePitch.clear();
    s.status.notePosition.clear();
    s.status.pointerPitch.clear();
    s.status.pointerPosition.clear();
    s.status.key = exerciseOpen() ? keyStatusText() : std::string();

    // A newly drawn score starts at its left end.
    m_scroll.value = 0;
    if (m_viewWidth > 0) {
        m_scroll = configureScrollBar(m_scroll, m_viewWidth, m_surfaces[0].width);
    }
    setScrollValue(0);
}

std::string ScoreModel::keyStatusText() const {
    const ExerciseHeader& h = header();
    std::string code = nameOfPitch(statusKeyPitchClass(h.keySignature, h.isMinor), h.keySignature);
    if (h.isMinor) {
        code += "m";
    }
    return keyName(code, m_keyNameStyle) + " :";
}

void ScoreModel::drawFurniture(int index) {
    const ExerciseHeader& h = header();
    ScoreSurface& surface = m_surfaces[index];
    surface.lines.clear();
    surface.texts.clear();
    surface.ledgerLines.clear();

    double right = contentWidth() + 30;
    for (double y : {70.0, 78.0, 86.0, 94.0, 102.0, 158.0, 166.0, 174.0, 182.0, 190.0}) {
        surface.lines.push_back({kSystemLeft, y, right, y});
    }
    if (index == 2) {
        surface.chordOpenVisible = exerciseOpen();
        if (exerciseOpen()) {
            surface.lines.push_back({kSystemLeft, kSystemBottom, kSystemLeft, kSystemTop});
        }
    } else {
        int beats = h.beatsPerBar;
        surface.lines.push_back({kSystemLeft, kSystemBottom, kSystemLeft, kSystemTop});
        for (int j = 1; j <= h.barCount; ++j) {
            double x = kFirstSlotX + kSlotWidth * beats * j;
            surface.lines.push_back({x, kSystemBottom, x, kSystemTop});
        }
        if (h.barCount > 0) {
            double x = kFirstSlotX + kSlotWidth * beats * h.barCount - 3;
            surface.lines.push_back({x, kSystemBottom, x, kSystemTop});
        }
        for (int j = 1; j <= h.barCount - 1; ++j) {
            surface.texts.push_back(
                {kFirstSlotX + kSlotWidth * beats * j - 6, 58, std::to_string(j + 1)});
        }
    }

    m_symbols.add(fixedGlyph(index, "$", kSystemLeft, 59));
    m_symbols.add(fixedGlyph(index, "?", kSystemLeft, 139));

    ScoreItem* brace = m_brackets.find(index);
    brace->top = kSystemTop;
    brace->left = kSystemLeft - brace->width;
    brace->visible = true;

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

void ScoreModel::layoutView(double innerWidth, bool panelOpen) {
    m_viewWidth = containerWidth(innerWidth, panelOpen, kPanelSurfaceWidth);
    m_scroll = configureScrollBar(m_scroll, m_viewWidth, m_surfaces[0].width);
    setScrollValue(m_scroll.visible ? m_scroll.value : 0);
}

void ScoreModel::setScrollValue(int value) {
    m_scroll.value = std::clamp(value, m_scroll.min, m_scroll.max);
    double left = m_scroll.visible
                      ? scrolledSurfaceLeft(m_scroll.value, m_viewWidth, m_surfaces[0].width)
                      : 0;
    m_surfaces[0].left = left;
    m_surfaces[1].left = left;
}

bool ScoreModel::isVisibleInView(const ScoreItem& item) const {
    double from = -m_surfaces[0].left;
    return item.left >= from && item.left + item.width <= from + m_viewWidth;
}

int ScoreModel::addChordBox(int slot, std::string caption, std::string tag, int surface) {
    ScoreItem box = m_chordBoxes.templateItem();
    box.surface = surface;
    box.caption = std::move(caption);
    box.tag = std::move(tag);
    box.left = slotLeft(slot);
    box.top = kChordBoxTop;
    box.visible = true;
    return m_chordBoxes.add(std::move(box)).index;
}

int ScoreModel::chordBoxOfSlot(int slot, int surface) const {
    double left = slotLeft(slot);
    for (const auto& [index, box] : m_chordBoxes.elements()) {
        if (index > 0 && box.surface == surface && std::abs(box.left - left) < 0.5) {
            return index;
        }
    }
    return 0;
}

bool ScoreModel::selectChordBox(int boxIndex) {
    if (m_state.editMode == EditMode::Piano) {
        return true;
    }
    if (m_state.keyboardNote != 0) {
        return false;
    }
    ScoreItem* box = m_chordBoxes.find(boxIndex);
    if (box == nullptr || boxIndex == 0) {
        return true;
    }
    clearSelection(true);
    box->backColor = kColourChordBoxSelected;
    if (!box->isGiven()) {
        m_state.chordInputEnabled = true;
    }
    m_state.selectedChordSlot = slotOfX(box->centreX());
    if (m_chordBoxHook) {
        m_chordBoxHook(boxIndex);
    }
    return true;
}

void ScoreModel::setChordBoxChord(int boxIndex, char kind, const std::string& chordKey,
                                  const std::string& caption) {
    ScoreItem* box = m_chordBoxes.find(boxIndex);
    if (box == nullptr || boxIndex == 0) {
        return;
    }
    box->tag = std::string(1, kind) + chordKey;
    box->caption = caption;
}

bool ScoreModel::isSelected(int note) const {
    const ScoreItem* item = m_notes.find(note);
    return item != nullptr && note > 0 && item->foreColor == kColourSelected;
}

void ScoreModel::selectNote(int note) {
    ScoreItem* item = m_notes.find(note);
    if (item == nullptr || note == 0) {
        return;
    }
    item->foreColor = kColourSelected;
    m_state.editCommandsEnabled = true;
    m_state.accidentalCommandsEnabled = true;
}

std::vector<int> ScoreModel::selectedNotes() const {
    std::vector<int> result;
    for (const auto& [index, item] : m_notes.elements()) {
        if (index > 0 && item.foreColor == kColourSelected) {
            result.push_back(index);
        }
    }
    return result;
}

void ScoreModel::clearSelection(bool full) {
    for (int index : m_notes.indices()) {
        ScoreItem* item = m_notes.find(index);
        // The keyboard note keeps its colour, which marks it as the note being placed.
        if (item->surface <= 1 && index != m_state.keyboardNote) {
            item->foreColor = kColourBlack;
        }
    }
    m_state.editCommandsEnabled = false;
    m_state.accidentalCommandsEnabled = false;
    m_state.status.notePitch.clear();
    m_state.status.notePosition.clear();
    if (!full) {
        return;
    }
    for (int index : m_chordBoxes.indices()) {
        ScoreItem* box = m_chordBoxes.find(index);
        if (box->surface <= 1) {
            box->backColor = kColourChordBoxNormal;
        }
    }
    m_state.selectedChordSlot = 0;
    m_state.chordInputEnabled = false;
}

void ScoreModel::deleteSelected() {
    for (int note : selectedNotes()) {
        const ScoreItem* item = m_notes.find(note);
        if (item == nullptr || item->isGiven() || item->surface != 0) {
            continue;
        }
        liftNote(note);
        if (deleteNote(note)) {
            markDirty();
        }
    }
    if (m_state.keyboardNote != 0) {
        int keyboardNote = m_state.keyboardNote;
        if (deleteNote(keyboardNote)) {
            markDirty();
        }
        m_state.keyboardNote = 0;
    }
    m_state.editCommandsEnabled = false;
    m_state.accidentalCommandsEnabled = false;
}

void ScoreModel::reverseSelected() {
    for (int note : selectedNotes()) {
        ScoreItem* item = m_notes.find(note);
        if (item->caption.size() == 1 && item->caption != "w") {
            char c = item->caption[0];
            item->caption[0] = std::isupper(static_cast<unsigned char>(c))
                                   ? static_cast<char>(std::tolower(c))
                                   : static_cast<char>(std::toupper(c));
        }
    }
}

void ScoreModel::accidentalOnSelection(AccidentalCommand command) {
    for (int note : selectedNotes()) {
        const ScoreItem* item = m_notes.find(note);
        if (item->isGiven() || item->surface != 0) {
            continue;
        }
        applyAccidental(note, command);
    }
}

} // namespace velsora
