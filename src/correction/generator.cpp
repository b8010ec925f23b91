/*
 * Drives the two generator runs and names their files. ChordRun wraps a ChordSequenceSearch and
 * exposes its results as a ChordSequenceSource that save writes out. runVoicingSearch first checks
 * every sequence against the catalogue. It then hands each sequence to a SequenceSolver, records
 * its answer count and writes an answer file when there is at least one answer. The observer is
 * asked once, after the first sequence, whether to go on. The shorter overloads build an
 * AnswerSearch over a ConnectionCache that lives only for the call, and the file overloads open a
 * chord-sequence file and choose a default answer folder.
 */
#include "generator.h"

#include <cstdio>
#include <filesystem>

#include "answer_search.h"
#include "chord_sequence_file.h"

namespace velsora {
namespace {

// The voicings and connection decisions kept across the sequences of a run are dropped between
// two sequences when they grow past this.
constexpr std::size_t kCacheBudgetBytes = std::size_t{128} << 20;

// Each '/' and NUL becomes '_', so "a/b" gives "a_b"; every other character is kept as it is.
std::string safeFileStem(const std::string& exerciseId) {
    std::string stem = exerciseId;
    for (char& ch : stem) {
        if (ch == '/' || ch == '\0') {
            ch = '_';
        }
    }
    return stem;
}

// Every code must be a chord of the catalogue with a known family before any work starts.
Status checkSequences(ChordSequenceSource& sequences, int chordCount,
                      const ChordCatalogue& catalogue) {
    // The source is rewound here and again at the end, so the run that follows starts at the first
    // sequence.
    if (Status status = sequences.rewind(); !status) {
        return status;
    }
    std::vector<int> codes;
    std::uint64_t number = 0;
    while (true) {
        Result<bool> more = sequences.next(codes);
        if (!more) {
            return more.error();
        }
        if (!*more) {
            break;
        }
        ++number;
        // One sequence of the wrong length fails the whole check; number counts from 1, so the
        // third sequence read is reported as 3.
        if (static_cast<int>(codes.size()) != chordCount) {
            return Error{"chord sequence " + std::to_string(number) + " does not have " +
                             std::to_string(chordCount) + " chords",
                         0};
        }
        for (int code : codes) {
            const Chord* chord = catalogue.find(code);
            if (chord == nullptr) {
                return Error{"chord sequence " + std::to_string(number) + ": the chord code " +
                                 chordKey(code) + " is not in the chord catalogue",
                             5};
            }
            // A chord found in the catalogue still fails when chordMemberRole gives nothing for
            // member 0 of its group.
            if (!chordMemberRole(0, chord->group)) {
                return Error{"和音の種類を取得できませんでした。最新の和音定義ファイルを入手して"
                             "ください。",
                             0};
            }
        }
    }
    return sequences.rewind();
}

} // namespace

std::string chordSequenceFileName(const std::string& exerciseId) {
    return safeFileStem(exerciseId) + ".asc";
}

std::string answerFileName(const std::string& exerciseId, int counter) {
    char digits[16];
    // %04d sets only a minimum width: counter 7 gives "0007", while 12345 stays "12345".
    std::snprintf(digits, sizeof digits, "%04d", counter);
    return safeFileStem(exerciseId) + digits + ".asn";
}

Result<ChordRun> ChordRun::run(const GeneratorExercise& exercise, GeneratorObserver& observer) {
    ChordRun run;
    run.m_catalogue = exercise.context.catalogue;
    Result<ChordSequenceSearch> search = ChordSequenceSearch::run(exercise, observer);
    if (!search) {
        return search.error();
    }
    // The search is held on the heap because SearchSequences is built over a reference to it;
    // returning the ChordRun moves only the pointers, so that reference stays valid.
    run.m_search = std::make_unique<ChordSequenceSearch>(std::move(*search));
    run.m_searchSequences = std::make_unique<SearchSequences>(*run.m_search);
    return run;
}

BigCount ChordRun::sequenceCount() const {
    return m_search->sequenceCount();
}

ChordSequenceSource& ChordRun::sequences() {
    return *m_searchSequences;
}

Status ChordRun::save(const std::string& path) {
    return writeChordSequenceFile(path, sequences(), *m_catalogue);
}

Result<VoicingRunResult> runVoicingSearch(const GeneratorExercise& exercise,
                                          ChordSequenceSource& sequences,
                                          const VoicingRunOptions& options,
                                          GeneratorObserver& observer) {
    // The cache and solver exist only for this call, so what they keep between sequences is
    // dropped when it returns.
    ConnectionCache cache(exercise);
    AnswerSearch solver(cache, kCacheBudgetBytes);
    return runVoicingSearch(exercise, sequences, solver, options, observer);
}

Result<VoicingRunResult> runVoicingSearch(const GeneratorExercise& exercise,
                                          ChordSequenceSource& sequences, SequenceSolver& solver,
                                          const VoicingRunOptions& options,
                                          GeneratorObserver& observer) {
    if (exercise.context.catalogue == nullptr) {
        return Error{"the chord catalogue is not loaded", 0};
    }
    const int n = exercise.chordCount();
    if (Status status = checkSequences(sequences, n, *exercise.context.catalogue); !status) {
        return status.error();
    }
    VoicingRunResult result;
    // The loop stops at count() or at the source's own end, whichever comes first.
    const std::uint64_t total = sequences.count();
    bool continuing = false;
    std::vector<int> codes;
    for (std::uint64_t s = 1; s <= total; ++s) {
        Result<bool> more = sequences.next(codes);
        if (!more) {
            return more.error();
        }
        if (!*more) {
            break;
        }
        Result<SequenceSolver::Outcome> prepared = solver.prepare(codes, observer);
        if (!prepared) {
            return prepared.error();
        }
        if (*prepared == SequenceSolver::Outcome::Cancelled) {
            result.end = VoicingRunEnd::Cancelled;
            return result;
        }
        const std::uint64_t answers = solver.answerCount();
        result.answersPerSequence.push_back(answers);
        // With countOnly, answersPerSequence is still filled; a sequence with no answers never
        // gets a file.
        if (answers >= 1 && !options.countOnly) {
            // Files are numbered by the files written so far, not by the sequence: if only
            // sequences 1 and 3 have answers, they get 0001 and 0002.
            const int counter = static_cast<int>(result.files.size()) + 1;
            std::string path = (std::filesystem::path(options.answerFolder) /
                                answerFileName(exercise.exerciseId, counter))
                                   .string();
            Result<SequenceSolver::Outcome> written = solver.writeAnswers(path, observer);
            if (!written) {
                return written.error();
            }
            if (*written == SequenceSolver::Outcome::Cancelled) {
                result.end = VoicingRunEnd::Cancelled;
                return result;
            }
            result.files.push_back(std::move(path));
        }
        // The question is asked only after the first sequence, and only when more remain: with a
        // total of 5 it carries 4, and a No ends the run with the results of sequence 1 kept.
        if (s == 1 && total > 1) {
            const auto remaining = static_cast<std::int64_t>(total - 1);
            if (!observer.continueWithRemaining(remaining, remainingSequencesQuestion(remaining))) {
                observer.message(kWorkEndsText);
                result.end = VoicingRunEnd::Declined;
                return result;
            }
            continuing = true;
        }
        // Progress starts with the first sequence once the user continues: with a total of 4, s =
        // 1 reports 25 and s = 4 reports 100.
        if (continuing) {
            observer.sequenceProgress(100.0 * static_cast<double>(s) / static_cast<double>(total));
        }
    }
    observer.message(answersSavedText(static_cast<int>(result.files.size())));
    return result;
}

Result<VoicingRunResult> runVoicingSearchOnFile(const GeneratorExercise& exercise,
                                                const std::string& chordSequencePath,
                                                const VoicingRunOptions& options,
                                                GeneratorObserver& observer) {
    ConnectionCache cache(exercise);
    AnswerSearch solver(cache, kCacheBudgetBytes);
    return runVoicingSearchOnFile(exercise, chordSequencePath, solver, options, observer);
}

Result<VoicingRunResult> runVoicingSearchOnFile(const GeneratorExercise& exercise,
                                                const std::string& chordSequencePath,
                                                SequenceSolver& solver, VoicingRunOptions options,
                                                GeneratorObserver& observer) {
    Result<ChordSequenceFile> file =
        ChordSequenceFile::open(chordSequencePath, exercise.chordCount());
    if (!file) {
        return file.error();
    }
    // options is taken by value so that this default can be filled in: "runs/st01.asc" puts the
    // answers in "runs", and a bare "st01.asc" has an empty parent, so "." is used.
    if (options.answerFolder.empty()) {
        std::filesystem::path folder = std::filesystem::path(chordSequencePath).parent_path();
        options.answerFolder = folder.empty() ? "." : folder.string();
    }
    return runVoicingSearch(exercise, *file, solver, options, observer);
}

} // namespace velsora
