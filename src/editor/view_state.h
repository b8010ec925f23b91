#pragma once

#include <map>
#include <string>
#include <vector>

#include "scroll_math.h"

namespace velsora {

// Status-bar panels the score fills.
struct StatusPanels {
    std::string key;             // key name + " :"
    std::string notePitch;       // pitch name of the placed note
    std::string notePosition;    // bar/beat of the placed note
    std::string pointerPitch;    // pitch name under the pointer
    std::string pointerPosition; // bar/beat under the pointer
};

struct Point {
    double x = 0;
    double y = 0;
};

// What the last correction said about the notes it painted red (by note index), and the notes of
// the fault the student picked in the correction window. Both mean something only while the
// notes are still red, so they go whenever the red marks are cleared.
struct FaultMarks {
    std::map<int, std::string> tips;
    std::vector<int> emphasised;
};

// What the window shows around the score: where the pointer is, the scroll position, the status
// texts and which edit commands the menus offer.
struct ViewState {
    Point pointer;
    StatusPanels status;
    // Delete and Reverse of the edit menu.
    bool editCommandsEnabled = false;
    // Sharp and Flat of the edit menu (enabled with Delete and Reverse, except while a keyboard
    // note is being placed).
    bool accidentalCommandsEnabled = false;
    // Chord input of the view menu.
    bool chordInputEnabled = false;
    // Width of the visible part of the score and the horizontal scroll bar.
    double width = 0;
    ScrollBarState scroll;
    FaultMarks faults;
};

} // namespace velsora
