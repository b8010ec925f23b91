#include <iostream>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "core/app_folder.h"
#include "core/catalogue_reader.h"

namespace velsora::cli {

namespace {

// Line breaks inside a message are CR; in the listing they continue on indented lines.
std::string indentedText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "\n      ";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void addMessagesCommand(CLI::App& app) {
    auto* command = app.add_subcommand("messages", "Print the message catalogue, numbered");
    auto path = std::make_shared<std::string>();
    auto hints = std::make_shared<bool>(false);
    auto json = std::make_shared<bool>(false);
    command->add_option("--file", *path, "catalogue file (default: Message1.mgt of the program)");
    command->add_flag("--hints", *hints, "print the hint catalogue Hint.mgt instead");
    command->add_flag("--json", *json, "print a JSON array of {number, text}");
    command->callback([path, hints, json] {
        std::string file = *path;
        if (file.empty()) {
            file = appFolder() + (*hints ? "Hint.mgt" : "Message1.mgt");
        }
        auto catalogue = TextCatalogue::load(file);
        if (!catalogue) {
            std::cerr << "velsora-cli messages: " << catalogue.error().message << "\n";
            throw CLI::RuntimeError(kExitBadInput);
        }
        if (*json) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (int n = 1; n <= catalogue->count(); ++n) {
                list.push_back({{"number", n}, {"text", catalogue->text(n)}});
            }
            std::cout << list.dump(2, ' ', false) << "\n";
            return;
        }
        for (int n = 1; n <= catalogue->count(); ++n) {
            std::string number = std::to_string(n);
            std::cout << std::string(4 - std::min<std::size_t>(4, number.size()), ' ') << number
                      << "  " << indentedText(catalogue->text(n)) << "\n";
        }
    });
}

} // namespace velsora::cli
