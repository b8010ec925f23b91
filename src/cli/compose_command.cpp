/*
 * Turns a compose source file into an exercise file. It reads the source within
 * kMaxComposeSourceBytes, parses it, loads the chord catalogue, composes the exercise and writes
 * it to the output path. Each step's failure throws through failBadInput, with the source path
 * prefixed to parse and compose errors, so nothing is written unless every earlier step succeeds.
 */
#include "commands.h"
#include "core/app_folder.h"
#include "core/chord_catalogue.h"
#include "core/file_io.h"
#include "document/exercise_file.h"
#include "editor/compose_source.h"
#include "editor/exercise_composer.h"

namespace velsora::cli {

void runCompose(const ComposeOptions& options) {
    auto bytes = readRegularFile(options.source, kMaxComposeSourceBytes);
    if (!bytes) {
        failBadInput(bytes.error().message);
    }
    auto parsed = parseComposeSource(std::string(bytes->begin(), bytes->end()));
    if (!parsed) {
        failBadInput(options.source + ": " + parsed.error().message);
    }
    auto catalogue =
        ChordCatalogue::load(options.chords.empty() ? appFolder() + "Chord2.crd" : options.chords);
    if (!catalogue) {
        failBadInput(catalogue.error().message);
    }
    auto content = composeExercise(*parsed, *catalogue);
    if (!content) {
        failBadInput(options.source + ": " + content.error().message);
    }
    if (auto written = writeExerciseFile(options.output, *content); !written) {
        failBadInput(written.error().message);
    }
}

} // namespace velsora::cli
