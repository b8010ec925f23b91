#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chord_facts.h"
#include "connection_check.h"
#include "generator_exercise.h"
#include "voicing_search.h"

namespace velsora {

using VoicingList = std::vector<Voicing>;

// Which connections pass between the voicings of two neighbouring chords: row u is a voicing of
// the chord before, column v one of the chord after. A pair is checked the first time it is
// asked for and remembered.
class ConnectionDecisions {
public:
    std::size_t rows() const { return m_before->size(); }
    std::size_t columns() const { return m_after->size(); }

    bool passes(std::size_t u, std::size_t v) {
        std::uint8_t& state = m_state[u * columns() + v];
        if (state == kUndecided) {
            state = m_check->accepted(m_position, *m_previousChord, (*m_before)[u], *m_chord,
                                      (*m_after)[v], m_groupBeforePrevious)
                        ? kPasses
                        : kFails;
        }
        return state == kPasses;
    }

private:
    friend class ConnectionCache;
    static constexpr std::uint8_t kUndecided = 0;
    static constexpr std::uint8_t kPasses = 1;
    static constexpr std::uint8_t kFails = 2;

    ConnectionCheck* m_check = nullptr;
    int m_position = 0;
    const ChordFacts* m_previousChord = nullptr;
    const ChordFacts* m_chord = nullptr;
    const VoicingList* m_before = nullptr;
    const VoicingList* m_after = nullptr;
    std::string_view m_groupBeforePrevious;
    std::vector<std::uint8_t> m_state;
};

// The voicings of every chord at every position and the connection decisions between them,
// computed once for an exercise and shared by the count over all sequences, the look-up of
// single answers and the answer files. Voicings depend only on the chord, the given pitch and
// whether the position is the first or the last, and a connection only on the two voicings,
// whether it ends the exercise and whether the chord before them is a dominant; equal inputs
// share their results wherever in the exercise they occur.
class ConnectionCache {
public:
    explicit ConnectionCache(const GeneratorExercise& exercise);
    ConnectionCache(const ConnectionCache&) = delete;
    ConnectionCache& operator=(const ConnectionCache&) = delete;

    const GeneratorExercise& exercise() const { return m_exercise; }
    // The catalogue facts of a code (empty facts for a code the catalogue does not hold).
    const ChordFacts& facts(int code);
    // The accepted voicings of chord `code` at position c, in voicing-number order.
    const VoicingList& voicings(int c, int code);
    // The connections from chord previousCode at d - 1 to chord code at d; afterDominant: the
    // chord at d - 2 belongs to group V.
    ConnectionDecisions& decisions(int d, int previousCode, int code, bool afterDominant);

    // Memory held by the voicings and decisions, and dropping them all; only between uses, as
    // it invalidates every reference handed out.
    std::size_t bytes() const { return m_bytes; }
    void clear();

private:
    int listId(int c, int code);

    GeneratorExercise m_exercise;
    ConnectionCheck m_check;
    std::unordered_map<int, ChordFacts> m_facts;
    std::deque<VoicingList> m_lists;
    std::unordered_map<std::uint64_t, int> m_listIds;
    std::unordered_map<std::uint64_t, ConnectionDecisions> m_decisions;
    std::size_t m_bytes = 0;
};

} // namespace velsora
