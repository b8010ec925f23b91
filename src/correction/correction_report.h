#pragma once

#include <string>
#include <vector>

#include "core/catalogue_reader.h"
#include "fault_lists.h"

namespace velsora {

// Verdict rows in their order of severity; the first row whose condition holds decides.
enum class VerdictRow : int {
    BassMismatch = 1,
    Progression = 2,
    ChordTone = 3,
    Range = 4,
    Resolution = 5,
    LeadingToneDoubling = 6,
    Spacing = 7,
    Completeness = 8,
    Parallels = 9,
    AugmentedStep = 10,
    DeceptiveDoubling = 11,
    SupertonicMotion = 12,
    BassLeap = 13,
    InnerLeap = 14,
    Clean = 15,
};

// What the correction window shows and paints after one correction run. Message numbers index the
// message catalogue; the texts are filled from it.
struct CorrectionReport {
    VerdictRow row = VerdictRow::Clean;
    // Headline and detail, each a sequence of messages shown on separate lines. The detail of the
    // progression row opens with a line break, one per progression entry.
    std::vector<int> headlineMessages;
    std::vector<int> detailMessages;
    bool detailStartsWithBreak = false;
    // One message per voice-leading fault kind of the parallels row, and the list each line
    // stands for; empty for other rows.
    std::vector<int> listLineMessages;
    std::vector<FaultKind> listLineKinds;
    // Fault lists whose notes are painted red and chord boxes painted red, in the order they
    // were marked.
    std::vector<FaultKind> markedFaultLists;
    std::vector<int> markedChordBoxes;

    std::string headlineText;
    std::string detailText;
    std::vector<std::string> listLineTexts;

    // A clean answer starts the congratulation; the window's tag becomes "Congratulation".
    bool isClean() const { return row == VerdictRow::Clean; }
    int rowNumber() const { return static_cast<int>(row); }
};

// Index of the progression code inside a ProgressionFaults entry
// [chord number, previous chord box or 0, chord box, code].
inline constexpr std::size_t kProgressionCodeField = 3;

// Note indices that an entry of the given list contributes when the list is painted: the bass note
// of a bass-mismatch entry, nothing of a progression entry, every value of the other lists.
std::vector<int> noteIndicesOfEntry(FaultKind kind, const FaultEntry& entry);

// Chooses the verdict from the filled fault lists and lists the marks, without texts.
CorrectionReport chooseVerdict(const FaultLists& faults, bool isBassExercise);

// Chooses the verdict and words it with the catalogue's texts (a missing text stays empty).
CorrectionReport makeCorrectionReport(const FaultLists& faults, bool isBassExercise,
                                      const TextCatalogue& messages);

// Every note painted red by the report: the notes of the marked lists, sorted and unique.
std::vector<int> markedNotes(const CorrectionReport& report, const FaultLists& faults);
// The painted chord boxes, sorted and unique.
std::vector<int> markedChordBoxes(const CorrectionReport& report);

} // namespace velsora
