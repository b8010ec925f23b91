/*
 * Memoizes voicing lists and connection decisions for one generator exercise. listId packs the
 * given pitch, the chord code and first/last flags into a key, so that equal inputs share one list
 * in a deque. decisions packs two list ids and two flags into a key and builds a lazily filled
 * ConnectionDecisions table that points at those lists, the shared check and the cached facts.
 * m_bytes sums an estimate of the memory held. clear drops the lists and decisions but keeps the
 * facts.
 */
#include "connection_cache.h"

namespace velsora {
namespace {

// A fixed allowance added to the byte estimate for each list or decision table.
constexpr std::size_t kEntryOverhead = 64;

} // namespace

ConnectionCache::ConnectionCache(const GeneratorExercise& exercise)
    : m_exercise(exercise), m_check(exercise.context, exercise.chordCount()) {}

const ChordFacts& ConnectionCache::facts(int code) {
    auto found = m_facts.find(code);
    if (found == m_facts.end()) {
        ChordFacts facts;
        facts.code = code;
        if (auto known = chordFacts(*m_exercise.context.catalogue, code)) {
            facts = *known;
        }
        found = m_facts.emplace(code, facts).first;
    }
    return found->second;
}

int ConnectionCache::listId(int c, int code) {
    const int n = m_exercise.chordCount();
    // Given pitch in bits 32..47, code in bits 16..31, bit 1 for the first position and bit 0 for
    // the last; masking to 16 bits makes values with equal low bits share a key.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(m_exercise.givenPitch(c) & 0xffff) << 32) |
        (static_cast<std::uint64_t>(code & 0xffff) << 16) | (c == 1 ? 2u : 0u) | (c == n ? 1u : 0u);
    auto found = m_listIds.find(key);
    if (found == m_listIds.end()) {
        // emplace_back on a deque leaves existing elements in place, so the list pointers held by
        // decisions stay valid until clear.
        VoicingList& list = m_lists.emplace_back(voicingsOfChord(m_exercise, c, facts(code)));
        m_bytes += list.size() * sizeof(Voicing) + kEntryOverhead;
        found = m_listIds.emplace(key, static_cast<int>(m_lists.size()) - 1).first;
    }
    return found->second;
}

const VoicingList& ConnectionCache::voicings(int c, int code) {
    return m_lists[static_cast<std::size_t>(listId(c, code))];
}

ConnectionDecisions& ConnectionCache::decisions(int d, int previousCode, int code,
                                                bool afterDominant) {
    const ChordFacts& previousChord = facts(previousCode);
    const ChordFacts& chord = facts(code);
    // Only the fifths between bass and alto from VI to II read the chord before the previous one.
    const bool dominantMatters =
        afterDominant && d >= 3 && previousChord.caption == "VI" && chord.caption == "II";
    // Both lists are fetched or built here, so the ids used in the key below are fixed.
    const int before = listId(d - 1, previousCode);
    const int after = listId(d, code);
    // before starts at bit 34, after takes bits 2..33, bit 1 marks the last position and bit 0 the
    // dominant case.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(before) << 34) | (static_cast<std::uint64_t>(after) << 2) |
        (d == m_exercise.chordCount() ? 2u : 0u) | (dominantMatters ? 1u : 0u);
    auto found = m_decisions.find(key);
    if (found == m_decisions.end()) {
        ConnectionDecisions fresh;
        fresh.m_check = &m_check;
        fresh.m_position = d;
        fresh.m_previousChord = &previousChord;
        fresh.m_chord = &chord;
        fresh.m_before = &m_lists[static_cast<std::size_t>(before)];
        fresh.m_after = &m_lists[static_cast<std::size_t>(after)];
        fresh.m_groupBeforePrevious = dominantMatters ? "V" : "";
        // One byte per voicing pair starts undecided; passes() fills it on first use.
        fresh.m_state.assign(fresh.rows() * fresh.columns(), ConnectionDecisions::kUndecided);
        m_bytes += fresh.m_state.size() + kEntryOverhead;
        found = m_decisions.emplace(key, std::move(fresh)).first;
    }
    return found->second;
}

void ConnectionCache::clear() {
    // m_facts is kept, so references handed out by facts() survive a clear.
    m_decisions.clear();
    m_listIds.clear();
    m_lists.clear();
    m_bytes = 0;
}

} // namespace velsora
