#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "big_count.h"
#include "chord_sequence_search.h"
#include "connection_cache.h"
#include "core/result.h"
#include "generator_exercise.h"
#include "generator_observer.h"

namespace velsora {

// One answer of the exercise and where it stands in the generator's files.
struct GeneratedAnswer {
    // s: the chord sequence's line in the ".asc" file (1-based).
    BigCount sequenceIndex;
    // k: the answer's line in the ".asn" file of sequence s (1-based).
    BigCount answerIndex;
    std::vector<int> codes;
    // The four pitches of every chord in the order the ".asn" line holds them: the given voice
    // first, then candidate lists 1, 2, 3.
    std::vector<std::array<int, 4>> pitches;
};

// Every answer of an exercise at once, counted without listing a single sequence. The checks of
// a connection read only the two chords, their voicings, the position and whether the chord
// before them is a dominant, so the answers that continue from a voicing of a chord at a position
// depend on nothing else; counting them backwards from the last chord over the states (position,
// chord, voicing, dominant before) gives S and T exactly, and any single sequence or answer is
// then found from the counts, skipping whole blocks of sequences and answers before it.
//
// Order: sequences as the ".asc" file lists them, answers of a sequence as its ".asn" file does,
// and "all answers" as the answer files one after the other (sequences without answers have no
// file and add nothing).
class AnswerSpace {
public:
    // The count; Cancelled (code kCountCancelled) when the observer asks to stop between
    // positions.
    static Result<std::unique_ptr<AnswerSpace>> count(const GeneratorExercise& exercise,
                                                      GeneratorObserver& observer);
    static constexpr int kCountCancelled = -1;

    const GeneratorExercise& exercise() const { return m_cache.exercise(); }
    const ChordSequenceSearch& chords() const { return m_chords; }
    // S and T.
    const BigCount& sequenceCount() const { return m_chords.sequenceCount(); }
    const BigCount& answerCount() const { return m_answerCount; }
    // The bytes of every answer line of all answer files (their line ends included).
    const BigCount& answerLineBytes() const { return m_answerLineBytes; }
    // The bytes of the code lines and caption lines of every sequence in the ".asc" file.
    const BigCount& sequenceLineBytes() const { return m_sequenceLineBytes; }
    // The voicings and connection decisions, for solving single sequences alongside the count.
    ConnectionCache& cache() { return m_cache; }

    // The chord codes of sequence s; empty when there is no sequence s.
    std::vector<int> sequence(const BigCount& s) const;
    // A of sequence s (0 when there is no sequence s).
    BigCount answersOfSequence(const BigCount& s);
    // Answer k of sequence s, or an error naming what does not exist.
    Result<GeneratedAnswer> answerOfSequence(const BigCount& s, const BigCount& k);
    // Answer K of all answers.
    Result<GeneratedAnswer> answer(BigCount K);
    // The answers of sequences 1 .. s - 1 (T when s is past the last), so that answer k of
    // sequence s is answer answersBefore(s) + k of all.
    BigCount answersBefore(const BigCount& s);

private:
    explicit AnswerSpace(const GeneratorExercise& exercise, ChordSequenceSearch chords)
        : m_cache(exercise), m_chords(std::move(chords)) {}

    // The answers that continue from every voicing of candidate b at position d to the end,
    // for the chord at d - 1 outside and inside group V.
    struct Ahead {
        std::array<std::vector<BigCount>, 2> answers;
        std::array<std::vector<BigCount>, 2> lineBytes;
    };
    const Ahead& ahead(int d, int b) const {
        return m_ahead[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(b)];
    }
    bool isDominant(int d, int b);
    int code(int d, int b) const;
    void countSequenceLineBytes();
    // The answers continuing from each voicing of candidate b at d after the chosen chords.
    const std::vector<BigCount>& aheadAfter(int d, int b, const std::vector<int>& chosen);
    // The voicing chains of the chosen chords into every voicing of candidate b at position d
    // that continues to an answer; reach holds those into the chosen chord at d - 1.
    std::vector<BigCount> reachInto(int d, int b, const std::vector<int>& chosen,
                                    const std::vector<BigCount>& reach);
    // The answers of all sequences that continue the chosen chords with candidate b at d.
    BigCount blockOf(int d, int b, const std::vector<int>& chosen,
                     const std::vector<BigCount>& reachHere);
    Result<GeneratedAnswer> answerWithin(std::vector<int> codes, BigCount s, BigCount k);

    ConnectionCache m_cache;
    ChordSequenceSearch m_chords;
    std::vector<std::vector<Ahead>> m_ahead;
    BigCount m_answerCount;
    BigCount m_answerLineBytes;
    BigCount m_sequenceLineBytes;
};

} // namespace velsora
