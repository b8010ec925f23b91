#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace velsora {

// One entry of a fault list: the values appended together (note indices, chord box indices, ...).
using FaultEntry = std::vector<int>;
using FaultList = std::vector<FaultEntry>;

// The nineteen fault lists in their fixed order. ProgressionFaults entries hold
// [chord number, previous chord box or 0, chord box, progression code]; the message number is
// derived from the code when the report is shown.
enum class FaultKind : int {
    BassMismatchFaults,
    ProgressionFaults,
    ChordToneFaults,
    RangeFaults,
    ResolutionFaults,
    LeadingToneDoublingFaults,
    SpacingFaults,
    CompletenessFaults,
    DeceptiveDoublingFaults,
    UnisonFaults,
    ParallelOctaveFaults,
    ParallelFifthFaults,
    HiddenUnisonFaults,
    HiddenOctaveFaults,
    HiddenFifthFaults,
    AugmentedStepFaults,
    InnerLeapFaults,
    BassLeapFaults,
    SupertonicMotionFaults,
};

inline constexpr int kFaultKindCount = 19;

inline constexpr std::array<std::string_view, kFaultKindCount> kFaultKindNames = {
    "BassMismatchFaults",      "ProgressionFaults",     "ChordToneFaults",
    "RangeFaults",             "ResolutionFaults",      "LeadingToneDoublingFaults",
    "SpacingFaults",           "CompletenessFaults",    "DeceptiveDoublingFaults",
    "UnisonFaults",            "ParallelOctaveFaults",  "ParallelFifthFaults",
    "HiddenUnisonFaults",      "HiddenOctaveFaults",    "HiddenFifthFaults",
    "AugmentedStepFaults",     "InnerLeapFaults",       "BassLeapFaults",
    "SupertonicMotionFaults",
};

inline std::string_view faultKindName(FaultKind kind) {
    return kFaultKindNames[static_cast<std::size_t>(kind)];
}

// The fault lists of one correction run, emptied at its start.
struct FaultLists {
    std::array<FaultList, kFaultKindCount> lists;

    FaultList& operator[](FaultKind kind) { return lists[static_cast<std::size_t>(kind)]; }
    const FaultList& operator[](FaultKind kind) const {
        return lists[static_cast<std::size_t>(kind)];
    }
    void clear() {
        for (auto& list : lists) {
            list.clear();
        }
    }
    bool empty() const {
        for (const auto& list : lists) {
            if (!list.empty()) {
                return false;
            }
        }
        return true;
    }
};

} // namespace velsora
