#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "answer_space.h"
#include "big_count.h"
#include "chord_sequence_source.h"
#include "generator.h"

namespace velsora {

// Sequences first .. last of a count, in file order, read one at a time.
class SequenceRange : public ChordSequenceSource {
public:
    SequenceRange(const ChordSequenceSearch& chords, BigCount first, BigCount last);

    std::uint64_t count() const override { return m_count; }
    Result<bool> next(std::vector<int>& codes) override;
    Status rewind() override;

private:
    const ChordSequenceSearch* m_chords;
    BigCount m_first;
    std::uint64_t m_count = 0;
    std::uint64_t m_read = 0;
    ChordSequenceCursor m_cursor;
};

// What an export of sequences first .. last writes, known before its first byte.
struct ExportSize {
    BigCount sequences;
    BigCount answers;
    // The chord-sequence file and the answer files together: exact for all sequences but for
    // the first two lines of each answer file, which are taken at their largest; for part of
    // the sequences the lines are taken at their average length.
    BigCount bytes;
};

// The sequences of an export: all (first 1, last S) or a chosen range, clipped to 1 .. S.
struct ExportRange {
    BigCount first = 1;
    BigCount last;
};
ExportRange allSequences(const AnswerSpace& space);

ExportSize exportSize(AnswerSpace& space, const ExportRange& range);

// Writes the chord-sequence file of the range into `folder` and the answer file of each of its
// sequences with answers, numbered from 1: the files the chord run and the voicing run write for
// these sequences, byte for byte. The observer is asked nothing; its cancel request is honoured,
// and a cancelled export leaves no temporary file.
Result<VoicingRunResult> exportAnswers(AnswerSpace& space, const ExportRange& range,
                                       const std::string& folder, GeneratorObserver& observer);

// The voicing run over a chord-sequence file, planned before any answer file is written: every
// sequence is solved once to count its answers. Cancelled (null plan) when the observer asks.
struct VoicingRunPlan {
    BigCount sequences;
    BigCount answers;
    // The answer files together, estimated; and those of the first sequence alone.
    BigCount bytes;
    BigCount firstSequenceBytes;
};
Result<std::optional<VoicingRunPlan>> planVoicingRun(const GeneratorExercise& exercise,
                                                     ChordSequenceSource& sequences,
                                                     GeneratorObserver& observer);

} // namespace velsora
