#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chord_facts.h"
#include "connection_check.h"
#include "generator_exercise.h"
#include "sequence_solver.h"
#include "voicing_search.h"

namespace velsora {

// The voicing run's solver. Per chord sequence it builds the voicings of every position once,
// decides the connections between neighbouring positions once, counts the answers exactly by
// working back from the last chord, and then streams the answers to the file in the order of
// voicing numbers (chord 1 slowest), holding no answer in memory.
//
// Voicings and connection decisions depend only on the position and the chords around it, so
// they are kept across the sequences of a run (within a fixed memory budget).
class AnswerSearch : public SequenceSolver {
public:
    explicit AnswerSearch(const GeneratorExercise& exercise);

    Result<Outcome> prepare(std::span<const int> codes, GeneratorObserver& observer) override;
    std::uint64_t answerCount() const override { return m_answerCount; }
    Result<Outcome> writeAnswers(const std::string& path, GeneratorObserver& observer) override;

    // Calls visit with the voicing indices (0-based, one per chord) of every answer in file
    // order; stops when visit returns false.
    template <typename Visit> void forEachAnswer(Visit&& visit) const;

    int chordCount() const { return m_exercise.chordCount(); }
    const Voicing& voicing(int c, int index) const {
        return (*m_voicings[static_cast<std::size_t>(c - 1)])[static_cast<std::size_t>(index)];
    }

private:
    using VoicingList = std::vector<Voicing>;
    // Decisions for the pairs of two neighbouring positions: 0 not yet decided, 1 passes,
    // 2 fails.
    struct Decisions {
        std::size_t columns = 0;
        std::vector<std::uint8_t> state;
    };
    // Successors of each voicing of a position: the voicings of the next position it connects to
    // that still lead to an answer, in voicing order.
    struct Successors {
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> targets;
    };

    const ChordFacts& facts(int code);
    std::shared_ptr<const VoicingList> voicings(int c, int code);
    Decisions& decisions(int d, int previousCode, int code, std::string_view groupBeforePrevious);
    int groupId(std::string_view group);
    void trimCaches();

    GeneratorExercise m_exercise;
    ConnectionCheck m_check;
    std::unordered_map<int, ChordFacts> m_facts;
    std::unordered_map<std::uint64_t, std::shared_ptr<const VoicingList>> m_voicingCache;
    std::unordered_map<std::uint64_t, Decisions> m_decisionCache;
    std::unordered_map<std::string, int> m_groupIds;
    std::size_t m_cacheBytes = 0;

    // The prepared sequence.
    std::vector<int> m_codes;
    std::vector<std::shared_ptr<const VoicingList>> m_voicings;
    // Index p - 1 holds the successors from position p to p + 1.
    std::vector<Successors> m_successors;
    // Voicings of chord 1 that lead to an answer.
    std::vector<std::uint32_t> m_starts;
    std::uint64_t m_answerCount = 0;
};

template <typename Visit> void AnswerSearch::forEachAnswer(Visit&& visit) const {
    const int n = chordCount();
    if (m_answerCount == 0 || n == 0) {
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
