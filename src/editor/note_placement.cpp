/*
 * Spells a pitch on the staff as a StepPitchTable step plus an optional raise or lower mark.
 * chordCandidates shifts the numeric chord members into the key within 41 to 81.
 * chooseStepForChord lets those candidates pick the spelling, keeps it only if plainPitch still
 * gives the pitch, and otherwise defers to chooseStep. Tables are scanned upward from step 0.
 */
#include "note_placement.h"

#include <cstdlib>
#include <string>

#include "note_value.h"

namespace velsora {

namespace {

constexpr int kLowestCandidate = 41;
constexpr int kHighestCandidate = 81;
constexpr int kTableSteps = 26;

bool parseNumber(const std::string& text, double& value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

// The pitch a step and mark stand for, before the key signature and earlier accidentals are
// taken into account by the Sharp and Flat commands.
int plainPitch(const StepPitchTable& table, const StepChoice& choice) {
    int pitch = table[choice.step];
    if (choice.mark == AlterationMark::Raise) {
        return pitch + 1;
    }
    if (choice.mark == AlterationMark::Lower) {
        return pitch - 1;
    }
    return pitch;
}

} // namespace

std::vector<int> chordCandidates(const Chord& chord, int keySignature, bool isMinor) {
    // Seven semitones per key-signature step, with minor keys three steps further: key 2 major
    // gives 14 % 12 = 2, key 0 minor gives 21 % 12 = 9, and key -1 gives -7 because % keeps the
    // sign.
    int t = (7 * (isMinor ? keySignature + 3 : keySignature)) % 12;
    std::vector<int> candidates;
    for (const std::string* member :
         {&chord.bass, &chord.note1, &chord.note2, &chord.note3, &chord.note4}) {
        double m = 0;
        if (!parseNumber(*member, m)) {
            continue;
        }
        // Values rise by 12, so the first one above 81 ends the member: m = 0 and t = 2 keep 50,
        // 62 and 74.
        for (int i = 1; i < 20; ++i) {
            int value = static_cast<int>(roundHalfEven(m + 12.0 * i + t));
            if (value > kHighestCandidate) {
                break;
            }
            if (value >= kLowestCandidate) {
                candidates.push_back(value);
            }
        }
    }
    return candidates;
}

StepChoice chooseStep(const StepPitchTable& table, int pitch) {
    for (int i = 0; i < kTableSteps; ++i) {
        if (table[i] == pitch) {
            return {i, AlterationMark::None};
        }
        if (table[i] > pitch) {
            // Below the lowest step the note can only be reached by lowering it.
            return i == 0 ? StepChoice{0, AlterationMark::Lower}
                          : StepChoice{i - 1, AlterationMark::Raise};
        }
    }
    return {};
}

StepChoice chooseStepForChord(const StepPitchTable& table, int pitch,
                              const std::vector<int>& candidates) {
    int j = -1;
    for (int i = 0; i < kTableSteps; ++i) {
        if (table[i] >= pitch) {
            j = i;
            break;
        }
    }
    if (j < 0) {
        return chooseStep(table, pitch);
    }
    StepChoice choice;
    // Later candidates overwrite earlier ones. E.g. pitch 63, table[j] = 64 and candidate 65 give
    // step j lowered, which plainPitch reads as 63, so it is kept.
    for (int v : candidates) {
        if (table[j] == v - 1) {
            choice = {j, AlterationMark::Lower};
        } else if (table[j] == v + 1 && j > 0) {
            choice = {j - 1, AlterationMark::Raise};
        } else if (table[j] == v) {
            choice.step = j;
        }
    }
    if (plainPitch(table, choice) != pitch) {
        return chooseStep(table, pitch);
    }
    return choice;
}

} // namespace velsora
