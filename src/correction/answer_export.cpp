/*
 * Sizes, writes and plans exports of chord sequences and their voiced answers. SequenceRange walks
 * a clipped range of the chord search's sequences through a cursor and can restart from its first
 * sequence. exportAnswers passes that one range first to the chord-sequence file writer and then
 * to the voicing run. exportSize estimates bytes from the space's totals without walking any
 * sequence. planVoicingRun solves every sequence once and rewinds the source before and after.
 */
#include "answer_export.h"

#include <algorithm>
#include <filesystem>

#include "answer_search.h"
#include "chord_sequence_file.h"

namespace velsora {
namespace {

// The voicings and decisions kept while planning are dropped between sequences past this.
constexpr std::size_t kPlanCacheBudgetBytes = std::size_t{128} << 20;

std::uint64_t toCount(const BigCount& value) {
    // Counts too large for 64 bits saturate at UINT64_MAX.
    return value.toUint64().value_or(UINT64_MAX);
}

BigCount scaled(const BigCount& total, const BigCount& part, const BigCount& whole) {
    // part == whole returns total exactly, with no floating-point rounding; a zero whole otherwise
    // gives zero.
    if (whole.isZero() || part == whole) {
        return part == whole ? total : BigCount();
    }
    // This is the proportional share: total 1000, part 1 and whole 4 give 250. The cap below
    // UINT64_MAX keeps the cast in range.
    const double share = part.toDouble() / whole.toDouble();
    return BigCount(static_cast<std::uint64_t>(std::min(total.toDouble() * share, 1.8e19)));
}

// Answers the question about the remaining sequences with yes: an export has settled that
// before it starts.
class ExportObserver : public ForwardingObserver {
public:
    using ForwardingObserver::ForwardingObserver;
    bool continueWithRemaining(std::int64_t, std::string_view) override { return true; }
    // Messages from the run are dropped instead of being forwarded.
    void message(std::string_view) override {}
};

} // namespace

SequenceRange::SequenceRange(const ChordSequenceSearch& chords, BigCount first, BigCount last)
    : m_chords(&chords), m_first(std::move(first)), m_cursor(chords.cursorAt(m_first)) {
    // A zero first or a first past last leaves the count at 0, so next ends at once; first 5 and
    // last 7 give 3.
    if (!m_first.isZero() && m_first <= last) {
        m_count = toCount(last - m_first + 1);
    }
}

Result<bool> SequenceRange::next(std::vector<int>& codes) {
    // Reading stops at the count even when the cursor has more, and also when the cursor ends
    // early.
    if (m_read >= m_count || !m_cursor.next(codes)) {
        return false;
    }
    ++m_read;
    return true;
}

Status SequenceRange::rewind() {
    // A fresh cursor at the first sequence restarts the range for a second reader.
    m_cursor = m_chords->cursorAt(m_first);
    m_read = 0;
    return success();
}

ExportRange allSequences(const AnswerSpace& space) {
    return ExportRange{BigCount(1), space.sequenceCount()};
}

ExportSize exportSize(AnswerSpace& space, const ExportRange& range) {
    ExportSize size;
    const BigCount& S = space.sequenceCount();
    const BigCount first = std::max(range.first, BigCount(1));
    const BigCount last = std::min(range.last, S);
    if (first > last) {
        // An empty range reports zero sequences and answers and a fixed 3 bytes.
        size.bytes = 3;
        return size;
    }
    size.sequences = last - first + 1;
    // The answers come from prefix counts, so no sequence is walked.
    size.answers = space.answersBefore(last + 1) - space.answersBefore(first);
    // The ".asc" file: its count, the empty line and two lines per sequence.
    size.bytes = BigCount(size.sequences.toString().size() + 4);
    size.bytes += scaled(space.sequenceLineBytes(), size.sequences, S);
    size.bytes += scaled(space.answerLineBytes(), size.answers, space.answerCount());
    // Each answer file begins with its A and n; at most one file per sequence and per answer.
    const BigCount files = std::min(size.sequences, size.answers);
    // Each file header is taken with the digits of the whole range's answer count, so the header
    // of any single file is not underestimated.
    const std::size_t header = size.answers.toString().size() + 2 +
                               std::to_string(space.exercise().chordCount()).size() + 2;
    size.bytes += files * BigCount(header);
    return size;
}

Result<VoicingRunResult> exportAnswers(AnswerSpace& space, const ExportRange& range,
                                       const std::string& folder, GeneratorObserver& observer) {
    const GeneratorExercise& exercise = space.exercise();
    // Only last is clipped here; a first of 0 makes SequenceRange empty.
    const BigCount last = std::min(range.last, space.sequenceCount());
    SequenceRange sequences(space.chords(), range.first, last);
    const std::string chordPath =
        (std::filesystem::path(folder) / chordSequenceFileName(exercise.exerciseId)).string();
    // The chord-sequence file is written before the voicing run; if it fails, no answer file is
    // written.
    if (Status saved = writeChordSequenceFile(chordPath, sequences, *exercise.context.catalogue);
        !saved) {
        return saved.error();
    }
    AnswerSearch solver(space.cache());
    // The wrapper forwards to the caller's observer but answers every remaining-sequences question
    // with yes.
    ExportObserver quiet(observer);
    VoicingRunOptions options;
    options.answerFolder = folder;
    return runVoicingSearch(exercise, sequences, solver, options, quiet);
}

Result<std::optional<VoicingRunPlan>> planVoicingRun(const GeneratorExercise& exercise,
                                                     ChordSequenceSource& sequences,
                                                     GeneratorObserver& observer) {
    // The rewind makes planning start from the first sequence even if the source was already read.
    if (Status status = sequences.rewind(); !status) {
        return status.error();
    }
    ConnectionCache cache(exercise);
    AnswerSearch search(cache, kPlanCacheBudgetBytes);
    // prepare receives a default observer, so its messages do not reach the caller.
    GeneratorObserver quiet;
    VoicingRunPlan plan;
    const double total = static_cast<double>(sequences.count());
    std::vector<int> codes;
    while (true) {
        Result<bool> more = sequences.next(codes);
        if (!more) {
            return more.error();
        }
        if (!*more) {
            break;
        }
        Result<SequenceSolver::Outcome> prepared = search.prepare(codes, quiet);
        if (!prepared) {
            return prepared.error();
        }
        plan.sequences += 1;
        plan.answers += search.exactAnswerCount();
        const BigCount bytes = search.estimatedFileBytes();
        if (plan.sequences == 1) {
            plan.firstSequenceBytes = bytes;
        }
        plan.bytes += bytes;
        // max(total, 1.0) avoids dividing by zero when the source reports no sequences.
        observer.sequenceProgress(100.0 * plan.sequences.toDouble() / std::max(total, 1.0));
        if (observer.cancelRequested()) {
            // On cancel the source is left where it stopped, not rewound.
            return std::optional<VoicingRunPlan>();
        }
    }
    // The second rewind leaves the source ready for the voicing run that follows the plan.
    if (Status status = sequences.rewind(); !status) {
        return status.error();
    }
    return std::optional<VoicingRunPlan>(std::move(plan));
}

} // namespace velsora
