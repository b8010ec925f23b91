/*
 * Prints every chord of a chord catalogue, either as a JSON table of strings or as a text table
 * with aligned columns followed by the chord count. fieldsOf and kColumns list the fourteen fields
 * in the same order, and both printers rely on that order to pair each value with its heading.
 */
#include <algorithm>
#include <array>
#include <iostream>

#include "commands.h"
#include "core/app_folder.h"
#include "core/chord_catalogue.h"
#include "json_documents.h"

namespace velsora::cli {

namespace {

constexpr std::size_t kColumnCount = 14;
constexpr std::array<const char*, kColumnCount> kColumns = {
    "index", "caption", "group", "invert", "assign",         "root",           "bass",
    "note1", "note2",   "note3", "note4",  "chordNameChild", "chordNameExtra", "chordNameMother"};

std::vector<std::string> fieldsOf(const Chord& c) {
    return {c.index, c.caption,        c.group,          c.invert,         c.assign,
            c.root,  c.bass,           c.note1,          c.note2,          c.note3,
            c.note4, c.chordNameChild, c.chordNameExtra, c.chordNameMother};
}

void printJson(const ChordCatalogue& catalogue) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& chord : catalogue.chords()) {
        rows.push_back(fieldsOf(chord));
    }
    std::cout << stringTableJson({kColumns.begin(), kColumns.end()}, rows) << "\n";
}

// The catalogue is plain ASCII, so byte widths line the columns up.
void printTable(const ChordCatalogue& catalogue) {
    std::array<std::size_t, kColumnCount> widths{};
    // Each column starts as wide as its heading and grows to its longest value.
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        widths[i] = std::string_view(kColumns[i]).size();
    }
    for (const auto& chord : catalogue.chords()) {
        auto fields = fieldsOf(chord);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            widths[i] = std::max(widths[i], fields[i].size());
        }
    }
    auto printRow = [&](const std::vector<std::string>& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            line += fields[i];
            if (i + 1 < fields.size()) {
                // Pads to the column width plus two spaces: with width 7, the value "C" gets 8
                // spaces. The last column is not padded.
                line += std::string(widths[i] - fields[i].size() + 2, ' ');
            }
        }
        // Drops the spaces left by empty trailing fields. On an all-space line find_last_not_of
        // gives npos, npos + 1 wraps to 0, and the line becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        std::cout << line << "\n";
    };
    printRow({kColumns.begin(), kColumns.end()});
    for (const auto& chord : catalogue.chords()) {
        printRow(fieldsOf(chord));
    }
    std::cout << catalogue.count() << " chords\n";
}

} // namespace

void runChords(const CatalogueOptions& options) {
    // An empty file option means Chord2.crd in the application folder.
    const std::string file = options.file.empty() ? appFolder() + "Chord2.crd" : options.file;
    auto catalogue = ChordCatalogue::load(file);
    if (!catalogue) {
        failBadInput(catalogue.error().message);
    }
    if (options.json) {
        printJson(*catalogue);
    } else {
        printTable(*catalogue);
    }
}

} // namespace velsora::cli
