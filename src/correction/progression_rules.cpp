/*
 * Judges one chord succession and yields a single rule code, where each later check overwrites an
 * earlier one, so the last matching rule is reported. The previous chord's family picks a block of
 * rules, then the repeated-family, final-tonic and half-cadence rules follow. The code maps to
 * message numbers, and the half-cadence list string is cut into the chord numbers the last check
 * uses.
 */
#include "progression_rules.h"

#include <algorithm>

namespace velsora {
namespace {

// The rules that depend on the family of the previous chord; the last hit of the block stands.
int familyRules(const ChordStep& step, bool isPractice) {
    const ChordFacts& now = step.current.facts;
    const ChordFacts& before = step.previous.facts;
    int code = ProgressionAllowed;
    // An empty previous family marks the first chord; practice exercises skip the opening-tonic
    // rule.
    if (before.group.empty()) {
        if (now.caption != "I" && !isPractice) {
            code = MustBeginWithTonic;
        }
    } else if (before.group == "I") {
        if (now.group == "I" && now.invert == before.invert) {
            code = TonicRepeatedInSameInversion;
        }
        if (before.invert == "2" && now.caption != "V" && now.caption != "V7") {
            code = CadentialSixFourNotToDominant;
        }
    } else if (before.group == "II") {
        if (now.caption != "Is" && now.group != "V") {
            code = SupertonicNotToDominant;
        }
        if (now.group == "V" && now.invert == "1" && before.assign == "7" && before.invert != "3") {
            code = SupertonicSeventhToDominantSixth;
        }
    } else if (before.group == "IV") {
        if (now.group == "VI") {
            code = SubdominantToSubmediant;
        }
        if (before.invert == "2" && now.caption != "I") {
            code = SubdominantSixFourNotToTonic;
        }
    } else if (before.group == "V") {
        if (now.group != "VI" && now.group != "I") {
            code = DominantNotToTonicOrSubmediant;
        }
        if (now.caption == "If" && before.invert == "1") {
            code = DominantSixthToTonicSixth;
        }
        if (now.caption == "Is") {
            code = DominantToTonicSixFour;
        }
        // After a dominant ninth going to VI, rule 8 does not fire and 11 is reported; if this is
        // also the last chord outside practice, 12 overwrites it.
        if (before.assign == "9") {
            if (now.group == "VI") {
                code = DominantNinthToSubmediant;
            }
            if (step.isLast() && !isPractice) {
                code = DominantNinthBeforeLastChord;
            }
        }
    } else if (before.group == "VI") {
        if (now.group == "I" && now.invertNumber() != 2) {
            code = SubmediantToTonicOutsideSixFour;
        }
    }
    return code;
}

} // namespace

int checkProgression(const ChordStep& step, bool isPractice,
                     std::span<const int> halfCadencePositions) {
    const ChordFacts& now = step.current.facts;
    const ChordFacts& before = step.previous.facts;
    int code = familyRules(step, isPractice);
    // Any family repeated, except the tonic, overwrites whatever the family rules found.
    if (now.group == before.group && before.group != "I") {
        code = SameFamilyRepeated;
    }
    if (step.isLast() && !isPractice && now.caption != "I") {
        code = MustEndWithTonic;
    }
    // step.number is looked up among the parsed half-cadence chord numbers; a listed chord must be
    // If, V or VI, and this check has the last word.
    const bool atHalfCadence = std::find(halfCadencePositions.begin(), halfCadencePositions.end(),
                                         step.number) != halfCadencePositions.end();
    if (atHalfCadence && now.caption != "If" && now.caption != "V" && now.caption != "VI") {
        code = HalfCadenceNeedsIfVOrVI;
    }
    return code;
}

std::vector<int> progressionMessageNumbers(int code) {
    if (code >= MustBeginWithTonic && code <= MustEndWithTonic) {
        // Codes 1 to 15 map to messages 64 to 78, e.g. code 15 to 78.
        return {63 + code};
    }
    if (code == HalfCadenceNeedsIfVOrVI) {
        return {79, 80};
    }
    return {};
}

std::vector<int> halfCadencePositions(std::string_view halfCadenceList) {
    const std::size_t length = halfCadenceList.size();
    // length / 4 rounded to the nearest integer, a remainder of exactly two rounding to even.
    std::size_t groups = length / 4;
    const std::size_t rest = length % 4;
    // Length 6 gives 1 group with rest 2, and 1 is odd, so 2 groups; length 10 gives 2 with rest 2
    // and stays 2; rest 3 always adds a group.
    if (rest == 3 || (rest == 2 && groups % 2 == 1)) {
        ++groups;
    }
    std::vector<int> positions;
    for (std::size_t g = 0; g < groups; ++g) {
        // The start is clamped to the length and a final group may be shorter than four
        // characters; when catalogueNumber yields no value the position is 0.
        const std::string_view group = halfCadenceList.substr(std::min(g * 4, length), 4);
        positions.push_back(catalogueNumber(group).value_or(0));
    }
    return positions;
}

} // namespace velsora
