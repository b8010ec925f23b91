/*
 * Reference versions of the chord search and the voicing search that grow partial sequences
 * backwards, one chord per step, through a temporary text file of number rows. Each step rewrites
 * the file with TextFileWriter and commits it, and readRows loads it back as the partial rows of
 * the next step; TemporaryFileSequences then streams the last file line by line.
 * LiteralChordRun::run sets only the code column of a zeroed ChordTable and calls
 * checkProgression, while LiteralAnswerSolver::prepare loads whole voicings and calls
 * checkChordAndConnection. writeAnswers must follow prepare, since it reads prepare's temporary
 * file, voicings and chord codes.
 */
#include "literal_generator.h"

#include <cmath>
#include <optional>

#include "correction/chord_sequence_search.h"
#include "correction/correction_driver.h"
#include "correction/generator_text_io.h"

namespace velsora::testing {
namespace {

// Reads a temporary file back as rows of numbers.
Result<std::vector<std::vector<int>>> readRows(const std::string& path) {
    // Stops at the first line parseNumberLine rejects and fails for the whole file; an empty file
    // gives no rows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Error{"cannot read the temporary file " + path, 0};
    }
    std::vector<std::vector<int>> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Cutting the trailing carriage return lets lines ending in CR LF parse like lines ending
        // in LF.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::optional<std::vector<int>> row = parseNumberLine(line);
        if (!row) {
            return Error{"the temporary file " + path + " is damaged", 0};
        }
        rows.push_back(std::move(*row));
    }
    return rows;
}

// Writes one row as a line of numbers, with first, when present, ahead of the row's values; the
// chord run uses it to put a new front chord before a partial sequence.
void writeRow(TextFileWriter& out, std::optional<int> first, const std::vector<int>& row) {
    if (first) {
        out.number(*first);
    }
    for (int value : row) {
        out.number(value);
    }
    out.endLine();
}

// Builds a table with chords numbered 1 to n, each with code 0 and zeroed values; the searches
// then index chordVoices by these chord numbers and overwrite the entries in place.
ChordTable emptyTable(int n) {
    ChordTable table;
    for (int c = 1; c <= n; ++c) {
        table.addChord(0, {0, 0, 0, 0}, c, {0, 0, 0, 0});
    }
    return table;
}

} // namespace

// Counts the lines once so count() is known before any reading, then rewind opens a fresh stream
// at the first line; lines are not parsed here, so a damaged line only shows when next reaches it.
Result<TemporaryFileSequences> TemporaryFileSequences::open(const std::string& path) {
    TemporaryFileSequences sequences(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Error{"cannot read the temporary file " + path, 0};
    }
    std::string line;
    while (std::getline(in, line)) {
        ++sequences.m_count;
    }
    if (Status status = sequences.rewind(); !status) {
        return status.error();
    }
    return sequences;
}

// Returns false at end of file without touching codes; a line that does not parse is an error, and
// on success codes is replaced by the line's numbers.
Result<bool> TemporaryFileSequences::next(std::vector<int>& codes) {
    std::string line;
    if (!std::getline(m_in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    std::optional<std::vector<int>> row = parseNumberLine(line);
    if (!row) {
        return Error{"the temporary file " + m_path + " is damaged", 0};
    }
    codes = std::move(*row);
    return true;
}

Status TemporaryFileSequences::rewind() {
    // Assigning a new stream rather than seeking also clears the end-of-file state left by earlier
    // reading.
    m_in = std::ifstream(m_path, std::ios::binary);
    if (!m_in) {
        return Error{"cannot read the temporary file " + m_path, 0};
    }
    return success();
}

// Example with three chords whose candidates are {A}, {B1, B2}, {C1, C2}: the rows start as [C1],
// [C2]; step e = 1 tries B1 and B2 before them and keeps rows whose check gives 0, such as [B1
// C1]; step e = 2 puts A before each; step e = 3 only checks chord 1 and writes the survivors
// unchanged. Rows come out grouped by the prepended code, in candidate order.
Result<LiteralChordRun> LiteralChordRun::run(const GeneratorExercise& exercise,
                                             GeneratorObserver& observer) {
    const CorrectionContext& context = exercise.context;
    if (context.catalogue == nullptr) {
        return Error{"the chord catalogue is not loaded", 0};
    }
    Result<PrivateTempFolder> folder = PrivateTempFolder::create();
    if (!folder) {
        return folder.error();
    }
    const std::string temporary = folder->file("hmtArray.tmp");
    const int n = exercise.chordCount();
    const std::vector<std::vector<int>> candidates = chordCandidates(exercise);
    // The candidate phase is reported in one burst after chordCandidates has returned, from 100 /
    // n up to 100 percent.
    for (int c = 1; c <= n; ++c) {
        const double percent = 100.0 * c / n;
        observer.phaseProgress(candidateProgressText(percent), percent);
    }

    ChordTable table = emptyTable(n);
    std::vector<std::vector<int>> partial;
    // With no chords the step loop never writes, so an empty file is committed here for
    // TemporaryFileSequences::open to find; otherwise the rows start as the last chord's
    // candidates alone.
    if (n > 0) {
        for (int k : candidates.back()) {
            partial.push_back({k});
        }
    } else if (Result<TextFileWriter> empty = TextFileWriter::create(temporary); !empty) {
        return empty.error();
    } else if (Status status = empty->commit(); !status) {
        return status.error();
    }
    // Step e prepends chord p = n - e: with n = 4, step e = 1 tries chord 3 before rows that start
    // at chord 4.
    for (int e = 1; e <= n; ++e) {
        const int p = n - e;
        // Each step truncates and rewrites the same file; partial already holds its previous
        // content in memory.
        Result<TextFileWriter> out = TextFileWriter::create(temporary);
        if (!out) {
            return out.error();
        }
        // At e = n one pass without a candidate checks the first chord.
        const std::vector<int> passes =
            e < n ? candidates[static_cast<std::size_t>(p - 1)] : std::vector<int>{0};
        for (std::size_t pass = 0; pass < passes.size(); ++pass) {
            const int k = passes[pass];
            if (e < n) {
                // Only column 0 of each chord is ever set in this search; the other entries keep
                // emptyTable's zeros.
                table.chordVoices[static_cast<std::size_t>(p)][0] = k;
            }
            // The check result is reused while consecutive rows share their first code, because
            // chord p + 1, the only entry the inner loop changes, is then the same; remembered
            // starts empty in each pass because k has changed.
            std::optional<int> remembered;
            int code = 0;
            for (const std::vector<int>& sequence : partial) {
                const int f = sequence.front();
                if (!remembered || *remembered != f) {
                    table.chordVoices[static_cast<std::size_t>(p + 1)][0] = f;
                    code = checkProgression(table, p + 1, context);
                    remembered = f;
                }
                // Rows failing the check are dropped; at e = n nothing is prepended, so that step
                // only filters.
                if (code == 0) {
                    writeRow(*out, e < n ? std::optional<int>(k) : std::nullopt, sequence);
                }
            }
            observer.stepProgress(100.0 * static_cast<double>(pass + 1) /
                                  static_cast<double>(passes.size()));
        }
        if (Status status = out->commit(); !status) {
            return status.error();
        }
        observer.stepFinished();
        // The last step's file is not read back: open below streams it instead of holding every
        // sequence in memory.
        if (e < n) {
            Result<std::vector<std::vector<int>>> rows = readRows(temporary);
            if (!rows) {
                return rows.error();
            }
            partial = std::move(*rows);
        }
        const double percent = 100.0 * e / n;
        observer.phaseProgress(wholePercentText(kCheckingDataText, percent), percent);
    }
    Result<TemporaryFileSequences> sequences = TemporaryFileSequences::open(temporary);
    if (!sequences) {
        return sequences.error();
    }
    // The folder moves into the result together with the stream over its file, so both live as
    // long as the run.
    return LiteralChordRun(std::move(*folder),
                           std::make_unique<TemporaryFileSequences>(std::move(*sequences)));
}

// m_temporaryPath is built from m_folder, which works only because m_folder is declared, and so
// initialized, before it; the exercise is copied into m_exercise.
LiteralAnswerSolver::LiteralAnswerSolver(const GeneratorExercise& exercise,
                                         PrivateTempFolder folder)
    : m_exercise(exercise), m_folder(std::move(folder)),
      m_temporaryPath(m_folder.file("hmcArray.tmp")), m_table(emptyTable(exercise.chordCount())) {}

// Uses new because the constructor is private, where std::make_unique cannot reach it.
Result<std::unique_ptr<LiteralAnswerSolver>>
LiteralAnswerSolver::create(const GeneratorExercise& exercise) {
    Result<PrivateTempFolder> folder = PrivateTempFolder::create();
    if (!folder) {
        return folder.error();
    }
    return std::unique_ptr<LiteralAnswerSolver>(
        new LiteralAnswerSolver(exercise, std::move(*folder)));
}

// Copies voicing number (counted from 1) of chord c (counted from 1) into that chord's Bass to
// Soprano entries of m_table; m_voicings is indexed from 0, the table by chord number.
void LiteralAnswerSolver::loadVoicing(int c, int number) {
    const Voicing& voicing =
        m_voicings[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(number - 1)];
    for (int voice = Bass; voice <= Soprano; ++voice) {
        m_table.chordVoices[static_cast<std::size_t>(c)][static_cast<std::size_t>(voice)] =
            voicing.byVoice[static_cast<std::size_t>(voice)];
    }
}

// Fills one code and one list of voicings per chord, then grows partial answers backwards as rows
// of voicing numbers: rows start as 1 to the count of the last chord's voicings, and step l puts
// each voicing i of chord p = n - l before every row, keeping it when checkChordAndConnection
// finds no fault at chord p + 1.
Result<SequenceSolver::Outcome> LiteralAnswerSolver::prepare(std::span<const int> codes,
                                                             GeneratorObserver& observer) {
    const int n = m_exercise.chordCount();
    if (static_cast<int>(codes.size()) != n) {
        return Error{"a chord sequence does not have " + std::to_string(n) + " chords", 0};
    }
    CorrectionContext& context = m_exercise.context;
    m_answerCount = 0;
    m_voicings.assign(static_cast<std::size_t>(n), {});
    observer.phaseProgress(kBuildingDataText, 0);
    for (int c = 1; c <= n; ++c) {
        const int code = codes[static_cast<std::size_t>(c - 1)];
        m_table.chordVoices[static_cast<std::size_t>(c)][0] = code;
        // A code missing from the catalogue still gets voicings, built from facts that carry only
        // the code.
        ChordFacts facts;
        facts.code = code;
        if (auto known = chordFacts(*context.catalogue, code)) {
            facts = *known;
        }
        m_voicings[static_cast<std::size_t>(c - 1)] = voicingsOfChord(m_exercise, c, facts);
        const double percent = 100.0 * c / n;
        observer.phaseProgress(wholePercentText(kBuildingDataText, percent), percent);
    }

    std::vector<std::vector<int>> partial;
    if (n > 0) {
        for (int j = 1; j <= static_cast<int>(m_voicings.back().size()); ++j) {
            partial.push_back({j});
        }
    }
    // With a single chord every voicing is an answer; the file holds them for the save step.
    if (n <= 1) {
        Result<TextFileWriter> out = TextFileWriter::create(m_temporaryPath);
        if (!out) {
            return out.error();
        }
        for (const std::vector<int>& row : partial) {
            writeRow(*out, std::nullopt, row);
        }
        if (Status status = out->commit(); !status) {
            return status.error();
        }
        // With no chords partial is empty, so this writes an empty file and counts zero answers.
        m_answerCount = partial.size();
        return Outcome::Done;
    }

    // lines is reset at each step, so after the loop it counts the rows of the last file, which
    // are the complete answers.
    std::uint64_t lines = 0;
    for (int l = 1; l <= n - 1; ++l) {
        const int p = n - l;
        Result<TextFileWriter> out = TextFileWriter::create(m_temporaryPath);
        if (!out) {
            return out.error();
        }
        const int voicingCount =
            static_cast<int>(m_voicings[static_cast<std::size_t>(p - 1)].size());
        const std::size_t partialCount = partial.size();
        int shownWhole = -1;
        lines = 0;
        for (int i = 1; i <= voicingCount; ++i) {
            std::optional<int> remembered;
            int faults = 0;
            for (std::size_t k = 0; k < partialCount; ++k) {
                const std::vector<int>& sequence = partial[k];
                const int j = sequence.front();
                // Both voicings are reloaded and the omission fields and fault lists cleared
                // before each new check, so no result carries over from another pair.
                if (!remembered || *remembered != j) {
                    loadVoicing(p, i);
                    loadVoicing(p + 1, j);
                    context.omissionFirst = 0;
                    context.omissionSecond = 0;
                    m_faults.clear();
                    faults = checkChordAndConnection(m_table, p + 1, context, m_faults);
                    remembered = j;
                }
                if (faults == 0) {
                    writeRow(*out, i, sequence);
                    ++lines;
                }
                // Voicings of chord p count as equal shares of the step: with 4 voicings, at i = 2
                // and half the rows done, (1 + 0.5) / 4 * 100 = 37.5.
                const double percent =
                    ((i - 1) + static_cast<double>(k + 1) / static_cast<double>(partialCount)) /
                    voicingCount * 100.0;
                observer.stepProgress(percent);
                const int whole = static_cast<int>(std::floor(percent));
                // The indicator and the cancel request are handled only when the whole percentage
                // rises, at most 101 times per step; a cancel returns without committing the file.
                if (whole > shownWhole) {
                    shownWhole = whole;
                    observer.indicator(whole);
                    if (observer.cancelRequested()) {
                        return Outcome::Cancelled;
                    }
                }
            }
        }
        if (Status status = out->commit(); !status) {
            return status.error();
        }
        observer.stepFinished();
        // The last file stays on disk for writeAnswers rather than being read back.
        if (l < n - 1) {
            Result<std::vector<std::vector<int>>> rows = readRows(m_temporaryPath);
            if (!rows) {
                return rows.error();
            }
            partial = std::move(*rows);
        }
        const double percent = 100.0 * l / (n - 1);
        observer.phaseProgress(wholePercentText(kCheckingDataText, percent), percent);
    }
    m_answerCount = lines;
    return Outcome::Done;
}

// Streams prepare's last file and replaces each voicing number by its chord's code followed by
// that voicing's pitches in file order. The output starts with the answer count and the chord
// count, one per line, then holds one answer per line.
Result<SequenceSolver::Outcome> LiteralAnswerSolver::writeAnswers(const std::string& path,
                                                                  GeneratorObserver& observer) {
    Result<TemporaryFileSequences> answers = TemporaryFileSequences::open(m_temporaryPath);
    if (!answers) {
        return answers.error();
    }
    Result<TextFileWriter> out = TextFileWriter::create(path);
    if (!out) {
        return out.error();
    }
    const int n = m_exercise.chordCount();
    out->unsignedNumber(answers->count());
    out->endLine();
    out->number(n);
    out->endLine();
    std::vector<int> numbers;
    std::uint64_t written = 0;
    int shownWhole = -1;
    while (true) {
        Result<bool> more = answers->next(numbers);
        if (!more) {
            return more.error();
        }
        if (!*more) {
            break;
        }
        // A row of the wrong length, or a voicing number outside 1 to that chord's count, fails
        // the whole file before m_voicings is indexed with it.
        if (static_cast<int>(numbers.size()) != n) {
            return Error{"the temporary file " + m_temporaryPath + " is damaged", 0};
        }
        for (int c = 1; c <= n; ++c) {
            const auto& voicings = m_voicings[static_cast<std::size_t>(c - 1)];
            const int number = numbers[static_cast<std::size_t>(c - 1)];
            if (number < 1 || number > static_cast<int>(voicings.size())) {
                return Error{"the temporary file " + m_temporaryPath + " is damaged", 0};
            }
            out->number(m_table.code(c));
            for (int pitch : voicings[static_cast<std::size_t>(number - 1)].inFileOrder) {
                out->number(pitch);
            }
        }
        out->endLine();
        ++written;
        // With count() at 0 no row is read, so this division is never reached.
        const double percent =
            100.0 * static_cast<double>(written) / static_cast<double>(answers->count());
        const int whole = static_cast<int>(std::floor(percent));
        if (whole > shownWhole) {
            shownWhole = whole;
            observer.phaseProgress(wholePercentText(kSavingFileText, percent), percent);
            // A cancel drops the partly written output through discard instead of committing it.
            if (observer.cancelRequested()) {
                out->discard();
                return Outcome::Cancelled;
            }
        }
    }
    if (Status status = out->commit(); !status) {
        return status.error();
    }
    return Outcome::Done;
}

} // namespace velsora::testing
