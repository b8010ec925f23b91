#pragma once

#include <string>
#include <vector>

#include "score_item.h"

namespace velsora {

enum class EditMode { Edit = 1, Write = 2, Piano = 3 };

// The switches of the tool bar that shape a newly written note (mirrored from the menus).
struct ToolSwitches {
    bool freeChoice = false; // free note value
    bool reverse = false;    // stems down
    bool dot = false;        // dotted
    bool notePanel = false;  // the pitch name follows the pointer
};

// What the user is in the middle of on the score: the mode and note value, the note being
// placed from the keyboard or dragged, the lifted note and what it displaced, the chosen chord
// box.
struct EditingState {
    EditMode editMode = EditMode::Edit;
    std::string noteValueLetter = "q";
    ToolSwitches switches;
    int keyboardNote = 0;
    bool isDragging = false;
    int draggedNote = 0;
    // Height of the dragged note's centre above or below the pointer where it was grabbed, so
    // that a click on the edge of a head does not move the note a step.
    double dragOffsetY = 0;
    // Position of the last lifted note and the accidentals removed from it.
    double savedLeft = 0;
    double savedTop = 0;
    int liftedNote = 0;
    std::vector<ScoreItem> liftedLabels;
    int displacedNeighbour = 0;
    int selectedChordSlot = 0;
    // Set by the chord-member panel while the shown chord lacks the given note: the arrow and
    // digit keys then keep the selection on that box.
    bool chordWarningVisible = false;

    // Forgets the note being placed, dragged or lifted and the neighbour it displaced, whose
    // items are gone or changed under it.
    void clearGestures() {
        keyboardNote = 0;
        isDragging = false;
        draggedNote = 0;
        dragOffsetY = 0;
        liftedNote = 0;
        liftedLabels.clear();
        displacedNeighbour = 0;
    }
};

} // namespace velsora
