#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/chord_catalogue.h"
#include "document/exercise_document.h"
#include "label_array.h"
#include "note_placement.h"
#include "score_item.h"
#include "score_surface.h"
#include "staff_geometry.h"

namespace velsora {

// The engraved score of the open document: the three surfaces with their glyph items (notes,
// symbols, braces, chord boxes), the step-pitch table of the key and the pitch each note sounds.
class Score {
public:
    // A score with a document of its own, for tools and tests that have no program around it.
    Score();
    // The score of the program's open document, which stays with its owner; the score reads and
    // changes it in place.
    explicit Score(ExerciseDocument& document);

    // ---- document and catalogue
    ExerciseDocument& document() { return *m_document; }
    const ExerciseDocument& document() const { return *m_document; }
    const ExerciseHeader& header() const { return m_document->header; }
    bool exerciseOpen() const { return m_document->header.barCount > 0; }
    int slotCount() const { return m_document->slotCount(); }
    void markDirty() { m_document->isDirty = true; }
    void setCatalogue(const ChordCatalogue* catalogue) { m_catalogue = catalogue; }
    const ChordCatalogue* catalogue() const { return m_catalogue; }
    // KeyNameStyle of the settings, for the key name in the status bar.
    void setKeyNameStyle(int style) { m_keyNameStyle = style; }

    // ---- glyph items and surfaces
    LabelArray& notes() { return m_notes; }
    const LabelArray& notes() const { return m_notes; }
    LabelArray& symbols() { return m_symbols; }
    const LabelArray& symbols() const { return m_symbols; }
    LabelArray& brackets() { return m_brackets; }
    const LabelArray& brackets() const { return m_brackets; }
    LabelArray& chordBoxes() { return m_chordBoxes; }
    const LabelArray& chordBoxes() const { return m_chordBoxes; }
    LabelArray& family(LabelFamily family);
    const LabelArray& family(LabelFamily family) const;
    ScoreItem* item(LabelFamily family, int index);
    const ScoreItem* item(LabelFamily family, int index) const;
    ScoreItem* note(int index) { return m_notes.find(index); }
    const ScoreItem* note(int index) const { return m_notes.find(index); }

    ScoreSurface& surface(int index) { return m_surfaces.at(index); }
    const ScoreSurface& surface(int index) const { return m_surfaces.at(index); }
    int slotOfItem(const ScoreItem& item) const { return slotOfX(item.centreX()); }
    int rawIndexOfItem(const ScoreItem& item) const { return rawIndexOfY(item.centreY()); }

    // ---- layout
    // Draws all three surfaces for the exercise header: rebuilds the step-pitch table and the
    // key-altered set, removes every item above the templates, draws the clefs, key and time
    // signatures, staff lines and bar lines again.
    void redraw();
    // Width of the score content (bar lines from x = 30 to width + 30).
    double contentWidth() const;
    // The "Key" status panel: the key's display name followed by " :".
    std::string keyStatusText() const;

    // ---- pitch
    const StepPitchTable& stepPitchTable() const { return m_stepPitches; }
    const std::vector<int>& keyAlteredPitches() const { return m_keyAltered; }
    bool isKeyAltered(int pitch) const;
    // The sounding pitch of a note at its current height with its accidentals, those of a
    // unison beside it and those earlier in its bar.
    int soundingPitch(int note) const;
    // The note's own accidental item (not a dot), or 0.
    int accidentalOf(int note) const;
    // An accidental of another note in the same slot at the same height, or 0.
    int unisonAccidental(int note) const;
    // The last accidental at the same height earlier in the note's bar, or 0.
    int earlierAccidental(int note) const;

    // ---- chord boxes
    int addChordBox(int slot, std::string caption, std::string tag, int surface);
    // The chord box of a surface whose Left is that of slot t, or 0.
    int chordBoxOfSlot(int slot, int surface = 0) const;
    // Sets a chord box's chord: Tag "U"/"L" + four-digit key and the catalogue caption.
    void setChordBoxChord(int boxIndex, char kind, const std::string& chordKey,
                          const std::string& caption);

private:
    Score(std::unique_ptr<ExerciseDocument> ownDocument, ExerciseDocument* document);
    void drawFurniture(int surface);

    // Set only for a score with a document of its own.
    std::unique_ptr<ExerciseDocument> m_ownDocument;
    ExerciseDocument* m_document;
    const ChordCatalogue* m_catalogue = nullptr;
    int m_keyNameStyle = 0;
    LabelArray m_notes;
    LabelArray m_symbols;
    LabelArray m_brackets;
    LabelArray m_chordBoxes;
    std::array<ScoreSurface, kSurfaceCount> m_surfaces;
    StepPitchTable m_stepPitches{};
    std::vector<int> m_keyAltered;
};

} // namespace velsora
