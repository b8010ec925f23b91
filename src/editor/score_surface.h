#pragma once

#include <map>
#include <string>
#include <vector>

#include "staff_geometry.h"

namespace velsora {

// A straight line of the furniture (staff, system and bar lines).
struct LineSegment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool operator==(const LineSegment&) const = default;
};

// Text drawn in the surface's own font with its origin at (x, y): the bar numbers.
struct SurfaceText {
    double x = 0;
    double y = 0;
    std::string text;
    bool operator==(const SurfaceText&) const = default;
};

// One score surface (0, 1 or 2): size, scroll position and the line drawing on it.
// The glyph labels lie in the model's label arrays with surface = index.
struct ScoreSurface {
    int index = 0;
    double width = 0;
    // Horizontal position inside its container; changed by scrolling.
    double left = 0;
    bool visible = false;
    // Furniture lines, drawn in order, black on white.
    std::vector<LineSegment> lines;
    std::vector<SurfaceText> texts;
    // Ledger lines currently drawn, by the note they were drawn for.
    std::map<int, std::vector<LedgerLine>> ledgerLines;
    // Surface 2: the chord-member panel's opener is shown once an exercise is open.
    bool chordOpenVisible = false;

    // Every ledger line drawn on the surface.
    std::vector<LedgerLine> allLedgerLines() const;
};

inline constexpr int kSurfaceCount = 3;
inline constexpr double kPanelSurfaceWidth = 130;

} // namespace velsora
