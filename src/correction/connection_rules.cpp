/*
 * Checks the voice leading from chord d - 1 to chord d, over the six voice pairs and over single
 * voices. checkConnection returns 0 for chord 1 and otherwise adds up the counts of every check in
 * a fixed order. Most checks also append an entry of note indices to their fault list. Common
 * tones outside II to V, the final soprano and soprano leaps only add to the count. Intervals are
 * compared by their difference mod 12.
 */
#include "connection_rules.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "single_chord_rules.h"

namespace velsora {
namespace {

// Every pair of the four voices, the lower voice first.
constexpr std::array<std::pair<int, int>, 6> kVoicePairs{
    {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

std::size_t at(int voice) {
    return static_cast<std::size_t>(voice);
}

int intervalClass(int a, int b) {
    // Taking abs before the remainder keeps the result in 0..11; pitches 60 and 79 give 7.
    return std::abs(a - b) % 12;
}

int previousPitch(const ChordStep& step, int voice) {
    return step.previous.pitch[at(voice)];
}
int currentPitch(const ChordStep& step, int voice) {
    return step.current.pitch[at(voice)];
}

FaultEntry pairNotes(const ChordStep& step, int low, int high) {
    return {step.previous.note[at(low)], step.previous.note[at(high)], step.current.note[at(low)],
            step.current.note[at(high)]};
}

bool bothMove(const ChordStep& step, int low, int high) {
    // Oblique motion exempts a pair from the parallel checks.
    return step.motion(low) != 0 && step.motion(high) != 0;
}

bool isStepDown(int motion) {
    return motion == -1 || motion == -2;
}
bool isStepUp(int motion) {
    return motion == 1 || motion == 2;
}

// Rule 6 for a seventh in voice v of the previous chord.
bool seventhResolves(const ChordStep& step, int voice, const ExerciseKey& key) {
    // Finds the highest voice above this one whose previous pitch is also a seventh of the
    // previous chord.
    int highest = voice;
    for (int above = voice + 1; above <= Soprano; ++above) {
        if (step.previous.facts.roleOf(key.relativeClass(previousPitch(step, above))) == 7) {
            highest = above;
        }
    }
    const int motion = step.motion(voice);
    if (highest == voice) {
        const bool free = step.previous.facts.caption == "V7so" && voice != Soprano;
        // A lone seventh must fall by 1 or 2; in V7so this holds only for the soprano.
        return isStepDown(motion) || free;
    }
    const int other = step.motion(highest);
    // Two sevenths must move by step in opposite directions: motions +1 and -2 pass, -1 and -1
    // fail. The upper of the two finds no seventh above it and is judged alone.
    return (isStepUp(motion) && isStepDown(other)) || (isStepUp(other) && isStepDown(motion));
}

struct MelodicPattern {
    int from;
    int to;
    int motion;
};

bool matches(const MelodicPattern& pattern, int from, int to, int motion) {
    return pattern.from == from && pattern.to == to && pattern.motion == motion;
}

} // namespace

int checkConsecutiveUnisons(const ChordStep& step, FaultLists& faults) {
    int count = 0;
    for (auto [low, high] : kVoicePairs) {
        const int before[2] = {previousPitch(step, low), previousPitch(step, high)};
        const int now[2] = {currentPitch(step, low), currentPitch(step, high)};
        // Only a pair that stood at a unison or any octave, with both voices moving, is examined.
        if (intervalClass(before[0], before[1]) != 0 || !bothMove(step, low, high)) {
            continue;
        }
        // 48/60 moving to 50/50 is fromOctave; it is also reported by checkConsecutiveOctaves,
        // because the class of 50/50 is 0.
        const bool fromOctave = before[0] != before[1] && now[0] == now[1];
        const bool fromUnison = before[0] == before[1] && intervalClass(now[0], now[1]) == 0;
        if (fromOctave || fromUnison) {
            faults[FaultKind::UnisonFaults].push_back(pairNotes(step, low, high));
            ++count;
        }
    }
    return count;
}

int checkConsecutiveOctaves(const ChordStep& step, FaultLists& faults) {
    int count = 0;
    for (auto [low, high] : kVoicePairs) {
        const int before[2] = {previousPitch(step, low), previousPitch(step, high)};
        // The previous pair must be octave-class but not the same pitch; the new pair may be any
        // octave class, unison included.
        if (intervalClass(before[0], before[1]) == 0 && before[0] != before[1] &&
            bothMove(step, low, high) &&
            intervalClass(currentPitch(step, low), currentPitch(step, high)) == 0) {
            faults[FaultKind::ParallelOctaveFaults].push_back(pairNotes(step, low, high));
            ++count;
        }
    }
    return count;
}

int checkConsecutiveFifths(const ChordStep& step, FaultLists& faults) {
    const bool deceptiveSequence = step.current.facts.caption == "II" &&
                                   step.previous.facts.caption == "VI" && step.number >= 3 &&
                                   step.groupBeforePrevious == "V";
    int count = 0;
    for (auto [low, high] : kVoicePairs) {
        const int before = intervalClass(previousPitch(step, low), previousPitch(step, high));
        // A previous class of 6 or 7 moving into class 7 counts, so 6 then 7 is reported as well
        // as 7 then 7.
        if ((before != 6 && before != 7) || !bothMove(step, low, high) ||
            intervalClass(currentPitch(step, low), currentPitch(step, high)) != 7) {
            continue;
        }
        // Only bass and alto are exempt in VI to II after V; the other pairs are still checked.
        if (deceptiveSequence && low == Bass && high == Alto) {
            continue;
        }
        faults[FaultKind::ParallelFifthFaults].push_back(pairNotes(step, low, high));
        ++count;
    }
    return count;
}

int checkHiddenOctavesAndFifths(const ChordStep& step, const ExerciseKey& key, FaultLists& faults) {
    const int soprano = step.motion(Soprano);
    const int bass = step.motion(Bass);
    // Only similar motion hides an octave or fifth; outer voices moving apart never do, however
    // far the bass leaps (in similar motion |soprano| < |soprano + bass| always holds).
    const bool similar = (soprano > 0 && bass > 0) || (soprano < 0 && bass < 0);
    // The soprano must move by at least 3, and in the same direction as the bass.
    if (std::abs(soprano) < 3 || !similar) {
        return 0;
    }
    const int top = currentPitch(step, Soprano);
    const int bottom = currentPitch(step, Bass);
    // A signed difference: a soprano below the bass keeps the sign of its remainder.
    const int outer = (top - bottom) % 12;
    int count = 0;
    // Equal pitches are excluded; a soprano 7 below the bass gives -7, not 7, so it is not a
    // hidden fifth.
    if (top != bottom && outer == 0) {
        faults[FaultKind::HiddenOctaveFaults].push_back(pairNotes(step, Bass, Soprano));
        ++count;
    }
    if (outer == 7) {
        // In V9s a hidden fifth whose soprano is the ninth is allowed.
        const bool ninthOnTop = step.current.facts.caption == "V9s" &&
                                step.current.facts.roleOf(key.relativeClass(top)) == 9;
        if (!ninthOnTop) {
            faults[FaultKind::HiddenFifthFaults].push_back(pairNotes(step, Bass, Soprano));
            ++count;
        }
    }
    return count;
}

int checkHiddenUnisons(const ChordStep& step, FaultLists& faults) {
    int count = 0;
    for (auto [low, high] : kVoicePairs) {
        const int lowMotion = step.motion(low);
        const int highMotion = step.motion(high);
        const bool similar = (lowMotion > 0 && highMotion > 0) || (lowMotion < 0 && highMotion < 0);
        if (!similar || currentPitch(step, low) != currentPitch(step, high)) {
            continue;
        }
        // A bass rising 5 and a tenor rising 1 into the same pitch is exempt.
        if (low == Bass && high == Tenor && highMotion == 1 && lowMotion == 5) {
            continue;
        }
        faults[FaultKind::HiddenUnisonFaults].push_back(pairNotes(step, low, high));
        ++count;
    }
    return count;
}

int checkResolutions(const ChordStep& step, const ExerciseKey& key, FaultLists& faults) {
    int count = 0;
    // The entry is the current note of the voice; a voice meeting several conditions below adds
    // several entries.
    auto fault = [&](int voice) {
        faults[FaultKind::ResolutionFaults].push_back({step.current.note[at(voice)]});
        ++count;
    };
    for (int voice = Bass; voice <= Soprano; ++voice) {
        const int pitch = previousPitch(step, voice);
        const int role = step.previous.facts.roleOf(key.relativeClass(pitch));
        const int motion = step.motion(voice);
        // In any voice, the bass included, the leading tone must rise exactly 1.
        if (isLeadingTone(pitch, key) && motion != 1) {
            fault(voice);
        }
        if (role == 9 && !isStepDown(motion)) {
            fault(voice);
        }
        if (role == 7 && !seventhResolves(step, voice, key)) {
            fault(voice);
        }
    }
    return count;
}

int checkAugmentedSteps(const ChordStep& step, const ExerciseKey& key, FaultLists& faults) {
    // Each pattern is a relative class before and after and an exact signed motion. A soprano-only
    // match settles the voice: another voice matching it is not checked against kEveryVoice.
    static constexpr MelodicPattern kSopranoOnly[] = {{2, 8, -6}, {3, 6, 3}};
    static constexpr MelodicPattern kEveryVoice[] = {{5, 11, 6}, {8, 11, 3}, {8, 2, 6}};
    int count = 0;
    for (int voice = Bass; voice <= Soprano; ++voice) {
        const int from = key.relativeClass(previousPitch(step, voice));
        const int to = key.relativeClass(currentPitch(step, voice));
        const int motion = step.motion(voice);
        bool fault = false;
        bool decided = false;
        for (const auto& pattern : kSopranoOnly) {
            if (matches(pattern, from, to, motion)) {
                fault = voice == Soprano;
                decided = true;
            }
        }
        if (!decided) {
            for (const auto& pattern : kEveryVoice) {
                fault = fault || matches(pattern, from, to, motion);
            }
        }
        if (fault) {
            faults[FaultKind::AugmentedStepFaults].push_back(
                {step.previous.note[at(voice)], step.current.note[at(voice)]});
            ++count;
        }
    }
    return count;
}

int checkCommonTones(const ChordStep& step, const ExerciseKey& key, FaultLists& faults) {
    const ChordFacts& now = step.current.facts;
    const ChordFacts& before = step.previous.facts;
    bool shareMember = false;
    // Chords with no member in common are not checked for common tones.
    for (int member : before.members()) {
        shareMember = shareMember || now.hasMember(member);
    }
    if (!shareMember) {
        return 0;
    }
    if (before.group == "II" && now.group == "V") {
        if (before.invert == "1" || now.invert == "1") {
            return 0;
        }
        // II to V is a fault unless either chord is in first inversion or tenor, alto and soprano
        // all descend; it gives one entry.
        if (step.motion(Tenor) < 0 && step.motion(Alto) < 0 && step.motion(Soprano) < 0) {
            return 0;
        }
        faults[FaultKind::SupertonicMotionFaults].push_back(
            {step.current.note[Tenor], step.current.note[Alto], step.current.note[Soprano]});
        return 1;
    }
    // Other connections into II are not checked for common tones.
    if (now.group == "II") {
        return 0;
    }
    int count = 0;
    for (int member : before.members()) {
        if (!now.hasMember(member)) {
            continue;
        }
        bool present = false;
        bool held = false;
        for (int voice = Tenor; voice <= Soprano; ++voice) {
            if (key.relativeClass(previousPitch(step, voice)) == member) {
                present = true;
                held = held || step.motion(voice) == 0;
            }
        }
        // A shared member in the previous upper voices that no voice holds counts one fault,
        // without a list entry; held in the alto but left by the tenor still passes.
        if (present && !held) {
            ++count;
        }
    }
    return count;
}

int countFinalSopranoFaults(const ChordStep& step, const ExerciseKey& key, bool isPractice) {
    if (!step.isLast() || isPractice) {
        return 0;
    }
    const int last = currentPitch(step, Soprano);
    const int before = previousPitch(step, Soprano);
    const int role = step.current.facts.roleOf(key.relativeClass(last));
    // A final root is approached from 2 above, 1 below or by repeating; a final third from 2 below
    // or 1 above. With a last pitch of 72 as root, 74, 71 or 72 pass and 76 counts.
    if (role == 1) {
        return before == last + 2 || before == last - 1 || before == last ? 0 : 1;
    }
    if (role == 3) {
        return before == last - 2 || before == last + 1 ? 0 : 1;
    }
    return 0;
}

int countSopranoLeaps(const ChordStep& step) {
    // A soprano move of 10 or more counts one fault, without a list entry.
    return std::abs(step.motion(Soprano)) >= 10 ? 1 : 0;
}

int checkInnerVoiceLeaps(const ChordStep& step, int validChordCount, FaultLists& faults) {
    // With validChordCount 5 an alto leap of 6 is a fault; with 6 chords the limit rises to 7, and
    // to 9 for the tenor into II.
    const int limit = validChordCount <= 5 ? 5 : 7;
    const int tenorLimit = step.current.facts.group == "II" ? 9 : limit;
    if (std::abs(step.motion(Alto)) <= limit && std::abs(step.motion(Tenor)) <= tenorLimit) {
        return 0;
    }
    faults[FaultKind::InnerLeapFaults].push_back(
        {step.previous.note[Tenor], step.previous.note[Alto], step.current.note[Tenor],
         step.current.note[Alto]});
    return 1;
}

int checkBassLeaps(const ChordStep& step, const ExerciseKey& key, FaultLists& faults) {
    if (std::abs(step.motion(Bass)) < 10) {
        return 0;
    }
    const int from = key.relativeClass(previousPitch(step, Bass));
    const int to = key.relativeClass(currentPitch(step, Bass));
    const int sixthDegree = key.isMinor ? 8 : 9;
    // A leap of 10 or more is allowed only when it keeps the same relative class and that class is
    // 5, 7 or sixthDegree.
    if (from == to && (to == 5 || to == 7 || to == sixthDegree)) {
        return 0;
    }
    faults[FaultKind::BassLeapFaults].push_back(
        {step.previous.note[Bass], step.current.note[Bass]});
    return 1;
}

int checkConnection(const ChordStep& step, const CorrectionContext& context, FaultLists& faults) {
    if (!step.hasPrevious()) {
        return 0;
    }
    const ExerciseKey key = exerciseKey(context);
    int count = checkConsecutiveUnisons(step, faults);
    count += checkConsecutiveOctaves(step, faults);
    count += checkConsecutiveFifths(step, faults);
    count += checkHiddenOctavesAndFifths(step, key, faults);
    count += checkHiddenUnisons(step, faults);
    count += checkResolutions(step, key, faults);
    count += checkAugmentedSteps(step, key, faults);
    count += checkCommonTones(step, key, faults);
    count += countFinalSopranoFaults(step, key, context.isPractice);
    count += countSopranoLeaps(step);
    count += checkInnerVoiceLeaps(step, context.validChordCount, faults);
    count += checkBassLeaps(step, key, faults);
    return count;
}

} // namespace velsora
