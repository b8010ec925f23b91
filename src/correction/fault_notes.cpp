/*
 * Builds the per-note tips for painted notes. In the parallels row each list line names its own
 * notes; for any other row, every painted note gets the verdict's headline.
 */
#include "fault_notes.h"

#include <algorithm>

namespace velsora {

namespace {

std::vector<int> notesOfList(FaultKind kind, const FaultLists& faults) {
    std::vector<int> notes;
    for (const FaultEntry& entry : faults[kind]) {
        std::vector<int> indices = noteIndicesOfEntry(kind, entry);
        notes.insert(notes.end(), indices.begin(), indices.end());
    }
    std::sort(notes.begin(), notes.end());
    // Duplicates are removed, so a note in several entries of one list gets that list's line once.
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

// A note in several faults of the list names each on a line of its own.
void addLine(std::string& tip, const std::string& line) {
    if (!tip.empty()) {
        tip += '\n';
    }
    tip += line;
}

} // namespace

std::vector<int> notesOfListLine(const CorrectionReport& report, const FaultLists& faults,
                                 std::size_t line) {
    // An out-of-range line yields no notes rather than failing.
    if (line >= report.listLineKinds.size()) {
        return {};
    }
    return notesOfList(report.listLineKinds[line], faults);
}

std::map<int, std::string> faultTipsByNote(const CorrectionReport& report,
                                           const FaultLists& faults) {
    std::map<int, std::string> tips;
    if (!report.listLineKinds.empty()) {
        for (std::size_t line = 0; line < report.listLineKinds.size(); ++line) {
            // A missing text still adds its line break to a tip that already has lines.
            const std::string text =
                line < report.listLineTexts.size() ? report.listLineTexts[line] : std::string();
            for (int note : notesOfListLine(report, faults, line)) {
                addLine(tips[note], text);
            }
        }
        return tips;
    }
    // Here the headline text, which may run over several lines, is the whole tip of each marked
    // note.
    for (int note : markedNotes(report, faults)) {
        addLine(tips[note], report.headlineText);
    }
    return tips;
}

} // namespace velsora
