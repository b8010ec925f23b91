#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing_state.h"
#include "score.h"
#include "view_state.h"

namespace velsora {

class NoteColumns;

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

// Close neighbours of a note (seconds and unisons to its right).
struct CloseNeighbours {
    int strict = 0;  // i: Tops strictly within (Top - 8, Top + 7)
    int loose = 0;   // j: Tops within [Top - 8, Top + 8]
    int partner = 0; // the one neighbour when i = j = 1, else 0
};

// Told when a chord box becomes selected, so that the chord-member panel can follow.
using ChordBoxSelectedHook = std::function<void(int boxIndex)>;

// The score editor's engine: the score, what the user is in the middle of and what the window
// shows around it, with the editing operations that change them together. A widget paints the
// score and forwards pointer and key events; the rules of note placement, accidentals and
// selection live in their own files.
class ScoreModel {
public:
    // A score with a document of its own, for tools and tests that have no program around it.
    ScoreModel() = default;
    // The score of the program's open document, which stays with its owner.
    explicit ScoreModel(ExerciseDocument& document) : m_score(document) {}

    Score& score() { return m_score; }
    const Score& score() const { return m_score; }
    EditingState& editing() { return m_editing; }
    const EditingState& editing() const { return m_editing; }
    ViewState& view() { return m_view; }
    const ViewState& view() const { return m_view; }

    // Redraws the score for the exercise header; the notes, boxes and lifted items the editing
    // state pointed at are gone, the status texts are cleared and the view returns to the left.
    void redraw();

    // ---- view: container 0 and the horizontal scroll bar
    // Resize rule: container 0 takes the inner width (minus the panel while it is open) and the
    // scroll bar is reconfigured for it.
    void layoutView(double innerWidth, bool panelOpen);
    // Sets the scroll value (kept within 0..100) and moves surfaces 0 and 1.
    void setScrollValue(int value);
    // Whether an item of surface 0 lies wholly inside the visible part of the score.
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
    // The status texts of the placed note's pitch and position.
    void finishPlacement(int note);
    // Deletes a note that is not given; false when it is given or missing.
    bool deleteNote(int note);

    // Dot and ledger lines of a note (the dot is re-created, never doubled).
    void addDot(int note);
    void removeDot(int note);
    void drawLedgerLines(int note);
    void eraseLedgerLines(int note);

    // Sharp or Flat on one note; false when the value rule refuses.
    bool applyAccidental(int note, AccidentalCommand command);

    // ---- selection and commands of the edit menu
    bool isSelected(int note) const;
    void selectNote(int note);
    // Recolours notes of surfaces 0 and 1 black (their fault explanations go with the red),
    // disables the edit commands and empties the placed note's status texts; the full clear also resets the chord boxes and the chosen
    // chord slot.
    void clearSelection(bool full);
    std::vector<int> selectedNotes() const;
    // Delete, Sharp, Flat and Reverse on the selection (Delete also removes a keyboard note).
    void deleteSelected();
    void sharpSelected() { accidentalOnSelection(AccidentalCommand::Sharp); }
    void flatSelected() { accidentalOnSelection(AccidentalCommand::Flat); }
    void reverseSelected();
    // Select chord box: full clear, highlight, enable chord input for an unlocked box, tell the
    // hook, remember the slot. Refused (false) while a keyboard note exists; ignored in Piano
    // mode.
    bool selectChordBox(int boxIndex);
    void setChordBoxSelectedHook(ChordBoxSelectedHook hook) { m_chordBoxHook = std::move(hook); }

private:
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

    Score m_score;
    EditingState m_editing;
    ViewState m_view;
    ChordBoxSelectedHook m_chordBoxHook;
    // Set while placeNotes validates a batch, so that each check looks at nearby notes only.
    NoteColumns* m_columns = nullptr;
};

} // namespace velsora
