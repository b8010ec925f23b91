/*
 * Converts between the engine's exercise, catalogue and correction data and the JSON text the
 * command-line subcommands read and print. Outgoing documents are built as insertion-ordered JSON
 * by small builders and rendered by one dump routine, so key order follows the code and bad text
 * bytes never throw. Incoming check-table JSON goes the other way: parseTableInput parses the
 * text, tableInputFromJson fills a correction context from optional keys, and tableFromJson turns
 * the chord array into a ChordTable, every integer passing the 16-bit range check. Both verdict
 * documents share verdictJson, and the answer verdict adds its texts and chord rows that
 * check-table can read back.
 */
#include "json_documents.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "core/catalogue_reader.h"
#include "correction/progression_rules.h"

namespace velsora::cli {
namespace {

using Json = nlohmann::ordered_json;

// Text decoded from cp932 is valid UTF-8; replacing what is not keeps a dump from throwing.
std::string dumped(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

// ordered_json keeps insertion order, so the keys print in the order listed here rather than
// sorted.
Json headerJson(const ExerciseHeader& h) {
    return Json{
        {"barCount", h.barCount},
        {"validChordCount", h.validChordCount},
        {"adviceText", h.adviceText},
        {"exerciseName", h.exerciseName},
        {"exerciseText", h.exerciseText},
        {"halfCadence", h.halfCadence},
        {"saveCount", h.saveCount},
        {"requiredChordCount", h.requiredChordCount},
        {"isBassExercise", h.isBassExercise},
        {"isPractice", h.isPractice},
        {"isMinor", h.isMinor},
        {"keySignature", h.keySignature},
        {"correctionMailAddress", h.correctionMailAddress},
        {"homePageAddress", h.homePageAddress},
        {"reserved1", h.reserved1},
        {"halfCadenceList", h.halfCadenceList},
        {"reserved2", h.reserved2},
        {"exerciseId", h.exerciseId},
        {"beatsPerBar", h.beatsPerBar},
        {"beatUnit", h.beatUnit},
    };
}

// labelType is cast to int so it prints as its number.
Json recordJson(const NoteRecord& r) {
    return Json{
        {"absNoteNum", r.absNoteNum},
        {"absTime", r.absTime},
        {"alignment", r.alignment},
        {"appearance", r.appearance},
        {"backColor", r.backColor},
        {"backStyle", r.backStyle},
        {"borderStyle", r.borderStyle},
        {"caption", r.caption},
        {"extInteger1", r.extInteger1},
        {"extInteger2", r.extInteger2},
        {"extString1", r.extString1},
        {"extString2", r.extString2},
        {"fontName", r.fontName},
        {"fontSize", r.fontSize},
        {"foreColor", r.foreColor},
        {"height", r.height},
        {"iCaption", r.iCaption},
        {"index", r.index},
        {"labelType", static_cast<int>(r.labelType)},
        {"left", r.left},
        {"linkItem", r.linkItem},
        {"stdNoteNum", r.stdNoteNum},
        {"tag", r.tag},
        {"top", r.top},
        {"visible", r.visible},
        {"width", r.width},
    };
}

// A 16-bit integer field, the width every stored number of an exercise has. Unsigned and signed
// numbers are compared before any conversion, so that 2^64 - 1 is not read as -1.
int readInt16(const Json& value, const std::string& what) {
    constexpr auto kMin = std::numeric_limits<std::int16_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int16_t>::max();
    // The parser stores non-negative integers as unsigned, so most positive input takes this
    // branch: 12 returns 12, while 40000 exceeds 32767 and fails.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kMax)) {
            failBadInput(what + " is out of range: " + std::to_string(number));
        }
        return static_cast<int>(number);
    }
    // Floats, strings, booleans and null end here, e.g. 3.5 or "4".
    if (!value.is_number_integer()) {
        failBadInput(what + " must be an integer");
    }
    const auto number = value.get<std::int64_t>();
    // Only negative values reach this test in practice: -32768 passes, -32769 fails.
    if (number < kMin || number > kMax) {
        failBadInput(what + " is out of range: " + std::to_string(number));
    }
    return static_cast<int>(number);
}

// Booleans are accepted as JSON true/false or as stored numbers (true = -1, any non-zero).
bool readBoolean(const Json& value, const std::string& what) {
    // E.g. 0 gives false, -1 and 5 give true, while 40000 and "yes" fail through readInt16.
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    return readInt16(value, what) != 0;
}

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
        // The const operator[] used below needs the key to be present, hence the contains checks
        // first; r is already 1-based when it names the chord in messages.
        if (!chord.is_object() || !chord.contains("code") || !chord.contains("pitches")) {
            failBadInput(where + " must be an object with \"code\" and \"pitches\"");
        }
        const int code = readInt16(chord["code"], where + " code");
        const Json& pitches = chord["pitches"];
        // The size check guards the pitches[v] indexing below.
        if (!pitches.is_array() || pitches.size() != 4) {
            failBadInput(where + " pitches must be four integers [bass, tenor, alto, soprano]");
        }
        std::array<int, 4> voices{};
        std::array<int, 4> notes{};
        for (std::size_t v = 0; v < 4; ++v) {
            voices[v] = readInt16(pitches[v], where + " pitch " + std::to_string(v + 1));
            // With zero-based v, chord 2 gets note indices 5 to 8, bass first, which is the help's
            // 4*(r-1)+v with 1-based v; an empty chord array gives an empty table.
            notes[v] = 4 * (r - 1) + static_cast<int>(v) + 1;
        }
        table.addChord(code, voices, r, notes);
    }
    return table;
}

// Each optional key overrides the CorrectionContext default only when present; the context keys
// are checked before any chord, so their errors are reported first.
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
        // A further bound after readInt16, so 8 passes the 16-bit check but fails here.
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
        // Checking the type first gives a precise message; a get on a non-string would raise a
        // library exception that parseTableInput reports as invalid JSON.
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
    // No chords, or a first chord whose code is 0, gives an empty list rather than a row of zeros.
    if (table.chordCount() < 1 || table.code(1) == 0) {
        return {};
    }
    std::vector<int> codes(static_cast<std::size_t>(table.chordCount()), 0);
    for (const FaultEntry& entry : faults[FaultKind::ProgressionFaults]) {
        // entry[0] is the 1-based chord number; entries too short to hold the code field or naming
        // a chord outside 1..chordCount are skipped, and a later entry for the same chord
        // overwrites an earlier one. E.g. with three chords, an entry naming chord 2 sets
        // codes[1].
        if (entry.size() > kProgressionCodeField && entry[0] >= 1 &&
            entry[0] <= table.chordCount()) {
            codes[static_cast<std::size_t>(entry[0] - 1)] = entry[kProgressionCodeField];
        }
    }
    return codes;
}

Json faultsJson(const FaultLists& faults) {
    Json lists = Json::object();
    // Every kind gets a key, named from kFaultKindNames in kind order, even when its list is
    // empty.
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
    // Keys are written in this order; answerVerdictJson merges them after its own
    // preparation_error.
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

// The per-chord rows of a prepared answer, so that they can be fed to check-table.
Json chordsJson(const ChordTable& table) {
    Json chords = Json::array();
    // Rows run 1..chordCount and voices Bass..Soprano, the order tableFromJson reads; the extra
    // notes and chord_box keys are ignored there, and both are recomputed from position.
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

} // namespace

// The file header is nested first, then the exercise header, then the note records in stored
// order.
std::string exerciseContentJson(const ExerciseFileContent& content) {
    Json records = Json::array();
    for (const auto& record : content.noteRecords) {
        records.push_back(recordJson(record));
    }
    return dumped(Json{
        {"fileHeader",
         {{"formatTag", content.fileHeader.formatTag},
          {"formatVersion", content.fileHeader.formatVersion}}},
        {"exerciseHeader", headerJson(content.header)},
        {"noteRecords", std::move(records)},
    });
}

std::string stringTableJson(const std::vector<std::string>& columns,
                            const std::vector<std::vector<std::string>>& rows) {
    Json list = Json::array();
    for (const auto& row : rows) {
        Json entry = Json::object();
        // Cells beyond the columns are dropped, a short row yields fewer keys, and a repeated
        // column name keeps the later cell.
        for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) {
            entry[columns[i]] = row[i];
        }
        list.push_back(std::move(entry));
    }
    return dumped(list);
}

std::string messagesJson(const TextCatalogue& catalogue) {
    Json list = Json::array();
    // Catalogue entries are numbered from 1 up to count(), as text(n) is called here.
    for (int n = 1; n <= catalogue.count(); ++n) {
        list.push_back({{"number", n}, {"text", catalogue.text(n)}});
    }
    return dumped(list);
}

TableInput parseTableInput(const std::string& text, const std::string& path) {
    // The library reports every fault, a syntax error or a number it cannot hold, through its
    // one base exception; nothing of it may escape as an abort.
    try {
        // Any library exception, including a type error from a get inside the conversion, is
        // reported through failBadInput with the path and the library's message.
        return tableInputFromJson(Json::parse(text));
    } catch (const Json::exception& e) {
        failBadInput(path + " is not valid JSON: " + e.what());
    }
}

std::string tableVerdictJson(const CorrectionReport& report, const ChordTable& table,
                             const FaultLists& faults) {
    return dumped(verdictJson(report, table, faults));
}

std::string preparationFailureJson(const CorrectPreparation& prepared,
                                   const std::vector<int>& marked) {
    Json out = Json::object();
    out["preparation_error"] = prepared.error;
    // The numeric error, the message number preparationMessageNumber maps it to, and its text are
    // written side by side with the marked notes.
    out["preparation_message"] = preparationMessageNumber(prepared.error);
    out["preparation_text"] = prepared.errorText;
    out["marked_notes"] = marked;
    return dumped(out);
}

std::string answerVerdictJson(const CorrectionRun& run, const ChordTable& table) {
    const CorrectionReport& report = run.report;
    Json out = Json::object();
    // preparation_error is written first and set to 0, so both verdict documents lead with the
    // same key; update then appends the shared verdict keys in their order before the texts and
    // chords.
    out["preparation_error"] = 0;
    out.update(verdictJson(report, table, run.faults));
    out["headline_text"] = report.headlineText;
    out["detail_text"] = report.detailText;
    out["list_line_texts"] = report.listLineTexts;
    out["chords"] = chordsJson(table);
    return dumped(out);
}

std::string jsonString(const std::string& text) {
    // Indent -1 writes one line with quotes and escapes, with the same UTF-8 and replacement
    // handling as dumped.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace velsora::cli
