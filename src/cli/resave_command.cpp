#include <iostream>
#include <memory>

#include "commands.h"
#include "document/exercise_file.h"
#include "editor/record_builder.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"

namespace velsora::cli {

void addResaveCommand(CLI::App& app) {
    auto* command = app.add_subcommand(
        "resave", "Open an exercise file into the score, rebuild its records and save it");
    auto input = std::make_shared<std::string>();
    auto output = std::make_shared<std::string>();
    command->add_option("input", *input, "the exercise file to open")->required();
    command->add_option("output", *output, "the exercise file to write")->required();
    command->callback([input, output] {
        auto content = readExerciseFile(*input);
        if (!content) {
            std::cerr << "velsora-cli resave: " << *input << ": " << content.error().message
                      << "\n";
            throw CLI::RuntimeError(kExitBadInput);
        }
        ScoreModel model;
        ExerciseDocument& document = model.document();
        document.fileHeader = content->fileHeader;
        document.header = content->header;
        document.noteRecords = content->noteRecords;
        openDocumentIntoScore(model);
        model.clearSelection(true);
        addcolnClass(model);
        ExerciseFileContent saved{document.fileHeader, document.header, document.noteRecords};
        if (auto written = writeExerciseFile(*output, saved); !written) {
            std::cerr << "velsora-cli resave: " << *output << ": " << written.error().message
                      << "\n";
            throw CLI::RuntimeError(kExitBadInput);
        }
    });
}

} // namespace velsora::cli
