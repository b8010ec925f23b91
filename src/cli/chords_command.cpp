#include <algorithm>
#include <array>
#include <iostream>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "core/app_folder.h"
#include "core/chord_catalogue.h"

namespace velsora::cli {

namespace {

constexpr std::array<const char*, 14> kColumns = {
    "index", "caption", "group", "invert", "assign",         "root",           "bass",
    "note1", "note2",   "note3", "note4",  "chordNameChild", "chordNameExtra", "chordNameMother"};

std::array<std::string, 14> fieldsOf(const Chord& c) {
    return {c.index, c.caption,        c.group,          c.invert,         c.assign,
            c.root,  c.bass,           c.note1,          c.note2,          c.note3,
            c.note4, c.chordNameChild, c.chordNameExtra, c.chordNameMother};
}

void printJson(const ChordCatalogue& catalogue) {
    nlohmann::ordered_json chords = nlohmann::ordered_json::array();
    for (const auto& chord : catalogue.chords()) {
        nlohmann::ordered_json entry;
        auto fields = fieldsOf(chord);
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            entry[kColumns[i]] = fields[i];
        }
        chords.push_back(std::move(entry));
    }
    std::cout << chords.dump(2, ' ', false) << "\n";
}

// The catalogue is plain ASCII, so byte widths line the columns up.
void printTable(const ChordCatalogue& catalogue) {
    std::array<std::size_t, 14> widths{};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        widths[i] = std::string_view(kColumns[i]).size();
    }
    for (const auto& chord : catalogue.chords()) {
        auto fields = fieldsOf(chord);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            widths[i] = std::max(widths[i], fields[i].size());
        }
    }
    auto printRow = [&](const std::array<std::string, 14>& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            line += fields[i];
            if (i + 1 < fields.size()) {
                line += std::string(widths[i] - fields[i].size() + 2, ' ');
            }
        }
        line.erase(line.find_last_not_of(' ') + 1);
        std::cout << line << "\n";
    };
    std::array<std::string, 14> heading;
    std::copy(kColumns.begin(), kColumns.end(), heading.begin());
    printRow(heading);
    for (const auto& chord : catalogue.chords()) {
        printRow(fieldsOf(chord));
    }
    std::cout << catalogue.count() << " chords\n";
}

} // namespace

void addChordsCommand(CLI::App& app) {
    auto* command = app.add_subcommand("chords", "Print the chord catalogue");
    auto path = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    command->add_option("--file", *path, "chord catalogue (default: Chord2.crd of the program)");
    command->add_flag("--json", *json, "print a JSON array instead of a table");
    command->callback([path, json] {
        const std::string file = path->empty() ? appFolder() + "Chord2.crd" : *path;
        auto catalogue = ChordCatalogue::load(file);
        if (!catalogue) {
            std::cerr << "velsora-cli chords: " << catalogue.error().message << "\n";
            throw CLI::RuntimeError(kExitBadInput);
        }
        if (*json) {
            printJson(*catalogue);
        } else {
            printTable(*catalogue);
        }
    });
}

} // namespace velsora::cli
