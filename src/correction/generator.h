#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chord_sequence_search.h"
#include "chord_sequence_source.h"
#include "core/result.h"
#include "generator_exercise.h"
#include "generator_observer.h"
#include "sequence_solver.h"

namespace velsora {

// The name the save and open dialogs offer for the chord-sequence file: the exercise id + ".asc".
std::string chordSequenceFileName(const std::string& exerciseId);
// The name of answer file F: the exercise id, F in four digits, ".asn" ("st010001.asn"). A "/" in
// the id becomes "_", so the file always lands in the chosen folder.
std::string answerFileName(const std::string& exerciseId, int counter);

// The chord run: the candidates of every position and every chord sequence over the
// given voice whose successions pass the progression rules. The caller shows the count
// (sequencesFoundText), asks where to save and calls save; nothing is written before that.
class ChordRun {
public:
    static Result<ChordRun> run(const GeneratorExercise& exercise, GeneratorObserver& observer);

    // S, the number of chord sequences.
    BigCount sequenceCount() const;
    // The sequences in the order of the chord-sequence file.
    ChordSequenceSource& sequences();
    // Writes the chord-sequence file (".asc"); S = 0 gives "0", an empty line and nothing else.
    Status save(const std::string& path);

private:
    ChordRun() = default;

    const ChordCatalogue* m_catalogue = nullptr;
    std::unique_ptr<ChordSequenceSearch> m_search;
    std::unique_ptr<SearchSequences> m_searchSequences;
};

struct VoicingRunOptions {
    // Folder that receives the answer files; it must exist.
    std::string answerFolder;
    // Counts the answers of every sequence without writing answer files.
    bool countOnly = false;
};

enum class VoicingRunEnd {
    Completed,
    // The user answered No to the question about the remaining sequences.
    Declined,
    Cancelled,
};

struct VoicingRunResult {
    VoicingRunEnd end = VoicingRunEnd::Completed;
    // A of every sequence worked on, in file order.
    std::vector<std::uint64_t> answersPerSequence;
    // The answer files written, in order (their number is F).
    std::vector<std::string> files;
};

// The voicing run over chord sequences: for every sequence the voicings of every chord, the
// connections the chord and connection rules pass without fault, the number of answers and, when
// there is at least one, the answer file named by answerFileName. After the first
// sequence the observer is asked whether to go on with the rest; its cancel request is honoured
// after progress updates. Every chord code is checked against the catalogue before work starts.
Result<VoicingRunResult> runVoicingSearch(const GeneratorExercise& exercise,
                                          ChordSequenceSource& sequences,
                                          const VoicingRunOptions& options,
                                          GeneratorObserver& observer);
// The same run with another solver of the sequences, such as the reference the tests compare with.
Result<VoicingRunResult> runVoicingSearch(const GeneratorExercise& exercise,
                                          ChordSequenceSource& sequences, SequenceSolver& solver,
                                          const VoicingRunOptions& options,
                                          GeneratorObserver& observer);

// The voicing run on a chord-sequence file; without an answer folder the files go beside it.
Result<VoicingRunResult> runVoicingSearchOnFile(const GeneratorExercise& exercise,
                                                const std::string& chordSequencePath,
                                                const VoicingRunOptions& options,
                                                GeneratorObserver& observer);
Result<VoicingRunResult> runVoicingSearchOnFile(const GeneratorExercise& exercise,
                                                const std::string& chordSequencePath,
                                                SequenceSolver& solver, VoicingRunOptions options,
                                                GeneratorObserver& observer);

} // namespace velsora
