#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/chord_catalogue.h"
#include "document/exercise_document.h"
#include "label_array.h"
#include "note_placement.h"
#include "score_item.h"
#include "score_surface.h"
#include "scroll_math.h"
#include "staff_geometry.h"

namespace velsora {

enum class EditMode { Edit = 1, Write = 2, Piano = 3 };

// Result of validating a note position; anything but Accepted is refused (the UI beeps).
enum class ValidationCode {
    Accepted = 0,
    OutsideScore = 1,
    OutsideRange = 2,
    CrossesGivenVoice = 3,
    Crowded = 4,
    NoGivenNote = 5,
};

enum class AccidentalCommand { Sharp = 0, Flat = 1 };

// Input of the place-note operation.
struct PlaceNoteRequest {
    int pitch = 60;
    int slot = 1;
    bool onBassStaff = false;
    std::string glyph = "q";
    std::string tag = "U4";
    int surface = 0;
    Colour colour = kColourBlack;
    // Top the note had when it was saved (0 for none): the stored height decides the spelling.
    double topHint = 0;
    // Four-digit catalogue key whose members decide the spelling (empty for none).
    std::string chordCode;
};

// The switches of the tool bar that shape a newly written note (mirrored from the menus).
struct ToolSwitches {
    bool freeChoice = false; // "Choice"
    bool reverse = false;    // "Reverse"
    bool dot = false;        // "Dot"
    bool notePanel = false;  // mnuViewNotePanel: show the pitch name beside the pointer
};

// Status-bar panels the score fills.
struct StatusPanels {
    std::string key;             // "Key": key name + " :"
    std::string notePitch;       // panel 2: pitch name of the placed note
    std::string notePosition;    // panel 3: bar/beat of the placed note
    std::string pointerPitch;    // panel 4
    std::string pointerPosition; // panel 5
};

struct Point {
    double x = 0;
    double y = 0;
};

// The editing state of the score window.
struct EditingState {
    EditMode editMode = EditMode::Edit;
    std::string noteValueLetter = "q";
    ToolSwitches switches;
    int keyboardNote = 0;
    bool isDragging = false;
    int draggedNote = 0;
    Point pointer;
    // Position of the last lifted note and the accidentals removed from it.
    double savedLeft = 0;
    double savedTop = 0;
    int liftedNote = 0;
    std::vector<ScoreItem> liftedLabels;
    int displacedNeighbour = 0;
    int selectedChordSlot = 0;
    // Delete and Reverse of the edit menu.
    bool editCommandsEnabled = false;
    // Sharp and Flat of the edit menu (enabled with Delete and Reverse, except while a keyboard
    // note is being placed).
    bool accidentalCommandsEnabled = false;
    // mnuViewChordSelect.
    bool chordInputEnabled = false;
    // Set by the chord-member panel while the shown chord lacks the given note: the arrow and
    // digit keys then keep the selection on that box.
    bool chordWarningVisible = false;
    StatusPanels status;
};

// Close neighbours of a note (seconds and unisons to its right).
struct CloseNeighbours {
    int strict = 0;  // i: Tops strictly within (Top - 8, Top + 7)
    int loose = 0;   // j: Tops within [Top - 8, Top + 8]
    int partner = 0; // the one neighbour when i = j = 1, else 0
};

// Told when a chord box becomes selected, so that the chord-member panel can follow.
using ChordBoxSelectedHook = std::function<void(int boxIndex)>;

// The score editor's engine: the three surfaces with their glyph labels, the exercise document
// and the editing state. Every rule of layout and note editing runs here; a widget paints the
// labels and lines and forwards pointer and key events.
class ScoreModel {
public:
    // A score with a document of its own, for tools and tests that have no program around it.
    ScoreModel();
    // The score of the program's open document, which stays with its owner; the score reads and
    // changes it in place.
    explicit ScoreModel(ExerciseDocument& document);

    // ---- document and catalogue
    ExerciseDocument& document() { return *m_document; }
    const ExerciseDocument& document() const { return *m_document; }
    const ExerciseHeader& header() const { return m_document->header; }
    bool exerciseOpen() const { return m_document->header.barCount > 0; }
    void setCatalogue(const ChordCatalogue* catalogue) { m_catalogue = catalogue; }
    // KeyNameStyle of the settings, for the key name in the status bar.
    void setKeyNameStyle(int style) { m_keyNameStyle = style; }
    const ChordCatalogue* catalogue() const { return m_catalogue; }

    // ---- labels and surfaces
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

    const StepPitchTable& stepPitchTable() const { return m_stepPitches; }
    const std::vector<int>& keyAlteredPitches() const { return m_keyAltered; }
    bool isKeyAltered(int pitch) const;
    int slotCount() const { return m_document->slotCount(); }

    // ---- editing state
    EditingState& state() { return m_state; }
    const EditingState& state() const { return m_state; }
    void markDirty() { m_document->isDirty = true; }

    // ---- layout
    // Redraws all three surfaces for the exercise header: rebuilds the step-pitch table and the
    // key-altered set, removes every label above the templates, redraws the furniture.
    void redraw();
    // Width of the score content (bar lines from x = 30 to width + 30).
    double contentWidth() const;
    // The "Key" status panel: the key's display name followed by " :".
    std::string keyStatusText() const;

    // ---- view: container 0 and the horizontal scroll bar
    // Resize rule: container 0 takes the inner width (minus the panel while it is open) and the
    // scroll bar is reconfigured for it.
    void layoutView(double innerWidth, bool panelOpen);
    double viewWidth() const { return m_viewWidth; }
    const ScrollBarState& scrollBar() const { return m_scroll; }
    // Sets the scroll value (kept within 0..100) and moves surfaces 0 and 1.
    void setScrollValue(int value);
    // Whether a label of surface 0 lies wholly inside the visible part of the score.
    bool isVisibleInView(const ScoreItem& item) const;

    // ---- note placement (pitch to position) and the rules that accept a position
    // Creates a note sounding req.pitch, spelled by the step rules, the Top hint or the chord,
    // with one more Sharp or Flat where an earlier accidental of the bar would otherwise change
    // its pitch; returns its index. The note is not validated.
    int placeNote(const PlaceNoteRequest& req);
    // Places several notes, then spells them in time order so that an accidental earlier in a
    // bar is in place before the notes after it are spelled (the rebuild from the records). Each
    // note is validated on its own surface after it is placed when validate is set. Returns the
    // indices in request order.
    std::vector<int> placeNotes(const std::vector<PlaceNoteRequest>& requests, bool validate);

    ValidationCode validateNote(int note);
    CloseNeighbours closeNeighbours(int note) const;
    // The given note ("L") of slot t on a surface: lowest in a bass exercise, highest otherwise.
    int givenNoteOfSlot(int slot, int surface) const;

    // Removes the note's accidentals and dot (remembering the accidentals), erases its ledger
    // lines, remembers its position and any neighbour it had displaced.
    void liftNote(int note);
    // Restores the saved position and accidentals of the lifted note and validates it again.
    void putNoteBack(int note);
    // Moves a note to slot t and raw index r and validates it; a refusal deletes the note (with
    // deleteOnFailure) or puts it back. Returns the validation result.
    ValidationCode dropNote(int note, int slot, int rawIndex, bool deleteOnFailure);
    // Status-bar panels 2 and 3 for the placed note.
    void finishPlacement(int note);
    // Deletes a note that is not given; false when it is given or missing.
    bool deleteNote(int note);

    // Dot and ledger lines of a note (the dot is re-created, never doubled).
    void addDot(int note);
    void removeDot(int note);
    void drawLedgerLines(int note);
    void eraseLedgerLines(int note);

    // ---- accidentals and pitch
    // Sharp or Flat on one note; false when the value rule refuses.
    bool applyAccidental(int note, AccidentalCommand command);
    // The sounding pitch (StdNoteNum) of a note label at its current height with its accidentals.
    int soundingPitch(int note) const;
    // The note's own accidental label (not a dot), or 0.
    int accidentalOf(int note) const;

    // ---- selection and commands of the edit menu
    bool isSelected(int note) const;
    void selectNote(int note);
    // Recolours notes of surfaces 0 and 1 black, disables the edit commands and empties panels 2
    // and 3; the full clear also resets the chord boxes and SelectedChordSlot.
    void clearSelection(bool full);
    std::vector<int> selectedNotes() const;
    // Delete, Sharp, Flat and Reverse on the selection (Delete also removes a keyboard note).
    void deleteSelected();
    void sharpSelected() { accidentalOnSelection(AccidentalCommand::Sharp); }
    void flatSelected() { accidentalOnSelection(AccidentalCommand::Flat); }
    void reverseSelected();

    // ---- chord boxes (the label data; the chord-member panel hooks into selection)
    int addChordBox(int slot, std::string caption, std::string tag, int surface);
    // The chord box of surface 0 whose Left is that of slot t, or 0.
    int chordBoxOfSlot(int slot, int surface = 0) const;
    // Select chord box: full clear, highlight, enable chord input for an unlocked box, tell the
    // hook, set SelectedChordSlot. Refused (false) while a keyboard note exists; ignored in
    // Piano mode.
    bool selectChordBox(int boxIndex);
    void setChordBoxSelectedHook(ChordBoxSelectedHook hook) { m_chordBoxHook = std::move(hook); }
    // Sets a chord box's chord: Tag "U"/"L" + four-digit key and the catalogue caption.
    void setChordBoxChord(int boxIndex, char kind, const std::string& chordKey,
                          const std::string& caption);

    // ---- the stored spelling helpers used by the rules above
    int slotOfItem(const ScoreItem& item) const { return slotOfX(item.centreX()); }
    int rawIndexOfItem(const ScoreItem& item) const { return rawIndexOfY(item.centreY()); }

private:
    ScoreModel(std::unique_ptr<ExerciseDocument> ownDocument, ExerciseDocument* document);
    void accidentalOnSelection(AccidentalCommand command);
    // Sets the Top of a new note (the Top hint wins) and says which command spells it.
    std::optional<AccidentalCommand>
    positionPlacedNote(ScoreItem& note, const PlaceNoteRequest& req, int step, AlterationMark mark);
    void setApart(int placed, int partner);
    void shiftNote(int note);
    void restoreDisplacedNeighbour();
    void removeNoteSymbols(int note, std::vector<ScoreItem>* keptAccidentals);
    void restoreAccidentals(const std::vector<ScoreItem>& accidentals);
    int addAccidental(int note, const std::string& glyph);
    void removeLaterAccidentals(int note);
    int earlierAccidental(int note) const;
    int unisonAccidental(int note) const;
    void drawFurniture(int surface);

    // Set only for a score with a document of its own.
    std::unique_ptr<ExerciseDocument> m_ownDocument;
    ExerciseDocument* m_document;
    const ChordCatalogue* m_catalogue = nullptr;
    LabelArray m_notes;
    LabelArray m_symbols;
    LabelArray m_brackets;
    LabelArray m_chordBoxes;
    std::array<ScoreSurface, kSurfaceCount> m_surfaces;
    StepPitchTable m_stepPitches{};
    std::vector<int> m_keyAltered;
    EditingState m_state;
    ChordBoxSelectedHook m_chordBoxHook;
    int m_keyNameStyle = 0;
    double m_viewWidth = 0;
    ScrollBarState m_scroll;
};

} // namespace velsora
