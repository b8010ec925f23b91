/*
 * Counts every answer of an exercise without listing the sequences. count runs the chord-sequence
 * search, then sweeps the positions from last to first. For each candidate chord and voicing it
 * stores how many answers continue from it and how many line bytes those continuations take, split
 * by whether the chord before is a dominant when that matters. answer and answersBefore walk the
 * positions forwards, carrying for the chosen prefix the number of voicing chains into each
 * voicing, and multiply these by the stored counts to skip whole blocks of answers. A single
 * sequence is then solved by an AnswerSearch over the shared cache, and countSequenceLineBytes
 * sums the sequence file's bytes separately.
 */
#include "answer_space.h"

#include "answer_search.h"
#include "chord_sequence_file.h"

namespace velsora {
namespace {

// A negative value counts one byte for its sign, so -45 gives 3 and 7 gives 1.
int digitCount(int value) {
    int digits = value < 0 ? 2 : 1;
    for (int rest = value < 0 ? -value : value; rest >= 10; rest /= 10) {
        ++digits;
    }
    return digits;
}

// The bytes of one chord's part of an answer line and the separator after it: the code and the
// four pitches with their commas, then a comma (or the first byte of the line end).
std::uint64_t partBytes(int code, const Voicing& voicing) {
    // Code 123 with pitches 48, 55, 64, 72 gives 3 + 1 + 4 × 3 = 16: the 15 bytes of
    // "123,48,55,64,72" plus the separator.
    int bytes = digitCount(code) + 1;
    for (int pitch : voicing.inFileOrder) {
        bytes += 1 + digitCount(pitch);
    }
    return static_cast<std::uint64_t>(bytes);
}

Error cancelled() {
    return Error{"the count was cancelled", AnswerSpace::kCountCancelled};
}

} // namespace

int AnswerSpace::code(int d, int b) const {
    return m_chords.candidates()[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(b)];
}

bool AnswerSpace::isDominant(int d, int b) {
    return m_cache.facts(code(d, b)).group == "V";
}

Result<std::unique_ptr<AnswerSpace>> AnswerSpace::count(const GeneratorExercise& exercise,
                                                        GeneratorObserver& observer) {
    // The sequence file's captions are read from the catalogue, so the count stops before any
    // search without it.
    if (exercise.context.catalogue == nullptr) {
        return Error{"the chord catalogue is not loaded", 0};
    }
    Result<ChordSequenceSearch> chords = ChordSequenceSearch::run(exercise, observer);
    if (!chords) {
        return chords.error();
    }
    std::unique_ptr<AnswerSpace> space(new AnswerSpace(exercise, std::move(*chords)));
    AnswerSpace& self = *space;
    const int n = exercise.chordCount();
    const auto& candidates = self.m_chords.candidates();
    self.m_ahead.resize(static_cast<std::size_t>(n));
    std::vector<std::uint32_t> live;
    // Positions go from last to first, so the counts of position d + 1 exist before position d
    // reads them.
    for (int d = n; d >= 1; --d) {
        const std::size_t count = candidates[static_cast<std::size_t>(d - 1)].size();
        std::vector<Ahead>& here = self.m_ahead[static_cast<std::size_t>(d - 1)];
        here.resize(count);
        for (std::size_t b = 0; b < count; ++b) {
            // Candidates from which no sequence completes keep empty vectors, so any reader of
            // them adds nothing.
            if (self.m_chords.completions(d, static_cast<int>(b)).isZero()) {
                continue;
            }
            const int code = self.code(d, static_cast<int>(b));
            const VoicingList& voicings = self.m_cache.voicings(d, code);
            Ahead& ahead = here[b];
            // The dominant two chords back matters only to a VI going on to II; otherwise both
            // flags count alike and the second is a copy of the first.
            const bool flagMatters = d >= 2 && self.m_cache.facts(code).caption == "VI";
            // Flag 1 is filled only when it matters; otherwise answers[1] stays empty, and readers
            // test that emptiness to fall back to flag 0.
            for (int flag = 0; flag <= (flagMatters ? 1 : 0); ++flag) {
                std::vector<BigCount>& answers = ahead.answers[static_cast<std::size_t>(flag)];
                std::vector<BigCount>& bytes = ahead.lineBytes[static_cast<std::size_t>(flag)];
                answers.assign(voicings.size(), BigCount());
                bytes.assign(voicings.size(), BigCount());
                if (d == n) {
                    for (std::size_t v = 0; v < voicings.size(); ++v) {
                        answers[v] = 1;
                        // The last part ends with CR LF: one byte more than a comma.
                        bytes[v] = partBytes(code, voicings[v]) + 1;
                    }
                    continue;
                }
                // The next chord is read with the flag saying whether this chord is a dominant,
                // whatever this chord's own flag is.
                const int nextFlag = self.isDominant(d, static_cast<int>(b)) ? 1 : 0;
                const std::size_t nextCount = candidates[static_cast<std::size_t>(d)].size();
                for (std::size_t next = 0; next < nextCount; ++next) {
                    if (!self.m_chords.allowed(d + 1, static_cast<int>(b),
                                               static_cast<int>(next))) {
                        continue;
                    }
                    const Ahead& after = self.ahead(d + 1, static_cast<int>(next));
                    const auto& nextAnswers = after.answers[static_cast<std::size_t>(
                        after.answers[1].empty() ? 0 : nextFlag)];
                    const auto& nextBytes = after.lineBytes[static_cast<std::size_t>(
                        after.lineBytes[1].empty() ? 0 : nextFlag)];
                    live.clear();
                    for (std::uint32_t v = 0; v < nextAnswers.size(); ++v) {
                        if (!nextAnswers[v].isZero()) {
                            live.push_back(v);
                        }
                    }
                    // The connection into d + 1 is decided with this chord's own flag, the
                    // dominant status of the chord at d - 1.
                    ConnectionDecisions& decided = self.m_cache.decisions(
                        d + 1, code, self.code(d + 1, static_cast<int>(next)), flag == 1);
                    // Each passing pair adds the next voicing's answers and their tail bytes; this
                    // chord's own part is added afterwards, once per answer.
                    for (std::size_t u = 0; u < voicings.size(); ++u) {
                        for (std::uint32_t v : live) {
                            if (decided.passes(u, v)) {
                                answers[u] += nextAnswers[v];
                                bytes[u] += nextBytes[v];
                            }
                        }
                    }
                }
                // A voicing with a 16-byte part that connects to two last-chord voicings of 17
                // bytes each has 2 answers and 34 + 2 × 16 = 66 bytes.
                for (std::size_t u = 0; u < voicings.size(); ++u) {
                    bytes[u] += answers[u] * BigCount(partBytes(code, voicings[u]));
                }
            }
        }
        // Progress and cancellation are checked once per finished position.
        observer.stepProgress(100.0 * (n - d + 1) / n);
        if (observer.cancelRequested()) {
            return cancelled();
        }
    }
    self.countSequenceLineBytes();
    if (n >= 1) {
        // Position 1 is asked with previous 0, and its flag-0 counts are used because no chord
        // comes before it.
        for (std::size_t b = 0; b < candidates[0].size(); ++b) {
            if (!self.m_chords.allowed(1, 0, static_cast<int>(b))) {
                continue;
            }
            const Ahead& first = self.ahead(1, static_cast<int>(b));
            for (std::size_t v = 0; v < first.answers[0].size(); ++v) {
                self.m_answerCount += first.answers[0][v];
                self.m_answerLineBytes += first.lineBytes[0][v];
            }
        }
    }
    return space;
}

std::vector<int> AnswerSpace::sequence(const BigCount& s) const {
    return m_chords.codesOf(m_chords.choicesOf(s));
}

Result<GeneratedAnswer> AnswerSpace::answerWithin(std::vector<int> codes, BigCount s, BigCount k) {
    // A fresh search without a budget shares the cache and never empties it; the quiet observer
    // keeps this solve out of any shown progress.
    AnswerSearch search(m_cache);
    GeneratorObserver quiet;
    Result<SequenceSolver::Outcome> prepared = search.prepare(codes, quiet);
    if (!prepared) {
        return prepared.error();
    }
    // The check uses the exact count of this one sequence, so k is local to sequence s.
    if (k.isZero() || k > search.exactAnswerCount()) {
        return Error{"chord sequence " + s.toString() + " has " +
                         search.exactAnswerCount().toString() + " answers, no answer " +
                         k.toString(),
                     0};
    }
    const std::vector<std::uint32_t> voicings = search.answer(k);
    GeneratedAnswer answer;
    answer.sequenceIndex = std::move(s);
    answer.answerIndex = std::move(k);
    // Each chord's pitches keep the ".asn" order of its voicing.
    for (int c = 1; c <= static_cast<int>(voicings.size()); ++c) {
        answer.pitches.push_back(
            search.voicing(c, voicings[static_cast<std::size_t>(c - 1)]).inFileOrder);
    }
    answer.codes = std::move(codes);
    return answer;
}

BigCount AnswerSpace::answersOfSequence(const BigCount& s) {
    const std::vector<int> codes = sequence(s);
    if (codes.empty()) {
        return BigCount();
    }
    AnswerSearch search(m_cache);
    GeneratorObserver quiet;
    // A sequence whose prepare fails counts as having no answers, as a missing one does.
    if (!search.prepare(codes, quiet)) {
        return BigCount();
    }
    return search.exactAnswerCount();
}

Result<GeneratedAnswer> AnswerSpace::answerOfSequence(const BigCount& s, const BigCount& k) {
    std::vector<int> codes = sequence(s);
    if (codes.empty()) {
        return Error{"there are " + sequenceCount().toString() + " chord sequences, no sequence " +
                         s.toString(),
                     0};
    }
    return answerWithin(std::move(codes), s, k);
}

const std::vector<BigCount>& AnswerSpace::aheadAfter(int d, int b, const std::vector<int>& chosen) {
    const Ahead& here = ahead(d, b);
    // Flag-1 counts exist only where the chord before matters, and then the chosen chord at d - 1
    // picks between the two.
    const bool flag = d >= 2 && !here.answers[1].empty() &&
                      isDominant(d - 1, chosen[static_cast<std::size_t>(d - 2)]);
    return here.answers[flag ? 1 : 0];
}

std::vector<BigCount> AnswerSpace::reachInto(int d, int b, const std::vector<int>& chosen,
                                             const std::vector<BigCount>& reach) {
    const std::vector<BigCount>& answers = aheadAfter(d, b, chosen);
    // The first chord has one chain, the empty prefix, into each of its voicings.
    if (d == 1) {
        return std::vector<BigCount>(answers.size(), BigCount(1));
    }
    const int previous = chosen[static_cast<std::size_t>(d - 2)];
    // The connection into d is checked with whether the chosen chord at d - 2 is a dominant,
    // matching how count built the flags.
    const bool afterDominant = d >= 3 && isDominant(d - 2, chosen[static_cast<std::size_t>(d - 3)]);
    ConnectionDecisions& decided =
        m_cache.decisions(d, code(d - 1, previous), code(d, b), afterDominant);
    std::vector<BigCount> next(answers.size());
    // next[v] sums the chains into every previous voicing u that connects to v; voicings with no
    // continuation keep 0, so later blocks ignore them.
    for (std::size_t u = 0; u < reach.size(); ++u) {
        if (reach[u].isZero()) {
            continue;
        }
        for (std::size_t v = 0; v < answers.size(); ++v) {
            if (!answers[v].isZero() && decided.passes(u, v)) {
                next[v] += reach[u];
            }
        }
    }
    return next;
}

BigCount AnswerSpace::blockOf(int d, int b, const std::vector<int>& chosen,
                              const std::vector<BigCount>& reachHere) {
    const std::vector<BigCount>& answers = aheadAfter(d, b, chosen);
    BigCount block;
    // Each chain into voicing v combines with each answer continuing from v; chains [2, 0, 1] and
    // answers [3, 5, 4] give a block of 2 × 3 + 1 × 4 = 10.
    for (std::size_t v = 0; v < answers.size(); ++v) {
        if (!reachHere[v].isZero()) {
            block += reachHere[v] * answers[v];
        }
    }
    return block;
}

Result<GeneratedAnswer> AnswerSpace::answer(BigCount K) {
    if (K.isZero() || K > m_answerCount) {
        return Error{
            "there are " + m_answerCount.toString() + " answers, no answer " + K.toString(), 0};
    }
    const int n = m_chords.chordCount();
    // s counts every skipped sequence, answered or not, since the ".asc" file lists them all.
    BigCount s = 1;
    std::vector<int> chosen;
    std::vector<BigCount> reach;
    for (int d = 1; d <= n; ++d) {
        const int previous = d >= 2 ? chosen.back() : 0;
        const int count =
            static_cast<int>(m_chords.candidates()[static_cast<std::size_t>(d - 1)].size());
        bool found = false;
        // Candidates are tried in sequence-file order; each block lying wholly before K is
        // subtracted from K, and its completions are added to s.
        for (int b = 0; b < count && !found; ++b) {
            if (!m_chords.allowed(d, previous, b)) {
                continue;
            }
            std::vector<BigCount> next = reachInto(d, b, chosen, reach);
            const BigCount block = blockOf(d, b, chosen, next);
            // Blocks of 10 and 7 with K = 12 skip the first, leaving K = 2 inside the second
            // candidate.
            if (K <= block) {
                chosen.push_back(b);
                reach = std::move(next);
                found = true;
            } else {
                K -= block;
                s += m_chords.completions(d, b);
            }
        }
        // This is reached only when the blocks of the allowed candidates sum to less than K.
        if (!found) {
            return Error{"the answer counts do not add up at chord " + std::to_string(d), 0};
        }
    }
    // After the last position, K ranks the answer within sequence s, which is solved again to get
    // its voicings.
    return answerWithin(m_chords.codesOf(chosen), std::move(s), std::move(K));
}

BigCount AnswerSpace::answersBefore(const BigCount& s) {
    const std::vector<int> path = m_chords.choicesOf(s);
    // An empty path means s = 0, with no answers before it, or s past the last sequence, with all
    // of them before it.
    if (path.empty()) {
        return s.isZero() ? BigCount() : m_answerCount;
    }
    BigCount before;
    std::vector<int> chosen;
    std::vector<BigCount> reach;
    for (int d = 1; d <= m_chords.chordCount(); ++d) {
        const int previous = d >= 2 ? chosen.back() : 0;
        const int target = path[static_cast<std::size_t>(d - 1)];
        // Only candidates before the target are summed; the target's block holds sequence s itself
        // and the sequences after it.
        for (int b = 0; b < target; ++b) {
            if (m_chords.allowed(d, previous, b)) {
                before += blockOf(d, b, chosen, reachInto(d, b, chosen, reach));
            }
        }
        // The chains are extended through the target, so the next position's blocks count only
        // sequences sharing this prefix.
        reach = reachInto(d, target, chosen, reach);
        chosen.push_back(target);
    }
    return before;
}

void AnswerSpace::countSequenceLineBytes() {
    const int n = m_chords.chordCount();
    CaptionTable captions(*exercise().context.catalogue);
    // after[d]: the bytes of positions d..n of both lines over every completion.
    std::vector<BigCount> after;
    for (int d = n; d >= 1; --d) {
        const auto& candidates = m_chords.candidates()[static_cast<std::size_t>(d - 1)];
        std::vector<BigCount> here(candidates.size());
        for (std::size_t b = 0; b < candidates.size(); ++b) {
            const BigCount& completions = m_chords.completions(d, static_cast<int>(b));
            if (completions.isZero()) {
                continue;
            }
            // A caption lookup that fails is counted as an empty caption.
            Result<std::string> caption = captions.caption(candidates[b]);
            // The code and its separator, the quoted caption and its separator; the last chord's
            // separators are the two line ends, one byte longer each.
            const std::uint64_t part =
                static_cast<std::uint64_t>(digitCount(candidates[b]) + 1 +
                                           (caption ? caption->size() : 0) + 3 + (d == n ? 2 : 0));
            // Code 15 with caption "I" takes 2 + 1 + 1 + 3 = 7 bytes per completion, or 9 at the
            // last position; later positions come from after, whose entries already cover all
            // their completions.
            here[b] = completions * BigCount(part);
            if (d < n) {
                for (std::size_t next = 0; next < after.size(); ++next) {
                    if (m_chords.allowed(d + 1, static_cast<int>(b), static_cast<int>(next))) {
                        here[b] += after[next];
                    }
                }
            }
        }
        after = std::move(here);
    }
    // Position 1 is asked with previous 0, as in count.
    for (std::size_t b = 0; b < after.size(); ++b) {
        if (m_chords.allowed(1, 0, static_cast<int>(b))) {
            m_sequenceLineBytes += after[b];
        }
    }
}

} // namespace velsora
