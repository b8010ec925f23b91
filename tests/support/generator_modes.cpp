/*
 * Runs the chord and voicing stages with either generator, converting each result to a common
 * type. Fast uses ChordRun, which saves itself; its count is clamped to 64 bits. Literal keeps its
 * sequences and writes them with the exercise's catalogue. For voicings, Fast calls the search
 * directly, while Literal first creates a solver and passes it by reference.
 */
#include "generator_modes.h"

#include "correction/chord_sequence_file.h"
#include "literal_generator.h"

namespace velsora::testing {

Result<std::uint64_t> writeChordRun(const GeneratorExercise& exercise, GeneratorMode mode,
                                    const std::string& path, GeneratorObserver& observer) {
    if (mode == GeneratorMode::Fast) {
        Result<ChordRun> run = ChordRun::run(exercise, observer);
        if (!run) {
            return run.error();
        }
        if (Status saved = run->save(path); !saved) {
            return saved.error();
        }
        // A count that does not fit in 64 bits is reported as UINT64_MAX.
        return run->sequenceCount().toUint64().value_or(UINT64_MAX);
    }
    Result<LiteralChordRun> run = LiteralChordRun::run(exercise, observer);
    if (!run) {
        return run.error();
    }
    if (Status saved = writeChordSequenceFile(path, run->sequences(), *exercise.context.catalogue);
        !saved) {
        return saved.error();
    }
    return run->sequenceCount();
}

Result<VoicingRunResult> runVoicingsOnFile(const GeneratorExercise& exercise, GeneratorMode mode,
                                           const std::string& chordSequencePath,
                                           const VoicingRunOptions& options,
                                           GeneratorObserver& observer) {
    if (mode == GeneratorMode::Fast) {
        return runVoicingSearchOnFile(exercise, chordSequencePath, options, observer);
    }
    // The solver's unique_ptr stays alive until the search returns, because the search receives it
    // by reference.
    Result<std::unique_ptr<LiteralAnswerSolver>> solver = LiteralAnswerSolver::create(exercise);
    if (!solver) {
        return solver.error();
    }
    return runVoicingSearchOnFile(exercise, chordSequencePath, **solver, options, observer);
}

} // namespace velsora::testing
