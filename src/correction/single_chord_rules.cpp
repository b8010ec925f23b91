/*
 * Checks one voiced chord on its own: each voice against its range and the chord's tones in the
 * key, doubled leading tones, tenor and alto both on the root, and the spacing of neighbouring
 * voices. Faults are appended by note to the kind's list in the shared FaultLists, so one note may
 * appear in several lists or twice in one.
 */
#include "single_chord_rules.h"

#include <vector>

namespace velsora {
namespace {

struct Range {
    int lowest;
    int highest;
};

// Indexed directly by voice number; entry 0 has its lowest above its highest, so no pitch falls in
// it.
constexpr Range kVoiceRanges[] = {{0, -1}, {39, 62}, {48, 69}, {55, 74}, {60, 81}};

std::size_t at(int voice) {
    return static_cast<std::size_t>(voice);
}

} // namespace

bool inVoiceRange(int pitch, int voice) {
    if (voice < Bass || voice > Soprano) {
        return false;
    }
    const Range& range = kVoiceRanges[voice];
    return pitch >= range.lowest && pitch <= range.highest;
}

bool isChordTone(int pitch, const ChordFacts& chord, int voice, const ExerciseKey& key) {
    if (voice == Bass) {
        // The bass is checked against the chord's bass class only and fails when the chord has no
        // bass.
        return pitch >= 39 && pitch <= 62 && chord.bass &&
               key.isOnCatalogueClass(pitch, *chord.bass);
    }
    if (pitch < 39 || pitch > 81) {
        return false;
    }
    // An upper voice passes on any member's class in any octave.
    for (int member : chord.members()) {
        if (key.isOnCatalogueClass(pitch, member)) {
            return true;
        }
    }
    return false;
}

bool isLeadingTone(int pitch, const ExerciseKey& key) {
    return key.isOnCatalogueClass(pitch, 11);
}

bool isChordRoot(int pitch, const ChordFacts& chord, const ExerciseKey& key) {
    return chord.root && key.isOnCatalogueClass(pitch, *chord.root);
}

bool spacingAllowed(int lower, int upper, int pair, std::string_view previousCaption,
                    std::string_view caption) {
    const int distance = upper - lower;
    if (pair == 1) {
        // Bass 40 and tenor 60 are 20 apart and fail unless the chord is V or V7 right after Is;
        // crossed voices give a negative distance and pass.
        return distance <= 19 || ((caption == "V" || caption == "V7") && previousCaption == "Is");
    }
    return distance <= 12;
}

bool bassMatchesChord(const VoicedChord& chord, const ExerciseKey& key) {
    return chord.facts.bass && *chord.facts.bass == key.relativeClass(chord.pitch[Bass]);
}

void checkChordNotes(const VoicedChord& chord, const ExerciseKey& key, FaultLists& faults) {
    std::vector<int> onRoot;
    std::vector<int> leadingTones;
    const bool innerVoicesDiffer = chord.pitch[Tenor] != chord.pitch[Alto];
    for (int voice = Bass; voice <= Soprano; ++voice) {
        const int pitch = chord.pitch[at(voice)];
        const int note = chord.note[at(voice)];
        // Tenor and alto count only when their pitches differ, e.g. 48 and 60; if both are on the
        // root, both notes are marked as chord-tone faults below.
        if ((voice == Tenor || voice == Alto) && innerVoicesDiffer &&
            isChordRoot(pitch, chord.facts, key)) {
            onRoot.push_back(note);
        }
        if (!isChordTone(pitch, chord.facts, voice, key)) {
            faults[FaultKind::ChordToneFaults].push_back({note});
        }
        if (isLeadingTone(pitch, key)) {
            leadingTones.push_back(note);
        }
        if (!inVoiceRange(pitch, voice)) {
            faults[FaultKind::RangeFaults].push_back({note});
        }
    }
    if (onRoot.size() > 1) {
        for (int note : onRoot) {
            faults[FaultKind::ChordToneFaults].push_back({note});
        }
    }
    // Two or more voices on the leading tone mark every one of them, not just the extra ones.
    if (leadingTones.size() > 1) {
        for (int note : leadingTones) {
            faults[FaultKind::LeadingToneDoublingFaults].push_back({note});
        }
    }
}

int checkSpacing(const ChordStep& step, FaultLists& faults) {
    const VoicedChord& chord = step.current;
    int count = 0;
    for (int pair = 1; pair <= 3; ++pair) {
        // Voices lower and lower + 1, so pair 1 is voices 1 and 2.
        const int lower = pair;
        const int upper = pair + 1;
        if (!spacingAllowed(chord.pitch[at(lower)], chord.pitch[at(upper)], pair,
                            step.previous.facts.caption, chord.facts.caption)) {
            faults[FaultKind::SpacingFaults].push_back(
                {chord.note[at(lower)], chord.note[at(upper)]});
            ++count;
        }
    }
    return count;
}

} // namespace velsora
