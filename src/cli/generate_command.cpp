/*
 * Runs the answer generator for one exercise file from the command line. The exercise is rebuilt
 * through a ScoreModel and its answer space is counted. Then either a single answer K is printed,
 * or the files are written (unless counting only) and the sequence count S and answer count T
 * follow, with one entry per chord sequence on request, as text or JSON. Sequences are visited one
 * at a time through a cursor, and per-sequence answer counts come from an AnswerSearch whose cache
 * is bounded by kListingCacheBytes.
 */
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "commands.h"
#include "core/app_folder.h"
#include "core/chord_catalogue.h"
#include "correction/answer_export.h"
#include "correction/answer_search.h"
#include "correction/answer_space.h"
#include "correction/chord_sequence_file.h"
#include "correction/generator.h"
#include "correction/generator_input.h"
#include "document/exercise_loader.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"
#include "json_documents.h"

namespace velsora::cli {
namespace {

namespace fs = std::filesystem;

// The voicings and decisions kept while listing the sequences one by one are dropped past this.
constexpr std::size_t kListingCacheBytes = std::size_t{128} << 20;

template <typename T> T valueOrFail(Result<T> result, const std::string& what) {
    // Unwraps a Result or throws with "what: message"; the value is moved out of the by-value
    // argument.
    if (!result) {
        failBadInput(what + ": " + result.error().message);
    }
    return std::move(result).value();
}

GeneratorExercise exerciseFromFile(const std::string& path, const ChordCatalogue& catalogue) {
    LoadContext context;
    context.chordDefinitionCount = catalogue.definitionCount();
    LoadedExercise loaded = valueOrFail(loadExercise(path, context), "cannot open " + path);
    ScoreModel model;
    // The catalogue is attached and the loaded document moved in before openDocumentIntoScore
    // rebuilds the score from it.
    model.score().setCatalogue(&catalogue);
    model.score().document() = std::move(loaded.document);
    openDocumentIntoScore(model);
    GeneratorExercise exercise =
        valueOrFail(generatorExerciseFromScore(model, catalogue), "cannot generate for " + path);
    // For example, the path "lessons/ex1.hm" gives the id "ex1", the stem without folder or
    // extension.
    if (exercise.exerciseId.empty()) {
        // An exercise without an id names its files after the exercise file.
        exercise.exerciseId = fs::path(path).stem().string();
    }
    return exercise;
}

std::string captionsOf(const std::vector<int>& codes, const ChordCatalogue& catalogue) {
    std::string text;
    for (int code : codes) {
        const Chord* chord = catalogue.find(code);
        // Codes missing from the catalogue fall back to chordKey(code), so every code yields some
        // text.
        text += (text.empty() ? "" : " ") + (chord != nullptr ? chord->caption : chordKey(code));
    }
    return text;
}

std::string numberList(const std::vector<int>& numbers) {
    std::string text = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // {3, 1} gives "[3, 1]", and an empty list gives "[]".
        text += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    }
    return text + "]";
}

// Every sequence, or the answers of every sequence, in file order, one at a time.
template <typename Visit> void forEachSequence(AnswerSpace& space, Visit visit) {
    ChordSequenceCursor cursor = space.chords().cursor();
    std::vector<int> codes;
    // The cursor overwrites the same vector on each step, so visit sees a sequence only until it
    // returns.
    while (cursor.next(codes)) {
        visit(codes);
    }
}

void printAnswer(AnswerSpace& space, const std::string& decimal, bool json,
                 const ChordCatalogue& catalogue) {
    const std::optional<BigCount> K = BigCount::parse(decimal);
    // A text that BigCount::parse rejects stops here, before any answer is looked up.
    if (!K) {
        failBadInput("--answer needs a whole number, not \"" + decimal + "\"");
    }
    const GeneratedAnswer answer = valueOrFail(space.answer(*K), "no answer " + decimal);
    if (json) {
        // The JSON is written by hand: "pitches" holds one array per chord, in the order of
        // "chords".
        std::cout << "{\n  \"sequence_index\": " << answer.sequenceIndex
                  << ",\n  \"answer_index\": " << answer.answerIndex
                  << ",\n  \"chords\": " << numberList(answer.codes) << ",\n  \"pitches\": [";
        for (std::size_t c = 0; c < answer.pitches.size(); ++c) {
            std::cout << (c == 0 ? "" : ", ")
                      << numberList({answer.pitches[c].begin(), answer.pitches[c].end()});
        }
        std::cout << "]\n}\n";
        return;
    }
    std::cout << "answer " << decimal << ": sequence " << answer.sequenceIndex << ", answer "
              << answer.answerIndex << '\n';
    // One line per chord: its caption, then its pitches.
    for (std::size_t c = 0; c < answer.codes.size(); ++c) {
        std::cout << captionsOf({answer.codes[c]}, catalogue);
        for (int pitch : answer.pitches[c]) {
            std::cout << ' ' << pitch;
        }
        std::cout << '\n';
    }
}

// The files of all sequences, or of the chord-sequence file alone; nothing when they would be
// larger than the cap.
std::vector<std::string> writeFiles(AnswerSpace& space, const GenerateOptions& options,
                                    const fs::path& folder) {
    const ExportSize size = exportSize(space, allSequences(space));
    // Size of the chord-sequence file: the decimal digits of S plus 4, plus the bytes of all
    // sequence lines. With S = 1234 that is 8 plus the line bytes.
    const BigCount chordFileBytes =
        BigCount(space.sequenceCount().toString().size() + 4) + space.sequenceLineBytes();
    const BigCount bytes = options.chordsOnly ? chordFileBytes : size.bytes;
    // The cap is checked before the folder or any file is made, so an oversized run leaves the
    // disk untouched.
    if (bytes > BigCount(options.maxBytes)) {
        failBadInput("the files would take " + bytes.toString() + " bytes (" +
                     space.sequenceCount().toString() + " chord sequences, " +
                     space.answerCount().toString() + " answers), more than --max-bytes " +
                     std::to_string(options.maxBytes) + "; nothing was written");
    }
    std::error_code ec;
    // The error_code form keeps a failure from throwing a filesystem exception and turns it into a
    // BadInput instead.
    fs::create_directories(folder, ec);
    if (ec) {
        failBadInput("cannot create " + folder.string() + ": " + ec.message());
    }
    const GeneratorExercise& exercise = space.exercise();
    const std::string chordPath = (folder / chordSequenceFileName(exercise.exerciseId)).string();
    if (options.chordsOnly) {
        // Sequences are numbered from 1, so the range 1..S covers all of them.
        SequenceRange all(space.chords(), BigCount(1), space.sequenceCount());
        if (Status saved = writeChordSequenceFile(chordPath, all, *exercise.context.catalogue);
            !saved) {
            failBadInput("cannot write " + chordPath + ": " + saved.error().message);
        }
        return {chordPath};
    }
    GeneratorObserver quiet;
    VoicingRunResult written = valueOrFail(
        exportAnswers(space, allSequences(space), folder.string(), quiet), "cannot write");
    // The chord-sequence path comes first, ahead of the files exportAnswers reports.
    std::vector<std::string> files{chordPath};
    files.insert(files.end(), written.files.begin(), written.files.end());
    return files;
}

} // namespace

void runGenerate(const GenerateOptions& options) {
    const std::string cataloguePath = appFolder() + "Chord2.crd";
    const ChordCatalogue catalogue =
        valueOrFail(ChordCatalogue::load(cataloguePath), "cannot read " + cataloguePath);
    const GeneratorExercise exercise = exerciseFromFile(options.path, catalogue);
    GeneratorObserver quiet;
    std::unique_ptr<AnswerSpace> space =
        valueOrFail(AnswerSpace::count(exercise, quiet), "cannot count the answers");

    if (!options.answer.empty()) {
        // A requested answer short-circuits: nothing is written and S and T are not printed.
        printAnswer(*space, options.answer, options.json, catalogue);
        return;
    }
    fs::path folder =
        options.out.empty() ? fs::path(options.path).parent_path() : fs::path(options.out);
    // A bare file name has an empty parent path; "." then means the working folder.
    if (folder.empty()) {
        folder = ".";
    }
    std::vector<std::string> files;
    if (!options.countOnly) {
        // Files are written before anything is printed, so a cap failure throws before S and T
        // appear.
        files = writeFiles(*space, options, folder);
    }

    // S and T first; the sequences and their answers follow one at a time.
    AnswerSearch search(space->cache(), kListingCacheBytes);
    auto answersOf = [&](const std::vector<int>& codes) {
        valueOrFail(search.prepare(codes, quiet), "cannot solve a chord sequence");
        return search.exactAnswerCount();
    };
    // Per-sequence answer counts are skipped with chords only; the sequences themselves can still
    // be listed.
    const bool listing = options.perSequence && !options.chordsOnly;
    if (!options.json) {
        // std::endl flushes S and T before the listing below, which may solve every sequence and
        // take long.
        std::cout << "S = " << space->sequenceCount() << "\nT = " << space->answerCount()
                  << std::endl;
        if (options.perSequence) {
            std::uint64_t s = 0;
            forEachSequence(*space, [&](const std::vector<int>& codes) {
                std::cout << ++s << ": " << captionsOf(codes, catalogue);
                if (listing) {
                    std::cout << "  A = " << answersOf(codes);
                }
                std::cout << '\n';
            });
        }
        for (const std::string& file : files) {
            std::cout << "wrote " << file << '\n';
        }
        return;
    }
    std::cout << "{\n  \"sequence_count\": " << space->sequenceCount()
              << ",\n  \"total_answers\": " << space->answerCount();
    // A JSON array of one item per sequence, printed as the sequences are walked.
    auto streamArray = [&](const char* name, const char* separator, auto item) {
        std::cout << ",\n  \"" << name << "\": [";
        // The separator is empty before the first item and set after it: three items give "[a, b,
        // c]".
        const char* before = "";
        forEachSequence(*space, [&](const std::vector<int>& codes) {
            std::cout << before << item(codes);
            before = separator;
        });
        std::cout << "]";
    };
    // Each array walks the sequences again, so when both arrays are requested every sequence is
    // visited twice.
    if (options.perSequence) {
        streamArray("sequences", ", ", numberList);
    }
    if (listing) {
        streamArray("answers_per_sequence", ", ", answersOf);
    }
    if (!options.countOnly) {
        // Like every field after the first, "files" opens with a comma, so the object stays valid
        // whichever optional arrays are present.
        std::cout << ",\n  \"files\": [";
        for (std::size_t f = 0; f < files.size(); ++f) {
            std::cout << (f == 0 ? "" : ", ") << jsonString(files[f]);
        }
        std::cout << "]";
    }
    std::cout << "\n}\n";
}

} // namespace velsora::cli
