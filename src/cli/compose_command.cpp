#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "commands.h"
#include "core/app_folder.h"
#include "core/chord_catalogue.h"
#include "document/exercise_file.h"
#include "editor/compose_source.h"
#include "editor/exercise_composer.h"

namespace velsora::cli {

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "velsora-cli compose: " << message << "\n";
    throw CLI::RuntimeError(kExitBadInput);
}

} // namespace

void addComposeCommand(CLI::App& app) {
    auto* command =
        app.add_subcommand("compose", "Build an exercise or answer file from a text description");
    auto source = std::make_shared<std::string>();
    auto output = std::make_shared<std::string>();
    auto chords = std::make_shared<std::string>();
    command->add_option("source", *source, "the text description")->required();
    command->add_option("-o,--output", *output, "the exercise file to write (.hm)")->required();
    command->add_option("--chords", *chords,
                        "chord catalogue (default: Chord2.crd of the program)");
    command->callback([source, output, chords] {
        std::ifstream in(*source, std::ios::binary);
        if (!in) {
            fail("cannot read " + *source);
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = parseComposeSource(text.str());
        if (!parsed) {
            fail(*source + ": " + parsed.error().message);
        }
        auto catalogue =
            ChordCatalogue::load(chords->empty() ? appFolder() + "Chord2.crd" : *chords);
        if (!catalogue) {
            fail(catalogue.error().message);
        }
        auto content = composeExercise(*parsed, *catalogue);
        if (!content) {
            fail(*source + ": " + content.error().message);
        }
        if (auto written = writeExerciseFile(*output, *content); !written) {
            fail(written.error().message);
        }
    });
}

} // namespace velsora::cli
