/*
 * Builds the command-line parser, registers nine subcommands and maps how a run ends to an exit
 * code. Each add function binds its options to heap storage held by shared pointers that its
 * callback captures, because the parser writes into that storage during parse, after the add
 * function has returned. The parser runs the chosen subcommand's callback inside app.parse, so
 * failures raised by a command surface from that call. Parse errors and help requests go through
 * app.exit, and BadInput from a command is printed to standard error with the subcommand name.
 */
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "commands.h"

namespace velsora::cli {
namespace {

// Each subcommand's callback runs its command with the options the parser filled in.

void addInfoCommand(CLI::App& app) {
    auto* command = app.add_subcommand(
        "info", "Print the headers and every note record of an exercise file as JSON");
    auto path = std::make_shared<std::string>();
    command->add_option("file", *path, "exercise file (.hm)")->required();
    // The lambda copies the pointer, keeping the path alive for as long as the callback exists.
    command->callback([path] { runInfo(*path); });
}

void addChordsCommand(CLI::App& app) {
    auto* command = app.add_subcommand("chords", "Print the chord catalogue");
    auto options = std::make_shared<CatalogueOptions>();
    command->add_option("--file", options->file,
                        "chord catalogue (default: Chord2.crd of the program)");
    command->add_flag("--json", options->json, "print a JSON array instead of a table");
    command->callback([options] { runChords(*options); });
}

void addMessagesCommand(CLI::App& app) {
    auto* command = app.add_subcommand("messages", "Print the message catalogue, numbered");
    auto options = std::make_shared<CatalogueOptions>();
    command->add_option("--file", options->file,
                        "catalogue file (default: Message1.mgt of the program)");
    // runMessages uses this flag only when --file is empty, so an explicit file wins over --hints.
    command->add_flag("--hints", options->hints, "print the hint catalogue Hint.mgt instead");
    command->add_flag("--json", options->json, "print a JSON array of {number, text}");
    command->callback([options] { runMessages(*options); });
}

void addComposeCommand(CLI::App& app) {
    auto* command =
        app.add_subcommand("compose", "Build an exercise or answer file from a text description");
    auto options = std::make_shared<ComposeOptions>();
    command->add_option("source", options->source, "the text description")->required();
    // Both the source and -o are required, so the parser rejects a call missing either before any
    // callback runs.
    command->add_option("-o,--output", options->output, "the exercise file to write (.hm)")
        ->required();
    command->add_option("--chords", options->chords,
                        "chord catalogue (default: Chord2.crd of the program)");
    command->callback([options] { runCompose(*options); });
}

void addResaveCommand(CLI::App& app) {
    auto* command = app.add_subcommand(
        "resave", "Open an exercise file into the score, rebuild its records and save it");
    auto input = std::make_shared<std::string>();
    auto output = std::make_shared<std::string>();
    command->add_option("input", *input, "the exercise file to open")->required();
    command->add_option("output", *output, "the exercise file to write")->required();
    command->callback([input, output] { runResave(*input, *output); });
}

void addCheckCommands(CLI::App& app) {
    auto* check = app.add_subcommand(
        "check", "Correct the answer of an exercise file as the correct command does and print "
                 "the preparation error or the verdict with its texts and marks.");
    auto checkPath = std::make_shared<std::string>();
    auto checkJson = std::make_shared<bool>(false);
    check->add_option("FILE.hm", *checkPath, "the exercise with its answer")->required();
    check->add_flag("--json", *checkJson, "print JSON (the check-table fields and more)");
    check->callback([checkPath, checkJson] { runCheck(*checkPath, *checkJson); });

    // The help states v as 1-based; tableFromJson reaches the same index from zero-based v plus
    // one, so chord 2's soprano is note 8.
    auto* table = app.add_subcommand(
        "check-table",
        "Correct per-chord rows given as JSON and print the verdict as JSON.\n"
        "Input: {\"key_signature\": int, \"minor\": bool, \"practice\": bool, \"bass_exercise\": "
        "bool, \"valid_chord_count\": int, \"half_cadence_list\": \"00040012\", \"chords\": "
        "[{\"code\": int, \"pitches\": [bass, tenor, alto, soprano]}, ...]}.\n"
        "Only \"chords\" is required; the others default to C major, not practice, bass "
        "exercise, 89 and no half cadence. The note of chord r, voice v has the index "
        "4*(r-1)+v; the chord box of chord r has the index r.");
    // Only the path is stored; reading and parsing the file happen in runCheckTable.
    auto tablePath = std::make_shared<std::string>();
    table->add_option("FILE.json", *tablePath, "the chord rows")->required();
    table->callback([tablePath] { runCheckTable(*tablePath); });
}

void addGenerateCommand(CLI::App& app) {
    auto options = std::make_shared<GenerateOptions>();
    auto* generate = app.add_subcommand(
        "generate",
        "Answer an exercise automatically: every chord sequence over the given voice (the \".asc\" "
        "file) and every four-voice answer of each sequence (one \".asn\" file per sequence with "
        "answers), written beside the exercise or into --out.");
    generate->add_option("FILE.hm", options->path, "the exercise")->required();
    generate->add_flag("--chords-only", options->chordsOnly,
                       "only the chord run: find and save the chord sequences");
    generate->add_flag("--count-only", options->countOnly,
                       "count the sequences S and all answers T exactly, without writing a file");
    generate->add_flag("--per-sequence", options->perSequence,
                       "also list every sequence and its number of answers, one at a time");
    generate->add_option("--answer", options->answer,
                         "print answer K of all answers (sequences in file order, then answers "
                         "in file order) without writing a file");
    generate->add_flag("--json", options->json,
                       "print JSON: {\"sequence_count\", \"total_answers\"} and, as asked, "
                       "\"sequences\", \"answers_per_sequence\", \"files\"; for --answer "
                       "{\"sequence_index\", \"answer_index\", \"chords\", \"pitches\"}");
    generate->add_option("--max-bytes", options->maxBytes,
                         "write nothing when the files would be larger (default 1 GiB)");
    generate->add_option("--out", options->out, "folder for the files (created when missing)");
    generate->callback([options] { runGenerate(*options); });
}

void addAuthorPasswordCommand(CLI::App& app) {
    auto options = std::make_shared<AuthorPasswordOptions>();
    auto* command = app.add_subcommand(
        "author-password",
        "Set the password that authors enter before making a new exercise. The password is read "
        "from standard input, never from the command line, and stored as a salted hash.");
    command->add_option("--file", options->file,
                        "password file (default: author-password in the configuration folder)");
    command->callback([options] { runAuthorPassword(*options); });
}

void addExportCommand(CLI::App& app) {
    auto options = std::make_shared<ExportOptions>();
    auto* command = app.add_subcommand(
        "export", "Write the printed page (pdf), the two-colour bitmap of the page (bmp, or "
                  "bmp-trim without the margins and the title), the score for notation programs "
                  "(musicxml) or the playback (midi) of an exercise file");
    command->add_option("FILE.hm", options->path, "the exercise with its answer")->required();
    command->add_option("--format", options->format, "pdf, bmp, bmp-trim, musicxml or midi")
        ->required();
    command->add_option("-o,--output", options->output, "the file to write")->required();
    command->callback([options] { runExport(*options); });
}

} // namespace
} // namespace velsora::cli

int main(int argc, char** argv) {
    using namespace velsora::cli;
    CLI::App app{"velsora-cli: the Velsora engine on the command line"};
    // Exactly one subcommand must be given; a call without one is a parse error and ends with
    // kExitBadInput.
    app.require_subcommand(1);
    addInfoCommand(app);
    addChordsCommand(app);
    addMessagesCommand(app);
    addComposeCommand(app);
    addResaveCommand(app);
    addCheckCommands(app);
    addGenerateCommand(app);
    addAuthorPasswordCommand(app);
    addExportCommand(app);
    // Parsing also runs the chosen callback, so the command's BadInput is caught here.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the parse message and returns its code; help requests return
        // 0 and map to kExitOk, every other parse error to kExitBadInput.
        return app.exit(e) == 0 ? kExitOk : kExitBadInput;
    } catch (const BadInput& e) {
        // The name of the parsed subcommand prefixes the message, e.g. "velsora-cli check: ...";
        // without one the prefix is just the program name.
        const auto chosen = app.get_subcommands();
        const std::string name = chosen.empty() ? "" : " " + chosen.front()->get_name();
        std::cerr << "velsora-cli" << name << ": " << e.what() << '\n';
        return kExitBadInput;
    }
    // Reached only when parsing and the callback finished without either exception.
    return kExitOk;
}
