/*
 * Checks which members of chord d are missing from, or wrongly present in, its upper voices, and
 * the doubled root after a deceptive cadence. Each member of the current chord is tested, and
 * omissionIsFault decides by family, inversion and role whether an absent member is a fault.
 * omissionFirst counts the completeness entries recorded since chord 1. omissionSecond holds the
 * 1-based entry of a withdrawable omitted fifth, which withdrawOmission erases when a IV follows
 * at n - 1. Both counters reset at chord 1, so the chords must be checked in order.
 */
#include "completeness_rules.h"

namespace velsora {
namespace {

// The bass is skipped, so a member that sounds only in the bass still counts as absent here.
int upperVoicesOnClass(const VoicedChord& chord, int relativeClass, const ExerciseKey& key) {
    int count = 0;
    for (int voice = Tenor; voice <= Soprano; ++voice) {
        if (key.relativeClass(chord.pitch[static_cast<std::size_t>(voice)]) == relativeClass) {
            ++count;
        }
    }
    return count;
}

FaultEntry allNotes(const VoicedChord& chord) {
    return {chord.note[Bass], chord.note[Tenor], chord.note[Alto], chord.note[Soprano]};
}

// Whether a member absent from the upper voices is a fault, by family and inversion.
bool omissionIsFault(const ChordStep& step, int role) {
    const ChordFacts& now = step.current.facts;
    const ChordFacts& before = step.previous.facts;
    if (now.group == "I") {
        if (now.invert == "0") {
            return !(before.group == "V" && step.isLast() && role == 5);
        }
        if (now.invert == "1") {
            // In first inversion only the third may be left out.
            return role != 3;
        }
        return now.invert == "2";
    }
    if (now.group == "II") {
        // A root-position II must be complete; in other inversions only the third may be absent.
        return now.invert == "0" || role != 3;
    }
    if (now.group == "IV") {
        return true;
    }
    if (now.group == "V") {
        if (now.invert == "0" && now.assign == "7") {
            // A root-position V with assign "7" may leave out its root or fifth.
            return role != 1 && role != 5;
        }
        return !(now.caption == "V7so" && role == 5);
    }
    if (now.group == "VI") {
        // After V no omission in VI is a fault; otherwise every member but the root must be
        // present.
        return before.group != "V" && role != 1;
    }
    return false;
}

// The final tonic's omitted fifth can be taken back when a IV follows at n - 1.
bool omissionIsWithdrawable(const ChordStep& step, int role) {
    // number > count - 4 limits this to a tonic among the last four chords.
    return step.current.facts.group == "I" && step.current.facts.invert == "0" &&
           step.previous.facts.group == "V" && step.number > step.count - 4 && role == 5;
}

int withdrawOmission(const ChordStep& step, const CorrectionContext& context, FaultLists& faults) {
    const int entry = context.omissionSecond;
    FaultList& list = faults[FaultKind::CompletenessFaults];
    // entry is 0 after the reset when nothing was marked; the upper bound keeps erase inside the
    // list.
    if (step.number != step.count - 1 || step.current.facts.group != "IV" || entry < 1 ||
        entry > static_cast<int>(list.size())) {
        return 0;
    }
    list.erase(list.begin() + (entry - 1));
    // Returning -1 lets the caller's total cancel the fault that was counted when the entry was
    // recorded.
    return -1;
}

} // namespace

int checkCompletenessAndDoubling(const ChordStep& step, CorrectionContext& context,
                                 FaultLists& faults) {
    if (step.number == 1) {
        context.omissionFirst = 0;
        context.omissionSecond = 0;
    }
    const ExerciseKey key = exerciseKey(context);
    const ChordFacts& now = step.current.facts;
    const ChordFacts& before = step.previous.facts;
    FaultList& completeness = faults[FaultKind::CompletenessFaults];

    // The withdrawal runs before this chord appends anything, so the stored index still names the
    // tonic's entry.
    int count = withdrawOmission(step, context, faults);

    auto recordFault = [&](const VoicedChord& chord) {
        completeness.push_back(allNotes(chord));
        ++context.omissionFirst;
        ++count;
    };

    bool deceptiveCadence = false;
    for (int member : now.members()) {
        const int role = now.roleOf(member);
        if (upperVoicesOnClass(step.current, member, key) >= 1) {
            if (now.group == "I" && now.caption == "If" && role == 3 &&
                !(before.group == "V" && before.invert == "2")) {
                recordFault(step.current);
            }
            if (now.group == "VI" && before.group == "V" && role == 1) {
                deceptiveCadence = true;
            }
        } else if (omissionIsFault(step, role)) {
            if (omissionIsWithdrawable(step, role)) {
                // This is the 1-based index that recordFault is about to append, provided
                // omissionFirst equals the list length.
                context.omissionSecond = context.omissionFirst + 1;
            }
            recordFault(step.current);
        }
    }

    if (step.hasPrevious()) {
        for (int member : before.members()) {
            const int role = before.roleOf(member);
            if (upperVoicesOnClass(step.previous, member, key) >= 1 && before.group == "V" &&
                before.caption == "V7" && now.caption == "VI" && role == 1) {
                recordFault(step.previous);
            }
        }
    }

    if (deceptiveCadence) {
        for (int voice = Tenor; voice <= Soprano; ++voice) {
            const auto v = static_cast<std::size_t>(voice);
            // Each upper voice holding VI's root adds its own entry; with the root in tenor and
            // soprano, count grows by 2.
            if (now.roleOf(key.relativeClass(step.current.pitch[v])) == 1) {
                faults[FaultKind::DeceptiveDoublingFaults].push_back({step.current.note[v]});
                ++count;
            }
        }
    }
    return count;
}

} // namespace velsora
