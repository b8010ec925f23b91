#pragma once

#include <cstdint>
#include <vector>

#include "big_count.h"
#include "chord_facts.h"
#include "chord_sequence_source.h"
#include "core/result.h"
#include "generator_exercise.h"
#include "generator_observer.h"

namespace velsora {

// The candidate chord codes of every position, in the order the catalogue is scanned: codes
// B + 1 .. B + the exercise's valid chord count (B = 1000 in a minor key) that the catalogue holds,
// whose bass is the given pitch class in a bass exercise, or, in a soprano exercise, once for every
// member equal to it. Index 0 holds position 1.
std::vector<std::vector<int>> chordCandidates(const GeneratorExercise& exercise);

// Adds a + b, or reports that the sum does not fit in 64 bits.
bool addCount(std::uint64_t& sum, std::uint64_t value);
// sum += a * b, or reports that the result does not fit in 64 bits.
bool addProduct(std::uint64_t& sum, std::uint64_t a, std::uint64_t b);

// Walks the chord sequences of a search in file order.
class ChordSequenceCursor {
public:
    // The next sequence's n codes; false after the last.
    bool next(std::vector<int>& codes);

private:
    friend class ChordSequenceSearch;
    explicit ChordSequenceCursor(const class ChordSequenceSearch& search) : m_search(&search) {}
    bool advance(int position);

    const ChordSequenceSearch* m_search;
    // Candidate index chosen at every position; empty before the first sequence.
    std::vector<int> m_choice;
    // The chosen sequence is the next one to hand out (a cursor placed at a sequence).
    bool m_pending = false;
    bool m_done = false;
};

// The chord run: every sequence of candidates whose successions, and first and last chord, pass
// the progression rules. The successions allowed between neighbouring candidates are decided once
// and the number of sequences is counted before any of them is listed; listing follows the order
// of the chord-sequence file (position 1 slowest, candidates in list order).
class ChordSequenceSearch {
public:
    static Result<ChordSequenceSearch> run(const GeneratorExercise& exercise,
                                           GeneratorObserver& observer);

    int chordCount() const { return static_cast<int>(m_candidates.size()); }
    const std::vector<std::vector<int>>& candidates() const { return m_candidates; }
    // S, the number of chord sequences.
    const BigCount& sequenceCount() const { return m_sequenceCount; }
    ChordSequenceCursor cursor() const { return ChordSequenceCursor(*this); }
    // A cursor whose next sequence is sequence s (1-based); past the last it has none.
    ChordSequenceCursor cursorAt(const BigCount& s) const;
    // The candidate index at every position of sequence s, found from the counts; empty when
    // there is no sequence s.
    std::vector<int> choicesOf(const BigCount& s) const;
    // The chord codes of the candidate indices.
    std::vector<int> codesOf(const std::vector<int>& choices) const;

    // Whether candidate b may stand at position d after candidate a at d - 1 (d >= 2), or first
    // (d = 1, a = 0), and still complete a sequence.
    bool allowed(int d, int a, int b) const;
    // Sequences that complete positions d..n from candidate b at position d.
    const BigCount& completions(int d, int b) const;

private:
    friend class ChordSequenceCursor;

    std::vector<std::vector<int>> m_candidates;
    // Per position d (index d - 1): allowed successions, row-major by the candidate at d - 1.
    std::vector<std::vector<std::uint8_t>> m_allowed;
    std::vector<std::vector<BigCount>> m_completions;
    BigCount m_sequenceCount;
};

// The sequences of a search as a source that can be read more than once.
class SearchSequences : public ChordSequenceSource {
public:
    explicit SearchSequences(const ChordSequenceSearch& search)
        : m_search(&search), m_cursor(search.cursor()) {}

    // Saturates at the 64-bit maximum; no run lists that many sequences one by one.
    std::uint64_t count() const override {
        return m_search->sequenceCount().toUint64().value_or(UINT64_MAX);
    }
    Result<bool> next(std::vector<int>& codes) override { return m_cursor.next(codes); }
    Status rewind() override {
        m_cursor = m_search->cursor();
        return success();
    }

private:
    const ChordSequenceSearch* m_search;
    ChordSequenceCursor m_cursor;
};

} // namespace velsora
