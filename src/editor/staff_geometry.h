#pragma once

#include <array>
#include <vector>

namespace velsora {

// Pixel geometry of the two-staff score: time slots 50 px wide from x = 110, diatonic steps
// 4 px high. Integer division truncates toward zero and "nearest" rounds halves to even.

inline constexpr double kSlotWidth = 50;
inline constexpr double kFirstSlotX = 110;
inline constexpr double kChordBoxTop = 225;
inline constexpr double kSystemLeft = 30;
inline constexpr double kSystemTop = 70;
inline constexpr double kSystemBottom = 190;
inline constexpr int kTopRawIndex = 32;
inline constexpr int kHighestStep = 23;

// Content width of a score of bars x beats; 0 bars keeps the given width of surface 0 minus 75.
double contentWidth(int bars, int beatsPerBar, double surfaceZeroWidth);

// Left edge of time slot t (1-based) and the Left of a note in it (10 px into the slot).
double slotLeft(int slot);
double noteLeftInSlot(int slot);

// Centre y of a note on step s of the treble (step + 9 raw) or bass staff.
double stepCentreY(int step, bool onBassStaff);
// Centre y of a raw index: above 16 on the treble staff, otherwise on the bass staff.
double rawIndexCentreY(int rawIndex);

// Inverse mappings.
int rawIndexOfY(double y);
int stepOfRawIndex(int rawIndex);
int stepOfY(double y);
int slotOfX(double x);
int barOfX(double x, int beatsPerBar);
int beatOfX(double x, int beatsPerBar);
bool insideScore(double x, double y, int bars, int beatsPerBar);
// Half the width of a drawn note head.
inline constexpr double kNoteHeadHalfWidth = 6;
// A note is hit by pointer (x, y) when its centre lies strictly inside (x-2, x+8) x (y-4, y+7),
// or when the pointer is on the note's head.
bool noteHit(double centreX, double centreY, double x, double y);

// The pitch of each diatonic step 0..30 in the key (step 0 the F below the bass staff); entries
// 26 to 30 stay 0.
using StepPitchTable = std::array<int, 31>;
StepPitchTable buildStepPitchTable(int keySignature);
// Every pitch from 41 upward that the key signature alters, ascending.
std::vector<int> buildKeyAlteredPitches(int keySignature);

// Horizontal line pieces from x1 to x2 at y.
struct LedgerLine {
    double x1 = 0;
    double x2 = 0;
    double y = 0;
    bool operator==(const LedgerLine&) const = default;
};
// Ledger lines of a note with this Left whose centre has the raw index r.
std::vector<LedgerLine> ledgerLinesFor(double noteLeft, int rawIndex);

// Key signature glyph positions: d = 1..|k|, treble or bass staff.
double keySignatureLeft(int d, bool flats);
double keySignatureTop(int d, bool flats, bool bassStaff);
// Left of the time signature for the key signature k.
double timeSignatureLeft(int keySignature);

// Pitch class of the key name shown in the status bar: 7k for sharps, 5|k| for flats, +9 minor.
int statusKeyPitchClass(int keySignature, bool isMinor);

} // namespace velsora
