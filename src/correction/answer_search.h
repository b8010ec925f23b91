#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "big_count.h"
#include "connection_cache.h"
#include "sequence_solver.h"

namespace velsora {

// The answers of one chord sequence. It takes the voicings of every position and the connection
// decisions from a cache shared with the other sequences, counts the answers exactly by working
// back from the last chord, finds answer k directly from the counts, and streams the answers to
// the file in the order of voicing numbers (chord 1 slowest), holding no answer in memory.
class AnswerSearch : public SequenceSolver {
public:
    // A cache growing past cacheBudget bytes is emptied before the next sequence; only a search
    // that is the cache's sole user may give a budget.
    explicit AnswerSearch(ConnectionCache& cache, std::size_t cacheBudget = SIZE_MAX)
        : m_cache(&cache), m_cacheBudget(cacheBudget) {}

    Result<Outcome> prepare(std::span<const int> codes, GeneratorObserver& observer) override;
    std::uint64_t answerCount() const override {
        return m_answerCount.toUint64().value_or(UINT64_MAX);
    }
    Result<Outcome> writeAnswers(const std::string& path, GeneratorObserver& observer) override;

    // A of the prepared sequence, at any size.
    const BigCount& exactAnswerCount() const { return m_answerCount; }
    // The bytes of the answer file: its two count lines, and every answer line taken at the
    // length of the first (lines differ only where a pitch or code has more digits).
    BigCount estimatedFileBytes() const;
    // The voicing indices (0-based, one per chord) of answer k (1-based) in file order; empty
    // when there is no answer k.
    std::vector<std::uint32_t> answer(BigCount k) const;

    // Calls visit with the voicing indices (0-based, one per chord) of every answer in file
    // order and the first chord whose voicing changed; stops when visit returns false.
    template <typename Visit> void forEachAnswer(Visit&& visit) const;

    int chordCount() const { return static_cast<int>(m_codes.size()); }
    const Voicing& voicing(int c, std::uint32_t index) const {
        return (*m_voicings[static_cast<std::size_t>(c - 1)])[index];
    }

private:
    // Successors of each voicing of a position: the voicings of the next position it connects to
    // that still lead to an answer, in voicing order.
    struct Successors {
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> targets;
    };

    ConnectionCache* m_cache;
    std::size_t m_cacheBudget;
    // The prepared sequence.
    std::vector<int> m_codes;
    std::vector<const VoicingList*> m_voicings;
    // Index p - 1 holds the successors from position p to p + 1.
    std::vector<Successors> m_successors;
    // Index c - 1: the answers that continue from each voicing of chord c to the end.
    std::vector<std::vector<BigCount>> m_ahead;
    // Voicings of chord 1 that lead to an answer.
    std::vector<std::uint32_t> m_starts;
    BigCount m_answerCount;
};

template <typename Visit> void AnswerSearch::forEachAnswer(Visit&& visit) const {
    const int n = chordCount();
    if (m_answerCount.isZero() || n == 0) {
        return;
    }
    // Depth-first over the successor lists: at[c - 1] is the place in the list chord c was
    // chosen from, chosen[c - 1] the voicing index found there.
    std::vector<std::uint32_t> at(static_cast<std::size_t>(n), 0);
    std::vector<std::uint32_t> chosen(static_cast<std::size_t>(n), 0);
    auto listEnd = [&](int c) -> std::uint32_t {
        if (c == 1) {
            return static_cast<std::uint32_t>(m_starts.size());
        }
        const Successors& from = m_successors[static_cast<std::size_t>(c - 2)];
        return from.offsets[chosen[static_cast<std::size_t>(c - 2)] + 1];
    };
    auto choose = [&](int c, std::uint32_t place) {
        at[static_cast<std::size_t>(c - 1)] = place;
        chosen[static_cast<std::size_t>(c - 1)] =
            c == 1 ? m_starts[place] : m_successors[static_cast<std::size_t>(c - 2)].targets[place];
    };
    auto fillFrom = [&](int first) {
        for (int c = first; c <= n; ++c) {
            choose(c, c == 1 ? 0
                             : m_successors[static_cast<std::size_t>(c - 2)]
                                   .offsets[chosen[static_cast<std::size_t>(c - 2)]]);
        }
    };
    fillFrom(1);
    int changed = 1;
    while (visit(static_cast<const std::vector<std::uint32_t>&>(chosen), changed)) {
        int c = n;
        while (c >= 1 && at[static_cast<std::size_t>(c - 1)] + 1 >= listEnd(c)) {
            --c;
        }
        if (c == 0) {
            return;
        }
        choose(c, at[static_cast<std::size_t>(c - 1)] + 1);
        fillFrom(c + 1);
        changed = c;
    }
}

} // namespace velsora
