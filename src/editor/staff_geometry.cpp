/*
 * Converts between score pixels and musical positions: slots along x, and raw indices and diatonic
 * steps along y. It also builds the key tables, ledger lines and signature positions used for
 * drawing and spelling. Raw indices 0..16 are on the bass staff. Higher raw indices are treble and
 * map to step r - 9, so the two staves share one step scale. Every function is stateless.
 */
#include "staff_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "note_value.h"

namespace velsora {

double contentWidth(int bars, int beatsPerBar, double surfaceZeroWidth) {
    if (bars == 0) {
        return surfaceZeroWidth - 75;
    }
    // For example, 4 bars of 3 beats give 12 * 50 + 80 = 680.
    return static_cast<double>(bars) * beatsPerBar * kSlotWidth + 80;
}

double slotLeft(int slot) {
    return kFirstSlotX + kSlotWidth * (slot - 1);
}

double noteLeftInSlot(int slot) {
    return slotLeft(slot) + 10;
}

double stepCentreY(int step, bool onBassStaff) {
    // Each step is 4 px, half a staff space; step 0 is at y 194 on the bass staff and 154 on the
    // treble staff.
    return (onBassStaff ? 194.0 : 154.0) - 4.0 * step;
}

double rawIndexCentreY(int rawIndex) {
    return rawIndex > 16 ? stepCentreY(rawIndex - 9, false) : stepCentreY(rawIndex, true);
}

int rawIndexOfY(double y) {
    if (y < 125) {
        // Above y 125 the treble mapping applies: y = 100 gives round(55.6) = 56, 56 / 4 = 14,
        // plus 9 = raw 23, whose centre is 98.
        return static_cast<int>(roundHalfEven(155.6 - y) / 4 + 9);
    }
    return static_cast<int>(roundHalfEven(195 - y) / 4);
}

int stepOfRawIndex(int rawIndex) {
    int step = rawIndex > 16 ? rawIndex - 9 : rawIndex;
    // Points beyond the staves snap to step 0 or kHighestStep.
    return std::clamp(step, 0, kHighestStep);
}

int stepOfY(double y) {
    return stepOfRawIndex(rawIndexOfY(y));
}

int slotOfX(double x) {
    // x = 260 gives 150 / 50 + 1 = slot 4, whose slotLeft is exactly 260.
    return static_cast<int>(roundHalfEven(x - kFirstSlotX) / 50 + 1);
}

int barOfX(double x, int beatsPerBar) {
    // Zero beats per bar yields 0 instead of dividing by zero.
    if (beatsPerBar == 0) {
        return 0;
    }
    return static_cast<int>(roundHalfEven(x - kFirstSlotX) / 50 / beatsPerBar + 1);
}

int beatOfX(double x, int beatsPerBar) {
    if (beatsPerBar == 0) {
        return 0;
    }
    // The slot offset taken modulo the bar length: x = 260 with 3 beats gives 3 % 3 + 1 = beat 1
    // of bar 2.
    return static_cast<int>((roundHalfEven(x - kFirstSlotX) / 50) % beatsPerBar + 1);
}

bool insideScore(double x, double y, int bars, int beatsPerBar) {
    // All bounds are strict, so a point on an edge is outside.
    return y > 54 && y < 198 && x > kFirstSlotX &&
           x < kSlotWidth * bars * beatsPerBar + kFirstSlotX;
}

bool noteHit(double centreX, double centreY, double x, double y) {
    bool window = centreX > x - 2 && centreX < x + 8 && centreY > y - 4 && centreY < y + 7;
    // The window alone leaves the right half of the head dead; the drawn head (a staff space
    // tall, a little wider) always counts too. Its lower edge stays open so that a click one step
    // below a note still writes a new note there.
    bool head = std::abs(x - centreX) < kNoteHeadHalfWidth && std::abs(y - centreY) < 4;
    return window || head;
}

StepPitchTable buildStepPitchTable(int keySignature) {
    StepPitchTable table{};
    int k = keySignature;
    // The lowest step is 40 for seven flats, 42 for any sharps and 41 otherwise. Each higher step
    // adds a whole tone, or a semitone where i matches p % 7 or (p + 4) % 7 within its octave
    // block b. With k = 0, p = 28, the table runs 41, 43, 45, 47, 48, 50, 52, 53.
    table[0] = k == -7 ? 40 : (k > 0 ? 42 : 41);
    int p = 4 * (k + 7);
    for (int i = 1; i <= 25; ++i) {
        int b = 7 * (i / 7);
        bool semitone = i == ((p + 4) % 7) + b || i == (p % 7) + b;
        table[i] = table[i - 1] + (semitone ? 1 : 2);
    }
    return table;
}

std::vector<int> buildKeyAlteredPitches(int keySignature) {
    std::vector<int> pitches;
    int count = std::abs(keySignature);
    for (int d = 1; d <= count; ++d) {
        // Sharps start at 42 and move up 7 semitones modulo 12 per accidental; flats start below
        // 53. With k = 2 the lowest pitches are 42 and 49, each repeated every 12.
        int lowest = keySignature > 0 ? ((d - 1) * 7 % 12) + 42 : 53 - (7 * d % 12);
        for (int pitch = lowest;; pitch += 12) {
            pitches.push_back(pitch);
            // The check follows the push, so the last pitch kept for each accidental is the first
            // one above 81.
            if (pitch > 81) {
                break;
            }
        }
    }
    std::sort(pitches.begin(), pitches.end());
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
    return pitches;
}

std::vector<LedgerLine> ledgerLinesFor(double noteLeft, int rawIndex) {
    std::vector<LedgerLine> lines;
    double x1 = noteLeft + 2;
    double x2 = noteLeft + 22;
    // Raw 11..16 get lines above the bass staff: raw 16 gets (16 - 9) / 2 = 3 lines at y 150, 142
    // and 134. Raw 17..20 get lines below the treble staff, and raw 32 and above get one line at y
    // 62.
    if (rawIndex >= 11 && rawIndex <= 16) {
        for (int i = 1; i <= (rawIndex - 9) / 2; ++i) {
            lines.push_back({x1, x2, 158.0 - 8.0 * i});
        }
    } else if (rawIndex >= 17 && rawIndex <= 20) {
        for (int i = 1; i <= (22 - rawIndex) / 2; ++i) {
            lines.push_back({x1, x2, 102.0 + 8.0 * i});
        }
    } else if (rawIndex >= 32) {
        lines.push_back({x1, x2, 62});
    }
    return lines;
}

double keySignatureLeft(int d, bool flats) {
    // Each accidental sits 6 px right of the one before, and flats sit 2 px left of sharps.
    return flats ? 6.0 * d + 39 : 6.0 * d + 41;
}

double keySignatureTop(int d, bool flats, bool bassStaff) {
    if (flats) {
        // (4d - 1) % 7 cycles the vertical slot: the first flat on the treble staff is at 40 + 4 *
        // 3 = 52.
        return (bassStaff ? 136.0 : 40.0) + 4.0 * ((4 * d - 1) % 7);
    }
    return (bassStaff ? 151.0 : 55.0) - 4.0 * ((4 * d + 1) % 7);
}

double timeSignatureLeft(int keySignature) {
    // The time signature moves 6 px right for each accidental of the key.
    return 6.0 * std::abs(keySignature) + 52;
}

int statusKeyPitchClass(int keySignature, bool isMinor) {
    // The result is not reduced modulo 12: three flats in minor give 15 + 9 = 24.
    int p = keySignature > 0 ? 7 * keySignature : 5 * std::abs(keySignature);
    return isMinor ? p + 9 : p;
}

} // namespace velsora
