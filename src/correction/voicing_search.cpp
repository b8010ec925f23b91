#include "voicing_search.h"

#include "completeness_rules.h"
#include "editor/staff_geometry.h"
#include "single_chord_rules.h"

namespace velsora {
namespace {

constexpr int kLowestPitch = 0;
constexpr int kHighestPitch = 127;

std::size_t at(int voice) {
    return static_cast<std::size_t>(voice);
}

} // namespace

int lowestWritablePitch(int keySignature) {
    // Step 0 of the score lowered by a semitone.
    return buildStepPitchTable(keySignature)[0] - 1;
}

std::array<int, 3> candidateListVoices(bool isBassExercise) {
    if (isBassExercise) {
        return {Tenor, Alto, Soprano};
    }
    return {Bass, Tenor, Alto};
}

std::vector<int> candidateList(int givenPitch, int voice, bool upward, const ChordFacts& chord,
                               const ExerciseKey& key) {
    const int step = upward ? 1 : -1;
    int pitch = givenPitch;
    // A given pitch beyond the far end of the range leaves the list empty instead of scanning on.
    while (!inVoiceRange(pitch, voice)) {
        pitch += step;
        if (pitch < kLowestPitch || pitch > kHighestPitch) {
            return {};
        }
    }
    std::vector<int> list;
    const int lowest = lowestWritablePitch(key.keySignature);
    for (; inVoiceRange(pitch, voice); pitch += step) {
        if (pitch >= lowest && isChordTone(pitch, chord, voice, key)) {
            list.push_back(pitch);
        }
    }
    return list;
}

bool completenessFilterRejects(const std::array<int, 5>& byVoice, const ChordFacts& chord,
                               const ExerciseKey& key, bool sopranoChosen) {
    const std::array<int, 3> upper = {key.relativeClass(byVoice[Tenor]),
                                      key.relativeClass(byVoice[Alto]),
                                      key.relativeClass(byVoice[Soprano])};
    for (int member : chord.members()) {
        const int role = chord.roleOf(member);
        int present = 0;
        for (int cls : upper) {
            present += cls == member ? 1 : 0;
        }
        if (present == 2) {
            if ((chord.caption == "I" && role != 1) || (chord.caption == "IIf" && role == 5)) {
                return true;
            }
        } else if (present == 0) {
            if (chord.group == "I") {
                if ((chord.invert == "0" && role != 5) || (chord.invert == "1" && role != 3) ||
                    chord.invert == "2") {
                    return true;
                }
            } else if (chord.group == "II") {
                if (chord.invert == "0" || role != 3) {
                    return true;
                }
            } else if (chord.group == "IV") {
                return true;
            } else if (chord.group == "V") {
                if (chord.invert == "0" && chord.assign == "7") {
                    if (role == 7 || role == 3) {
                        return true;
                    }
                } else if (!(chord.caption == "V7so" && role == 5)) {
                    return true;
                }
            }
        }
    }
    return sopranoChosen && chord.group == "II" && chord.roleOf(upper[2]) == 5;
}

bool voicingAccepted(const std::array<int, 5>& byVoice, const ChordFacts& chord, int c, int n,
                     const CorrectionContext& context) {
    const ExerciseKey key{context.keySignature, context.isMinor};
    const int bass = byVoice[Bass];
    // Filters 1 and 3 choose the soprano note by taste (the checker accepts both); where the
    // soprano is given they could only reject every voicing of its chord, so they choose only in
    // a bass exercise.
    const bool sopranoChosen = context.isBassExercise;
    // 1: a closing chord does not put its fifth on top.
    if (sopranoChosen && c == n && !context.isPractice &&
        chord.roleOf(key.relativeClass(byVoice[Soprano])) == 5) {
        return false;
    }
    // 2: the voices keep their order.
    if (!(byVoice[Soprano] >= byVoice[Alto] && byVoice[Alto] >= byVoice[Tenor] &&
          byVoice[Tenor] >= bass)) {
        return false;
    }
    // 3: completeness and doubling.
    if (completenessFilterRejects(byVoice, chord, key, sopranoChosen)) {
        return false;
    }
    // 4: at most one leading tone.
    int leadingTones = 0;
    for (int voice = Bass; voice <= Soprano; ++voice) {
        leadingTones += isLeadingTone(byVoice[at(voice)], key) ? 1 : 0;
    }
    if (leadingTones >= 2) {
        return false;
    }
    // 5: the first chord doubles nothing above the bass.
    if (c == 1) {
        const int tenor = key.relativeClass(byVoice[Tenor]);
        const int alto = key.relativeClass(byVoice[Alto]);
        const int soprano = key.relativeClass(byVoice[Soprano]);
        if (tenor == alto || tenor == soprano || alto == soprano) {
            return false;
        }
    }
    // 6: spacing of neighbouring voices (without the exception after "Is"), and a ninth stays at
    // least a ninth above the bass.
    for (int pair = 1; pair <= 3; ++pair) {
        const int lower = byVoice[at(pair)];
        const int upper = byVoice[at(pair + 1)];
        if (!spacingAllowed(lower, upper, pair, "", "")) {
            return false;
        }
        if (chord.roleOf(key.relativeClass(upper)) == 9 && upper - bass < 14) {
            return false;
        }
    }
    // 7 and 8: the checks the correction runs on every chord by itself (chord tones, ranges, both
    // inner voices on the root, a doubled leading tone), and on the first chord its completeness
    // and spacing, which no connection check covers; an answer offered as a model must pass them.
    VoicedChord voiced;
    voiced.facts = chord;
    voiced.pitch = byVoice;
    FaultLists faults;
    checkChordNotes(voiced, key, faults);
    if (c == 1) {
        ChordStep step;
        step.count = n;
        step.current = voiced;
        CorrectionContext fresh = context;
        fresh.omissionFirst = 0;
        fresh.omissionSecond = 0;
        checkCompletenessAndDoubling(step, fresh, faults);
        checkSpacing(step, faults);
    }
    return faults.empty();
}

std::vector<Voicing> voicingsOfChord(const GeneratorExercise& exercise, int c,
                                     const ChordFacts& chord) {
    const CorrectionContext& context = exercise.context;
    const ExerciseKey key{context.keySignature, context.isMinor};
    const bool upward = context.isBassExercise;
    const int given = exercise.givenPitch(c);
    const std::array<int, 3> voices = candidateListVoices(context.isBassExercise);
    std::array<std::vector<int>, 3> lists;
    for (std::size_t list = 0; list < 3; ++list) {
        lists[list] = candidateList(given, voices[list], upward, chord, key);
    }
    std::vector<Voicing> voicings;
    Voicing voicing;
    voicing.byVoice[at(exercise.givenVoice())] = given;
    voicing.inFileOrder[0] = given;
    for (int first : lists[0]) {
        voicing.byVoice[at(voices[0])] = first;
        voicing.inFileOrder[1] = first;
        for (int second : lists[1]) {
            voicing.byVoice[at(voices[1])] = second;
            voicing.inFileOrder[2] = second;
            for (int third : lists[2]) {
                voicing.byVoice[at(voices[2])] = third;
                voicing.inFileOrder[3] = third;
                if (voicingAccepted(voicing.byVoice, chord, c, exercise.chordCount(), context)) {
                    voicings.push_back(voicing);
                }
            }
        }
    }
    return voicings;
}

} // namespace velsora
