/*
 * Solves one fixed chord sequence. prepare fetches each position's voicings and walks from the
 * last chord back to the first. For every voicing it counts the answers that continue from it, and
 * it records in compressed rows which next voicings still lead somewhere. answer and forEachAnswer
 * only read those counts and rows, so prepare must run first, and a later prepare replaces them.
 * writeAnswers streams every answer as a text line, and estimatedFileBytes predicts that file's
 * size from the first answer.
 */
#include "answer_search.h"

#include <algorithm>
#include <cmath>

#include "generator_text_io.h"

namespace velsora {
namespace {

// One chord's part of an answer line is the code, then each pitch after a comma; code 12 with
// pitches 48, 55, 64, 72 gives "12,48,55,64,72".
std::string voicingFragment(int code, const Voicing& voicing) {
    std::string text = std::to_string(code);
    for (int pitch : voicing.inFileOrder) {
        text += ',';
        text += std::to_string(pitch);
    }
    return text;
}

} // namespace

Result<SequenceSolver::Outcome> AnswerSearch::prepare(std::span<const int> codes,
                                                      GeneratorObserver& observer) {
    const int n = m_cache->exercise().chordCount();
    if (static_cast<int>(codes.size()) != n) {
        return Error{"a chord sequence does not have " + std::to_string(n) + " chords", 0};
    }
    // The cache is emptied, if at all, before this sequence's voicings are fetched, never between
    // fetching them and using them.
    if (m_cache->bytes() > m_cacheBudget) {
        m_cache->clear();
    }
    m_codes.assign(codes.begin(), codes.end());
    m_voicings.assign(static_cast<std::size_t>(n), nullptr);
    // One successor table links each pair of neighbouring positions, so n chords need n - 1;
    // std::max keeps a sequence of zero chords from asking for a negative size.
    m_successors.resize(static_cast<std::size_t>(std::max(n - 1, 0)));
    m_ahead.resize(static_cast<std::size_t>(n));
    m_starts.clear();
    m_answerCount = BigCount();

    observer.phaseProgress(kBuildingDataText, 0);
    for (int c = 1; c <= n; ++c) {
        m_voicings[static_cast<std::size_t>(c - 1)] =
            &m_cache->voicings(c, m_codes[static_cast<std::size_t>(c - 1)]);
    }
    observer.phaseProgress(wholePercentText(kBuildingDataText, 100), 100);
    if (n == 0) {
        return Outcome::Done;
    }

    // Every voicing of the last chord ends exactly one answer, and the counts of earlier chords
    // are sums of these.
    m_ahead.back().assign(m_voicings.back()->size(), BigCount(1));
    std::vector<std::uint32_t> live;
    // p runs from n - 1 down to 1, so chord p + 1 is fully counted before chord p reads it; with n
    // = 3, l = 1 links chord 2 to 3 and l = 2 links chord 1 to 2.
    for (int l = 1; l <= n - 1; ++l) {
        const int p = n - l;
        const int d = p + 1;
        const auto at = static_cast<std::size_t>(p - 1);
        const std::vector<BigCount>& ahead = m_ahead[at + 1];
        // The connection into chord d is decided knowing whether chord p - 1 is in group V; chord
        // 1 has nothing before it.
        const bool afterDominant = p >= 2 && m_cache->facts(m_codes[at - 1]).group == "V";
        ConnectionDecisions& decided =
            m_cache->decisions(d, m_codes[at], m_codes[at + 1], afterDominant);

        // Voicings of the next chord with no continuation are dropped before the pair loop, so
        // they never enter a successor row.
        live.clear();
        for (std::uint32_t j = 0; j < ahead.size(); ++j) {
            if (!ahead[j].isZero()) {
                live.push_back(j);
            }
        }
        std::vector<BigCount>& behind = m_ahead[at];
        // offsets starts with 0 and gains one entry per row, so the successors of voicing i are
        // targets[offsets[i]] up to targets[offsets[i + 1]], in increasing voicing order.
        behind.assign(decided.rows(), BigCount());
        Successors& successors = m_successors[at];
        successors.offsets.assign(1, 0);
        successors.targets.clear();
        for (std::size_t i = 0; i < decided.rows(); ++i) {
            for (std::uint32_t j : live) {
                if (decided.passes(i, j)) {
                    successors.targets.push_back(j);
                    behind[i] += ahead[j];
                }
            }
            successors.offsets.push_back(static_cast<std::uint32_t>(successors.targets.size()));
        }
        const double percent = 100.0 * l / (n - 1);
        observer.stepProgress(percent);
        observer.indicator(static_cast<int>(percent));
        // Cancellation is checked once per position, after its counts are finished.
        if (observer.cancelRequested()) {
            return Outcome::Cancelled;
        }
        observer.phaseProgress(wholePercentText(kCheckingDataText, percent), percent);
    }
    // The total is the sum over chord 1's voicings; voicings with zero continuations are left out
    // of m_starts, so answer and forEachAnswer never step into them.
    const std::vector<BigCount>& first = m_ahead.front();
    for (std::uint32_t i = 0; i < first.size(); ++i) {
        if (!first[i].isZero()) {
            m_starts.push_back(i);
            m_answerCount += first[i];
        }
    }
    return Outcome::Done;
}

std::vector<std::uint32_t> AnswerSearch::answer(BigCount k) const {
    const int n = chordCount();
    // k counts from 1, so 0 and anything past the total have no answer.
    if (k.isZero() || k > m_answerCount || n == 0) {
        return {};
    }
    std::vector<std::uint32_t> chosen;
    chosen.reserve(static_cast<std::size_t>(n));
    // Chord by chord, skip the voicings whose answers all come before answer k.
    auto pick = [&](int c, const std::uint32_t* begin, const std::uint32_t* end) {
        const std::vector<BigCount>& ahead = m_ahead[static_cast<std::size_t>(c - 1)];
        for (const std::uint32_t* v = begin; v != end; ++v) {
            // With two candidate voicings counting 3 and 5 and k = 4, the first is skipped,
            // leaving k = 1, and the second is chosen; k then ranks the answer among those through
            // it.
            if (k <= ahead[*v]) {
                chosen.push_back(*v);
                return;
            }
            k -= ahead[*v];
        }
    };
    pick(1, m_starts.data(), m_starts.data() + m_starts.size());
    for (int c = 2; c <= n; ++c) {
        const Successors& from = m_successors[static_cast<std::size_t>(c - 2)];
        // Only the successors of the voicing just chosen are candidates for the next chord; each
        // has a nonzero count, so a pick succeeds while k is within the total.
        const std::uint32_t u = chosen.back();
        pick(c, from.targets.data() + from.offsets[u], from.targets.data() + from.offsets[u + 1]);
    }
    return chosen;
}

BigCount AnswerSearch::estimatedFileBytes() const {
    const std::vector<std::uint32_t> first = answer(BigCount(1));
    if (first.empty()) {
        return BigCount();
    }
    // The initial 1 plus one byte after each chord's part cover the n - 1 commas and a two-byte
    // line end.
    std::uint64_t line = 1;
    for (int c = 1; c <= chordCount(); ++c) {
        line += voicingFragment(m_codes[static_cast<std::size_t>(c - 1)],
                                voicing(c, first[static_cast<std::size_t>(c - 1)]))
                    .size() +
                1;
    }
    // Each count line is its digits plus a two-byte line end.
    const std::uint64_t counts =
        m_answerCount.toString().size() + 2 + std::to_string(chordCount()).size() + 2;
    return m_answerCount * BigCount(line) + BigCount(counts);
}

Result<SequenceSolver::Outcome> AnswerSearch::writeAnswers(const std::string& path,
                                                           GeneratorObserver& observer) {
    Result<TextFileWriter> created = TextFileWriter::create(path);
    if (!created) {
        return created.error();
    }
    TextFileWriter& out = *created;
    const int n = chordCount();
    out.rawLine(m_answerCount.toString());
    out.number(n);
    out.endLine();

    // Each chord's part of a line is formatted once per voicing; a line is rebuilt only from the
    // first chord whose voicing changed.
    std::vector<std::vector<std::string>> fragments(static_cast<std::size_t>(n));
    for (int c = 1; c <= n; ++c) {
        for (const Voicing& voicing : *m_voicings[static_cast<std::size_t>(c - 1)]) {
            fragments[static_cast<std::size_t>(c - 1)].push_back(
                voicingFragment(m_codes[static_cast<std::size_t>(c - 1)], voicing));
        }
    }
    std::string line;
    // prefixEnd[c] is the line length after chord c's part, with prefixEnd[0] = 0, so truncating
    // to prefixEnd[changed - 1] keeps exactly the parts that did not change.
    std::vector<std::size_t> prefixEnd(static_cast<std::size_t>(n) + 1, 0);
    std::uint64_t written = 0;
    int shownWhole = -1;
    bool cancelled = false;
    forEachAnswer([&](const std::vector<std::uint32_t>& chosen, int changed) {
        // With changed = 3, the parts of chords 1 and 2 stay and chords 3 to n are appended again.
        line.resize(prefixEnd[static_cast<std::size_t>(changed - 1)]);
        for (int c = changed; c <= n; ++c) {
            if (c > 1) {
                line += ',';
            }
            line +=
                fragments[static_cast<std::size_t>(c - 1)][chosen[static_cast<std::size_t>(c - 1)]];
            prefixEnd[static_cast<std::size_t>(c)] = line.size();
        }
        out.rawLine(line);
        ++written;
        // forEachAnswer visits nothing when the count is zero, so this divisor is nonzero whenever
        // this runs.
        const double percent = 100.0 * static_cast<double>(written) / m_answerCount.toDouble();
        const int whole = static_cast<int>(std::floor(percent));
        // Progress and the cancel check run only when the whole percent rises, not once per line.
        if (whole > shownWhole) {
            shownWhole = whole;
            observer.phaseProgress(wholePercentText(kSavingFileText, percent), percent);
            if (observer.cancelRequested()) {
                cancelled = true;
                return false;
            }
        }
        return true;
    });
    // A cancelled file goes to discard instead of commit.
    if (cancelled) {
        out.discard();
        return Outcome::Cancelled;
    }
    if (Status status = out.commit(); !status) {
        return status.error();
    }
    return Outcome::Done;
}

} // namespace velsora
