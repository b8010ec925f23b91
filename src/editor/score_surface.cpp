/*
 * Flattens a surface's per-note ledger lines into one list, ordered by ascending note index.
 */
#include "score_surface.h"

namespace velsora {

std::vector<LedgerLine> ScoreSurface::allLedgerLines() const {
    std::vector<LedgerLine> lines;
    for (const auto& [note, noteLines] : ledgerLines) {
        lines.insert(lines.end(), noteLines.begin(), noteLines.end());
    }
    return lines;
}

} // namespace velsora
