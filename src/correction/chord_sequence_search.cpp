/*
 * Finds and lists every chord sequence of an exercise. run collects the candidate codes of each
 * position, then works backwards from the last position: for each pair of neighbouring candidates
 * it asks checkProgression, records an allowed succession in a 0/1 matrix, and sums how many
 * sequences complete from each candidate. Those completion counts let choicesOf turn a sequence
 * number into candidate indices directly, while the cursor steps through sequences like an
 * odometer using only the matrix. Cursors and SearchSequences keep a pointer to the search, so it
 * must outlive them.
 */
#include "chord_sequence_search.h"

#include "chord_step.h"
#include "progression_rules.h"
#include "tonic_mapping.h"

namespace velsora {

std::vector<std::vector<int>> chordCandidates(const GeneratorExercise& exercise) {
    const CorrectionContext& context = exercise.context;
    const ChordCatalogue& catalogue = *context.catalogue;
    // Minor-key chords occupy the codes above 1000, so only the block of the exercise's mode is
    // scanned.
    const int base = context.isMinor ? 1000 : 0;
    std::vector<std::vector<int>> candidates;
    for (int c = 1; c <= exercise.chordCount(); ++c) {
        const int given =
            relativePitchClass(exercise.givenPitch(c), context.keySignature, context.isMinor);
        std::vector<int>& list = candidates.emplace_back();
        for (int k = base + 1; k <= base + context.validChordCount; ++k) {
            const Chord* chord = catalogue.find(k);
            if (chord == nullptr) {
                continue;
            }
            if (context.isBassExercise) {
                // An empty field reads as nullopt, which never equals the given class.
                if (catalogueNumber(chord->bass) == given) {
                    list.push_back(k);
                }
                continue;
            }
            // A chord is pushed once per matching member, so a chord with two members on the given
            // class appears twice in the list.
            for (const std::string* note :
                 {&chord->note1, &chord->note2, &chord->note3, &chord->note4}) {
                if (catalogueNumber(*note) == given) {
                    list.push_back(k);
                }
            }
        }
    }
    return candidates;
}

bool addCount(std::uint64_t& sum, std::uint64_t value) {
    // On overflow the GCC/Clang builtin still stores the wrapped low 64 bits in sum, and false is
    // returned.
    return !__builtin_add_overflow(sum, value, &sum);
}

bool addProduct(std::uint64_t& sum, std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    // A multiplication overflow returns false with sum untouched; only the addition can change
    // sum.
    return !__builtin_mul_overflow(a, b, &product) && addCount(sum, product);
}

bool ChordSequenceSearch::allowed(int d, int a, int b) const {
    const auto& matrix = m_allowed[static_cast<std::size_t>(d - 1)];
    // Rows are the candidates at d - 1 (a single row 0 when d = 1), and columns are the candidates
    // at d.
    const std::size_t columns = m_candidates[static_cast<std::size_t>(d - 1)].size();
    return matrix[static_cast<std::size_t>(a) * columns + static_cast<std::size_t>(b)] != 0;
}

const BigCount& ChordSequenceSearch::completions(int d, int b) const {
    return m_completions[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(b)];
}

Result<ChordSequenceSearch> ChordSequenceSearch::run(const GeneratorExercise& exercise,
                                                     GeneratorObserver& observer) {
    ChordSequenceSearch search;
    const CorrectionContext& context = exercise.context;
    if (context.catalogue == nullptr) {
        return Error{"the chord catalogue is not loaded", 0};
    }
    const int n = exercise.chordCount();
    search.m_candidates = chordCandidates(exercise);
    for (int c = 1; c <= n; ++c) {
        const double percent = 100.0 * c / n;
        observer.phaseProgress(candidateProgressText(percent), percent);
    }
    // With no chords the matrices stay empty and the sequence count stays zero.
    if (n == 0) {
        return search;
    }

    std::vector<std::vector<ChordFacts>> facts(static_cast<std::size_t>(n));
    for (int c = 1; c <= n; ++c) {
        for (int code : search.m_candidates[static_cast<std::size_t>(c - 1)]) {
            // Every candidate code came from catalogue.find, so the optional here always holds a
            // value.
            facts[static_cast<std::size_t>(c - 1)].push_back(*chordFacts(*context.catalogue, code));
        }
    }

    search.m_allowed.resize(static_cast<std::size_t>(n));
    search.m_completions.resize(static_cast<std::size_t>(n));
    // Seed: exactly one sequence completes from each candidate at the last position, the candidate
    // itself.
    search.m_completions.back().assign(search.m_candidates.back().size(), BigCount(1));
    ChordStep step;
    step.count = n;
    // Backward extension: the successions into position d = p + 1 are decided at step e = n - p,
    // only for candidates at d that still complete a sequence.
    for (int e = 1; e <= n; ++e) {
        const int d = n - e + 1;
        const auto& columns = facts[static_cast<std::size_t>(d - 1)];
        const std::vector<BigCount>& ahead = search.m_completions[static_cast<std::size_t>(d - 1)];
        // Position 1 has no predecessor, so it gets one virtual row, index 0, matching the a = 0
        // that allowed and the cursor use for d = 1.
        const std::size_t rows = d >= 2 ? facts[static_cast<std::size_t>(d - 2)].size() : 1;
        auto& matrix = search.m_allowed[static_cast<std::size_t>(d - 1)];
        matrix.assign(rows * columns.size(), 0);
        std::vector<BigCount> behind(rows);
        BigCount total;
        step.number = d;
        for (std::size_t a = 0; a < rows; ++a) {
            // At d = 1 the previous chord is default-constructed facts, with code 0 and no
            // members.
            step.previous.facts = d >= 2 ? facts[static_cast<std::size_t>(d - 2)][a] : ChordFacts{};
            for (std::size_t b = 0; b < columns.size(); ++b) {
                // Candidates from which no sequence completes are never checked or marked, so
                // every set entry leads to at least one full sequence.
                if (ahead[b].isZero()) {
                    continue;
                }
                step.current.facts = columns[b];
                if (checkProgression(step, context.isPractice, context.halfCadencePositions) !=
                    ProgressionAllowed) {
                    continue;
                }
                matrix[a * columns.size() + b] = 1;
                // E.g. if row a passes three columns with 2, 0 and 5 completions, the middle one
                // is skipped, the others are checked, and behind[a] becomes 7 when both pass.
                behind[a] += ahead[b];
            }
            observer.stepProgress(100.0 * static_cast<double>(a + 1) / static_cast<double>(rows));
            total += behind[a];
        }
        observer.stepFinished();
        if (d >= 2) {
            // The row sums become the completion counts of the candidates at d - 1, which the next
            // step, one position earlier, reads as ahead.
            search.m_completions[static_cast<std::size_t>(d - 2)] = std::move(behind);
        } else {
            // At d = 1 the sum of the single virtual row is the number of all sequences.
            search.m_sequenceCount = total;
        }
        const double percent = 100.0 * e / n;
        observer.phaseProgress(wholePercentText(kCheckingDataText, percent), percent);
    }
    return search;
}

bool ChordSequenceCursor::advance(int position) {
    const ChordSequenceSearch& s = *m_search;
    const auto index = static_cast<std::size_t>(position - 1);
    // Position 1 reads row 0 of its matrix, the virtual start row.
    const int previous = position >= 2 ? m_choice[index - 1] : 0;
    const int size = static_cast<int>(s.m_candidates[index].size());
    // Starting at the current index + 1 lets a choice of -1 begin at the first candidate; when
    // none is allowed, the choice is left unchanged.
    for (int b = m_choice[index] + 1; b < size; ++b) {
        if (s.allowed(position, previous, b)) {
            m_choice[index] = b;
            return true;
        }
    }
    return false;
}

std::vector<int> ChordSequenceSearch::choicesOf(const BigCount& s) const {
    // Sequence numbers run from 1 to S, so 0 and anything past S have no sequence.
    if (s.isZero() || s > m_sequenceCount) {
        return {};
    }
    BigCount rest = s;
    std::vector<int> choices;
    int previous = 0;
    for (int d = 1; d <= chordCount(); ++d) {
        const int count = static_cast<int>(m_candidates[static_cast<std::size_t>(d - 1)].size());
        // Skips whole blocks of allowed candidates in list order: with blocks of 3, 2 and 4
        // sequences and rest 4, the first block is passed (rest 1) and the second candidate is
        // chosen. Allowed entries never have empty blocks, so rest stays at least 1.
        for (int b = 0; b < count; ++b) {
            if (!allowed(d, previous, b)) {
                continue;
            }
            const BigCount& block = completions(d, b);
            if (rest <= block) {
                choices.push_back(b);
                previous = b;
                break;
            }
            rest -= block;
        }
    }
    return choices;
}

std::vector<int> ChordSequenceSearch::codesOf(const std::vector<int>& choices) const {
    std::vector<int> codes;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        codes.push_back(m_candidates[index][static_cast<std::size_t>(choices[index])]);
    }
    return codes;
}

ChordSequenceCursor ChordSequenceSearch::cursorAt(const BigCount& s) const {
    ChordSequenceCursor cursor(*this);
    cursor.m_choice = choicesOf(s);
    // A found sequence is handed out as it is by the first next; an empty result, e.g. for s = 0
    // or s > S, marks the cursor finished.
    cursor.m_pending = !cursor.m_choice.empty();
    cursor.m_done = cursor.m_choice.empty();
    return cursor;
}

bool ChordSequenceCursor::next(std::vector<int>& codes) {
    const ChordSequenceSearch& s = *m_search;
    const int n = s.chordCount();
    // A search with no sequences ends every cursor, including a fresh one whose choice vector is
    // still empty.
    if (m_done || s.m_sequenceCount.isZero()) {
        m_done = true;
        return false;
    }
    if (m_pending) {
        m_pending = false;
        codes = s.codesOf(m_choice);
        return true;
    }
    // Odometer step: the last position advances first; when it has no further allowed candidate,
    // the position before it moves, and the later ones restart.
    int position = n;
    if (m_choice.empty()) {
        m_choice.assign(static_cast<std::size_t>(n), -1);
        // Position 0 means that no position moved, so the loop below fills all n positions from
        // their first allowed candidate.
        position = 0;
    } else {
        while (position >= 1 && !advance(position)) {
            --position;
        }
        // Even position 1 ran out, so the last sequence was already handed out.
        if (position == 0) {
            m_done = true;
            return false;
        }
    }
    // Every position after the one that moved starts again at its first admissible candidate.
    for (int d = position + 1; d <= n; ++d) {
        m_choice[static_cast<std::size_t>(d - 1)] = -1;
        // A candidate is only marked allowed when sequences complete from it, so the row of the
        // chosen candidate at d - 1 has an allowed entry and this advance finds one; the same
        // holds for row 0 when S is nonzero.
        advance(d);
    }
    codes = s.codesOf(m_choice);
    return true;
}

} // namespace velsora
