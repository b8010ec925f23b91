#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "commands.h"
#include "core/app_folder.h"
#include "core/chord_catalogue.h"
#include "correction/generator.h"
#include "correction/generator_input.h"
#include "document/exercise_loader.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"
#include "json_documents.h"

namespace velsora::cli {
namespace {

namespace fs = std::filesystem;

template <typename T> T valueOrFail(Result<T> result, const std::string& what) {
    if (!result) {
        failBadInput(what + ": " + result.error().message);
    }
    return std::move(result).value();
}

// The command line answers the generator's question with yes and never cancels.
class QuietObserver : public GeneratorObserver {};

GeneratorExercise exerciseFromFile(const std::string& path, const ChordCatalogue& catalogue) {
    LoadContext context;
    context.chordDefinitionCount = catalogue.definitionCount();
    LoadedExercise loaded = valueOrFail(loadExercise(path, context), "cannot open " + path);
    ScoreModel model;
    model.setCatalogue(&catalogue);
    model.document() = std::move(loaded.document);
    openDocumentIntoScore(model);
    GeneratorExercise exercise =
        valueOrFail(generatorExerciseFromScore(model, catalogue), "cannot generate for " + path);
    if (exercise.exerciseId.empty()) {
        // Without an ExerciseId the files are named after the exercise file.
        exercise.exerciseId = fs::path(path).stem().string();
    }
    return exercise;
}

std::vector<std::vector<int>> listSequences(ChordSequenceSource& sequences) {
    std::vector<std::vector<int>> all;
    if (!sequences.rewind()) {
        failBadInput("cannot read the chord sequences again");
    }
    std::vector<int> codes;
    while (valueOrFail(sequences.next(codes), "cannot read the chord sequences")) {
        all.push_back(codes);
    }
    return all;
}

std::string captionsOf(const std::vector<int>& codes, const ChordCatalogue& catalogue) {
    std::string text;
    for (int code : codes) {
        const Chord* chord = catalogue.find(code);
        text += (text.empty() ? "" : " ") + (chord != nullptr ? chord->caption : chordKey(code));
    }
    return text;
}

} // namespace

void runGenerate(const GenerateOptions& options) {
    const std::string cataloguePath = appFolder() + "Chord2.crd";
    const ChordCatalogue catalogue =
        valueOrFail(ChordCatalogue::load(cataloguePath), "cannot read " + cataloguePath);
    const GeneratorExercise exercise = exerciseFromFile(options.path, catalogue);

    fs::path folder =
        options.out.empty() ? fs::path(options.path).parent_path() : fs::path(options.out);
    if (folder.empty()) {
        folder = ".";
    }
    const bool writing = !options.countOnly;
    if (writing) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            failBadInput("cannot create " + folder.string() + ": " + ec.message());
        }
    }

    QuietObserver observer;
    ChordRun chords = valueOrFail(ChordRun::run(exercise, observer), "chord run failed");
    std::vector<std::string> files;
    if (writing) {
        const std::string chordPath =
            (folder / chordSequenceFileName(exercise.exerciseId)).string();
        if (Status saved = chords.save(chordPath); !saved) {
            failBadInput("cannot write " + chordPath + ": " + saved.error().message);
        }
        files.push_back(chordPath);
    }

    VoicingRunResult answers;
    if (!options.chordsOnly) {
        VoicingRunOptions voicing;
        voicing.answerFolder = folder.string();
        voicing.countOnly = options.countOnly;
        answers = valueOrFail(runVoicingSearch(exercise, chords.sequences(), voicing, observer),
                              "voicing run failed");
        files.insert(files.end(), answers.files.begin(), answers.files.end());
    }

    const std::vector<std::vector<int>> sequences = listSequences(chords.sequences());
    if (options.json) {
        std::cout << generatedJson(sequences, answers.answersPerSequence, files) << '\n';
        return;
    }
    std::cout << "S = " << chords.sequenceCount() << '\n';
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        std::cout << s + 1 << ": " << captionsOf(sequences[s], catalogue);
        if (s < answers.answersPerSequence.size()) {
            std::cout << "  A = " << answers.answersPerSequence[s];
        }
        std::cout << '\n';
    }
    for (const std::string& file : files) {
        std::cout << "wrote " << file << '\n';
    }
}

} // namespace velsora::cli
