/*
 * Turns the filled fault lists into one verdict for the correction window and words it from the
 * message catalogue. chooseVerdict tries the rows in severity order: bass mismatch, progression,
 * the six single-list rows before the parallels, the parallels row, the five rows after it, and
 * finally the clean row. The first row with a non-empty list wins, so later faults go unreported
 * in that run. markedNotes and markedChordBoxes then turn the chosen row's marks into sorted,
 * unique indices for painting.
 */
#include "correction_report.h"

#include <algorithm>
#include <array>

#include "progression_rules.h"

namespace velsora {
namespace {

// Rows 3 to 8, 10 to 14: one fault list, its headline and its detail messages.
struct SingleListRow {
    VerdictRow row;
    FaultKind kind;
    int headline;
    std::vector<int> detail;
};

// The six voice-leading lists of the parallels row with the message of their list line.
struct ParallelsLine {
    FaultKind kind;
    int message;
};

// Listed in the order of the window's list lines.
constexpr std::array<ParallelsLine, 6> kParallelsLines = {{
    {FaultKind::UnisonFaults, 33},
    {FaultKind::ParallelOctaveFaults, 34},
    {FaultKind::ParallelFifthFaults, 35},
    {FaultKind::HiddenUnisonFaults, 36},
    {FaultKind::HiddenOctaveFaults, 37},
    {FaultKind::HiddenFifthFaults, 38},
}};

// Function-local statics, so each table is built once on first use.
const std::vector<SingleListRow>& rowsBeforeParallels() {
    static const std::vector<SingleListRow> rows = {
        {VerdictRow::ChordTone, FaultKind::ChordToneFaults, 11, {12}},
        {VerdictRow::Range, FaultKind::RangeFaults, 13, {14}},
        {VerdictRow::Resolution, FaultKind::ResolutionFaults, 15, {16}},
        {VerdictRow::LeadingToneDoubling, FaultKind::LeadingToneDoublingFaults, 17, {18}},
        {VerdictRow::Spacing, FaultKind::SpacingFaults, 19, {20}},
        {VerdictRow::Completeness, FaultKind::CompletenessFaults, 21, {22}},
    };
    return rows;
}

const std::vector<SingleListRow>& rowsAfterParallels() {
    static const std::vector<SingleListRow> rows = {
        {VerdictRow::AugmentedStep, FaultKind::AugmentedStepFaults, 28, {29, 30}},
        {VerdictRow::DeceptiveDoubling, FaultKind::DeceptiveDoublingFaults, 23, {24}},
        {VerdictRow::SupertonicMotion, FaultKind::SupertonicMotionFaults, 110, {111}},
        {VerdictRow::BassLeap, FaultKind::BassLeapFaults, 107, {32}},
        {VerdictRow::InnerLeap, FaultKind::InnerLeapFaults, 31, {32}},
    };
    return rows;
}

// Sets the report only when the list has entries; a false result leaves the report untouched for
// the next candidate.
bool applySingleListRow(const SingleListRow& candidate, const FaultLists& faults,
                        CorrectionReport& report) {
    if (faults[candidate.kind].empty()) {
        return false;
    }
    report.row = candidate.row;
    report.headlineMessages = {candidate.headline};
    report.detailMessages = candidate.detail;
    report.markedFaultLists.push_back(candidate.kind);
    return true;
}

bool applyBassMismatchRow(const FaultLists& faults, bool isBassExercise, CorrectionReport& report) {
    const FaultList& entries = faults[FaultKind::BassMismatchFaults];
    if (entries.empty()) {
        return false;
    }
    report.row = VerdictRow::BassMismatch;
    // Headline 7 for bass exercises and 6 for soprano exercises; the detail is 8 in both.
    report.headlineMessages = {isBassExercise ? 7 : 6};
    report.detailMessages = {8};
    for (const FaultEntry& entry : entries) {
        // An entry without a chord box field adds no box.
        if (entry.size() > 1) {
            report.markedChordBoxes.push_back(entry[1]);
        }
    }
    // In a soprano exercise the bass was the student's own choice, so it is painted as well.
    if (!isBassExercise) {
        report.markedFaultLists.push_back(FaultKind::BassMismatchFaults);
    }
    return true;
}

bool applyProgressionRow(const FaultLists& faults, CorrectionReport& report) {
    const FaultList& entries = faults[FaultKind::ProgressionFaults];
    if (entries.empty()) {
        return false;
    }
    report.row = VerdictRow::Progression;
    report.headlineMessages = {9, 10};
    report.detailStartsWithBreak = true;
    for (const FaultEntry& entry : entries) {
        // Entries too short to hold a code are skipped entirely, boxes included.
        if (entry.size() <= kProgressionCodeField) {
            continue;
        }
        // Each entry appends all its messages, so two entries with the same code repeat them in
        // the detail.
        for (int message : progressionMessageNumbers(entry[kProgressionCodeField])) {
            report.detailMessages.push_back(message);
        }
        // Field 1 is the previous chord box and field 2 the current one; a 0 previous box, stored
        // for the first chord or for codes above 13, adds nothing.
        for (std::size_t field : {std::size_t{1}, std::size_t{2}}) {
            if (entry[field] != 0) {
                report.markedChordBoxes.push_back(entry[field]);
            }
        }
    }
    return true;
}

bool applyParallelsRow(const FaultLists& faults, CorrectionReport& report) {
    for (const ParallelsLine& line : kParallelsLines) {
        if (!faults[line.kind].empty()) {
            report.listLineMessages.push_back(line.message);
            report.listLineKinds.push_back(line.kind);
            report.markedFaultLists.push_back(line.kind);
        }
    }
    // With no voice-leading faults the report is still untouched, since nothing was pushed.
    if (report.listLineMessages.empty()) {
        return false;
    }
    report.row = VerdictRow::Parallels;
    report.headlineMessages = {25};
    report.detailMessages = {26, 27};
    return true;
}

std::string joinLines(const std::vector<int>& messages, const TextCatalogue& catalogue) {
    std::string text;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += catalogue.text(messages[i]);
    }
    return text;
}

std::vector<int> sortedUnique(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

std::vector<int> noteIndicesOfEntry(FaultKind kind, const FaultEntry& entry) {
    switch (kind) {
    case FaultKind::BassMismatchFaults:
        // A bass-mismatch entry is [bass note, chord box]; only the first value is a note index.
        return entry.empty() ? std::vector<int>{} : std::vector<int>{entry.front()};
    case FaultKind::ProgressionFaults:
        // Progression entries hold chord numbers, chord boxes and a code, never note indices.
        return {};
    default:
        return entry;
    }
}

CorrectionReport chooseVerdict(const FaultLists& faults, bool isBassExercise) {
    CorrectionReport report;
    if (applyBassMismatchRow(faults, isBassExercise, report) ||
        applyProgressionRow(faults, report)) {
        return report;
    }
    for (const SingleListRow& candidate : rowsBeforeParallels()) {
        if (applySingleListRow(candidate, faults, report)) {
            return report;
        }
    }
    if (applyParallelsRow(faults, report)) {
        return report;
    }
    for (const SingleListRow& candidate : rowsAfterParallels()) {
        if (applySingleListRow(candidate, faults, report)) {
            return report;
        }
    }
    // Reached only when all nineteen lists are empty.
    report.row = VerdictRow::Clean;
    report.headlineMessages = {39};
    report.detailMessages = {112};
    return report;
}

CorrectionReport makeCorrectionReport(const FaultLists& faults, bool isBassExercise,
                                      const TextCatalogue& messages) {
    CorrectionReport report = chooseVerdict(faults, isBassExercise);
    report.headlineText = joinLines(report.headlineMessages, messages);
    report.detailText = joinLines(report.detailMessages, messages);
    // With detail messages [a, b], the text becomes a newline, a, a newline, b.
    if (report.detailStartsWithBreak) {
        report.detailText.insert(report.detailText.begin(), '\n');
    }
    for (int message : report.listLineMessages) {
        report.listLineTexts.push_back(messages.text(message));
    }
    return report;
}

std::vector<int> markedNotes(const CorrectionReport& report, const FaultLists& faults) {
    std::vector<int> notes;
    for (FaultKind kind : report.markedFaultLists) {
        for (const FaultEntry& entry : faults[kind]) {
            std::vector<int> indices = noteIndicesOfEntry(kind, entry);
            notes.insert(notes.end(), indices.begin(), indices.end());
        }
    }
    // A note in several marked lists or entries is returned once, in ascending index order.
    return sortedUnique(std::move(notes));
}

std::vector<int> markedChordBoxes(const CorrectionReport& report) {
    return sortedUnique(report.markedChordBoxes);
}

} // namespace velsora
