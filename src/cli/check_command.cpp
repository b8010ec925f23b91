#include <algorithm>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "core/app_folder.h"
#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "correction/answer_preparation.h"
#include "correction/chord_table.h"
#include "correction/correct_command.h"
#include "correction/correction_context.h"
#include "correction/correction_driver.h"
#include "correction/correction_report.h"
#include "correction/fault_lists.h"
#include "correction/progression_rules.h"
#include "document/exercise_loader.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"

namespace velsora::cli {
namespace {

using Json = nlohmann::ordered_json;

// Reports unusable input on stderr and leaves the command with the bad-input exit code.
[[noreturn]] void failBadInput(const std::string& message) {
    std::cerr << "velsora-cli: " << message << '\n';
    throw CLI::RuntimeError(kExitBadInput);
}

ChordCatalogue loadChordCatalogue() {
    const std::string path = appFolder() + "Chord2.crd";
    Result<ChordCatalogue> catalogue = ChordCatalogue::load(path);
    if (!catalogue) {
        failBadInput("cannot read the chord catalogue " + path + ": " + catalogue.error().message);
    }
    return std::move(catalogue).value();
}

TextCatalogue loadMessages() {
    const std::string path = appFolder() + "Message1.mgt";
    Result<TextCatalogue> messages = TextCatalogue::load(path);
    if (!messages) {
        failBadInput("cannot read the message catalogue " + path + ": " + messages.error().message);
    }
    return std::move(messages).value();
}

std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failBadInput("cannot open " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        failBadInput("cannot read " + path);
    }
    return text.str();
}

// A 16-bit integer field, the width every stored number of an exercise has.
int readInt16(const Json& value, const std::string& what) {
    if (!value.is_number_integer()) {
        failBadInput(what + " must be an integer");
    }
    const auto number = value.get<long long>();
    if (number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max()) {
        failBadInput(what + " is out of range: " + std::to_string(number));
    }
    return static_cast<int>(number);
}

// Booleans are accepted as JSON true/false or as stored numbers (true = -1, any non-zero).
bool readBoolean(const Json& value, const std::string& what) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    return readInt16(value, what) != 0;
}

struct TableInput {
    CorrectionContext context;
    ChordTable table;
};

// Chord r (1-based) gets chord box r and, for voice v, the note index 4 * (r - 1) + v.
ChordTable tableFromJson(const Json& chords) {
    if (!chords.is_array()) {
        failBadInput("\"chords\" must be an array");
    }
    ChordTable table;
    int r = 0;
    for (const Json& chord : chords) {
        ++r;
        const std::string where = "chord " + std::to_string(r);
        if (!chord.is_object() || !chord.contains("code") || !chord.contains("pitches")) {
            failBadInput(where + " must be an object with \"code\" and \"pitches\"");
        }
        const int code = readInt16(chord["code"], where + " code");
        const Json& pitches = chord["pitches"];
        if (!pitches.is_array() || pitches.size() != 4) {
            failBadInput(where + " pitches must be four integers [bass, tenor, alto, soprano]");
        }
        std::array<int, 4> voices{};
        std::array<int, 4> notes{};
        for (std::size_t v = 0; v < 4; ++v) {
            voices[v] = readInt16(pitches[v], where + " pitch " + std::to_string(v + 1));
            notes[v] = 4 * (r - 1) + static_cast<int>(v) + 1;
        }
        table.addChord(code, voices, r, notes);
    }
    return table;
}

TableInput tableInputFromJson(const Json& input) {
    if (!input.is_object()) {
        failBadInput("the input must be a JSON object");
    }
    if (!input.contains("chords")) {
        failBadInput("the input has no \"chords\"");
    }
    TableInput parsed;
    CorrectionContext& context = parsed.context;
    if (input.contains("key_signature")) {
        context.keySignature = readInt16(input["key_signature"], "key_signature");
        if (context.keySignature < -7 || context.keySignature > 7) {
            failBadInput("key_signature must lie between -7 and 7");
        }
    }
    if (input.contains("minor")) {
        context.isMinor = readBoolean(input["minor"], "minor");
    }
    if (input.contains("practice")) {
        context.isPractice = readBoolean(input["practice"], "practice");
    }
    if (input.contains("bass_exercise")) {
        context.isBassExercise = readBoolean(input["bass_exercise"], "bass_exercise");
    }
    if (input.contains("valid_chord_count")) {
        context.validChordCount = readInt16(input["valid_chord_count"], "valid_chord_count");
    }
    if (input.contains("half_cadence_list")) {
        if (!input["half_cadence_list"].is_string()) {
            failBadInput("half_cadence_list must be a string such as \"00040012\"");
        }
        context.halfCadencePositions =
            halfCadencePositions(input["half_cadence_list"].get<std::string>());
    }
    parsed.table = tableFromJson(input["chords"]);
    return parsed;
}

// The progression code of every chord the driver checked; a chord without an entry passed.
std::vector<int> progressionCodes(const ChordTable& table, const FaultLists& faults) {
    if (table.chordCount() < 1 || table.code(1) == 0) {
        return {};
    }
    std::vector<int> codes(static_cast<std::size_t>(table.chordCount()), 0);
    for (const FaultEntry& entry : faults[FaultKind::ProgressionFaults]) {
        if (entry.size() > kProgressionCodeField && entry[0] >= 1 &&
            entry[0] <= table.chordCount()) {
            codes[static_cast<std::size_t>(entry[0] - 1)] = entry[kProgressionCodeField];
        }
    }
    return codes;
}

Json faultsJson(const FaultLists& faults) {
    Json lists = Json::object();
    for (int kind = 0; kind < kFaultKindCount; ++kind) {
        Json entries = Json::array();
        for (const FaultEntry& entry : faults.lists[static_cast<std::size_t>(kind)]) {
            entries.push_back(entry);
        }
        lists[std::string(kFaultKindNames[static_cast<std::size_t>(kind)])] = std::move(entries);
    }
    return lists;
}

// The verdict in the field names other programs read.
Json verdictJson(const CorrectionReport& report, const ChordTable& table,
                 const FaultLists& faults) {
    Json out = Json::object();
    out["verdict_row"] = report.rowNumber();
    out["headline"] = report.headlineMessages;
    out["detail"] = report.detailMessages;
    out["list_lines"] = report.listLineMessages;
    out["marked_notes"] = markedNotes(report, faults);
    out["marked_chord_boxes"] = markedChordBoxes(report);
    out["progression_codes"] = progressionCodes(table, faults);
    out["faults"] = faultsJson(faults);
    return out;
}

FaultLists correctTable(const ChordTable& table, CorrectionContext& context) {
    FaultLists faults;
    if (Status run = runCorrection(table, context, faults); !run) {
        failBadInput(run.error().message);
    }
    return faults;
}

void runCheckTable(const std::string& path) {
    Json input;
    try {
        input = Json::parse(readTextFile(path));
    } catch (const Json::parse_error& e) {
        failBadInput(path + " is not valid JSON: " + e.what());
    }
    TableInput parsed = tableInputFromJson(input);
    const ChordCatalogue catalogue = loadChordCatalogue();
    parsed.context.catalogue = &catalogue;
    const FaultLists faults = correctTable(parsed.table, parsed.context);
    const CorrectionReport report = chooseVerdict(faults, parsed.context.isBassExercise);
    std::cout << verdictJson(report, parsed.table, faults)
                     .dump(2, ' ', false, Json::error_handler_t::replace)
              << '\n';
}

// The per-chord rows of a prepared answer, so that they can be fed to check-table.
Json chordsJson(const ChordTable& table) {
    Json chords = Json::array();
    for (int r = 1; r <= table.chordCount(); ++r) {
        Json pitches = Json::array();
        Json notes = Json::array();
        for (int v = Bass; v <= Soprano; ++v) {
            pitches.push_back(table.pitch(r, v));
            notes.push_back(table.noteIndex(r, v));
        }
        chords.push_back(Json{{"code", table.code(r)},
                              {"pitches", std::move(pitches)},
                              {"notes", std::move(notes)},
                              {"chord_box", table.chordBoxIndex(r)}});
    }
    return chords;
}

std::vector<int> sortedUnique(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

std::string joinNumbers(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        text += (text.empty() ? "" : " ") + std::to_string(value);
    }
    return text;
}

// Opens the exercise the way the score window does and rebuilds the score from its records.
void openIntoScore(const std::string& path, const ChordCatalogue& catalogue, ScoreModel& model) {
    LoadContext context;
    context.chordDefinitionCount = catalogue.definitionCount();
    Result<LoadedExercise> loaded = loadExercise(path, context);
    if (!loaded) {
        failBadInput("cannot open " + path + ": " + loaded.error().message);
    }
    model.setCatalogue(&catalogue);
    model.document() = std::move(loaded->document);
    openDocumentIntoScore(model);
}

void printPreparationFailure(const CorrectPreparation& prepared, bool json) {
    const std::vector<int> marked = sortedUnique(prepared.markedNotes);
    if (json) {
        Json out = Json::object();
        out["preparation_error"] = prepared.error;
        out["preparation_message"] = preparationMessageNumber(prepared.error);
        out["preparation_text"] = prepared.errorText;
        out["marked_notes"] = marked;
        std::cout << out.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        return;
    }
    std::cout << "preparation error " << prepared.error << ": " << prepared.errorText << '\n'
              << "marked notes: " << joinNumbers(marked) << '\n';
}

void printVerdict(const CorrectionRun& run, const ChordTable& table, bool json) {
    const CorrectionReport& report = run.report;
    if (json) {
        Json out = Json::object();
        out["preparation_error"] = 0;
        out.update(verdictJson(report, table, run.faults));
        out["headline_text"] = report.headlineText;
        out["detail_text"] = report.detailText;
        out["list_line_texts"] = report.listLineTexts;
        out["chords"] = chordsJson(table);
        std::cout << out.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        return;
    }
    std::cout << "verdict row " << report.rowNumber() << '\n' << report.headlineText << '\n';
    if (!report.detailText.empty()) {
        std::cout << report.detailText << '\n';
    }
    for (const std::string& line : report.listLineTexts) {
        std::cout << "  " << line << '\n';
    }
    std::cout << "marked notes: " << joinNumbers(markedNotes(report, run.faults)) << '\n'
              << "marked chord boxes: " << joinNumbers(markedChordBoxes(report)) << '\n';
}

void runCheck(const std::string& path, bool json) {
    const ChordCatalogue catalogue = loadChordCatalogue();
    const TextCatalogue messages = loadMessages();
    ScoreModel model;
    openIntoScore(path, catalogue, model);
    CorrectPreparation prepared = prepareCorrection(model, messages);
    if (prepared.stage == CorrectStage::NoMessageCatalogue) {
        failBadInput(kNoMessageCatalogueWarning);
    }
    if (prepared.stage == CorrectStage::PreparationFailed) {
        printPreparationFailure(prepared, json);
        return;
    }
    Result<CorrectionRun> run = correctPreparedAnswer(model, prepared.table, catalogue, messages);
    if (!run) {
        failBadInput(path + ": " + run.error().message);
    }
    printVerdict(*run, prepared.table, json);
}

} // namespace

void addCheckCommands(CLI::App& app) {
    auto* check = app.add_subcommand(
        "check", "Correct the answer of an exercise file as the correct command does and print "
                 "the preparation error or the verdict with its texts and marks.");
    auto checkPath = std::make_shared<std::string>();
    auto checkJson = std::make_shared<bool>(false);
    check->add_option("FILE.hm", *checkPath, "the exercise with its answer")->required();
    check->add_flag("--json", *checkJson, "print JSON (the check-table fields and more)");
    check->callback([checkPath, checkJson] { runCheck(*checkPath, *checkJson); });

    auto* table = app.add_subcommand(
        "check-table",
        "Correct per-chord rows given as JSON and print the verdict as JSON.\n"
        "Input: {\"key_signature\": int, \"minor\": bool, \"practice\": bool, \"bass_exercise\": "
        "bool, \"valid_chord_count\": int, \"half_cadence_list\": \"00040012\", \"chords\": "
        "[{\"code\": int, \"pitches\": [bass, tenor, alto, soprano]}, ...]}.\n"
        "Only \"chords\" is required; the others default to C major, not practice, bass "
        "exercise, 89 and no half cadence. The note of chord r, voice v has the index "
        "4*(r-1)+v; the chord box of chord r has the index r.");
    auto tablePath = std::make_shared<std::string>();
    table->add_option("FILE.json", *tablePath, "the chord rows")->required();
    table->callback([tablePath] { runCheckTable(*tablePath); });
}

} // namespace velsora::cli
