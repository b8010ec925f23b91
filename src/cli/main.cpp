#include "commands.h"

int main(int argc, char** argv) {
    CLI::App app{"velsora-cli: the Velsora engine on the command line"};
    app.require_subcommand(1);
    velsora::cli::addInfoCommand(app);
    velsora::cli::addChordsCommand(app);
    velsora::cli::addMessagesCommand(app);
    velsora::cli::addComposeCommand(app);
    velsora::cli::addResaveCommand(app);
    velsora::cli::addCheckCommands(app);
    velsora::cli::addGenerateCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? velsora::cli::kExitOk : velsora::cli::kExitBadInput;
    }
    return velsora::cli::kExitOk;
}
