#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "correction/chord_sequence_source.h"
#include "correction/chord_table.h"
#include "correction/fault_lists.h"
#include "correction/generator_exercise.h"
#include "correction/generator_observer.h"
#include "correction/private_temp_folder.h"
#include "correction/sequence_solver.h"
#include "correction/voicing_search.h"

namespace velsora::testing {

// The lines of a temporary file of whole numbers, read as chord sequences.
class TemporaryFileSequences : public ChordSequenceSource {
public:
    static Result<TemporaryFileSequences> open(const std::string& path);

    std::uint64_t count() const override { return m_count; }
    Result<bool> next(std::vector<int>& codes) override;
    Status rewind() override;

private:
    explicit TemporaryFileSequences(std::string path) : m_path(std::move(path)) {}

    std::string m_path;
    std::ifstream m_in;
    std::uint64_t m_count = 0;
};

// The reference chord run, step for step as the generator was first written: the partial
// sequences grow backwards from the last chord through a temporary file that is written and read
// back at every step, and the progression check runs again whenever the first chord of the next
// partial sequence changes. Slow; kept to show that the fast search gives the same files.
class LiteralChordRun {
public:
    static Result<LiteralChordRun> run(const GeneratorExercise& exercise,
                                       GeneratorObserver& observer);

    std::uint64_t sequenceCount() const { return m_sequences->count(); }
    // The sequences of the last step, in file order.
    ChordSequenceSource& sequences() { return *m_sequences; }

private:
    LiteralChordRun(PrivateTempFolder folder, std::unique_ptr<TemporaryFileSequences> sequences)
        : m_folder(std::move(folder)), m_sequences(std::move(sequences)) {}

    PrivateTempFolder m_folder;
    std::unique_ptr<TemporaryFileSequences> m_sequences;
};

// The reference voicing run for one sequence at a time: partial answers grow backwards through a
// temporary file, and CheckChordAndConnection runs on the chord table whenever the first voicing
// of the next partial answer changes.
class LiteralAnswerSolver : public SequenceSolver {
public:
    static Result<std::unique_ptr<LiteralAnswerSolver>> create(const GeneratorExercise& exercise);

    Result<Outcome> prepare(std::span<const int> codes, GeneratorObserver& observer) override;
    std::uint64_t answerCount() const override { return m_answerCount; }
    Result<Outcome> writeAnswers(const std::string& path, GeneratorObserver& observer) override;

private:
    LiteralAnswerSolver(const GeneratorExercise& exercise, PrivateTempFolder folder);
    void loadVoicing(int c, int number);

    GeneratorExercise m_exercise;
    PrivateTempFolder m_folder;
    std::string m_temporaryPath;
    ChordTable m_table;
    FaultLists m_faults;
    std::vector<std::vector<Voicing>> m_voicings;
    std::uint64_t m_answerCount = 0;
};

} // namespace velsora::testing
