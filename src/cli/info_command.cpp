#include <iostream>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "document/exercise_file.h"

namespace velsora::cli {

namespace {

using nlohmann::ordered_json;

ordered_json headerJson(const ExerciseHeader& h) {
    return ordered_json{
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

ordered_json recordJson(const NoteRecord& r) {
    return ordered_json{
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

ordered_json contentJson(const ExerciseFileContent& content) {
    ordered_json records = ordered_json::array();
    for (const auto& record : content.noteRecords) {
        records.push_back(recordJson(record));
    }
    return ordered_json{
        {"fileHeader",
         {{"formatTag", content.fileHeader.formatTag},
          {"formatVersion", content.fileHeader.formatVersion}}},
        {"exerciseHeader", headerJson(content.header)},
        {"noteRecords", std::move(records)},
    };
}

} // namespace

void addInfoCommand(CLI::App& app) {
    auto* command = app.add_subcommand(
        "info", "Print the headers and every note record of an exercise file as JSON");
    auto path = std::make_shared<std::string>();
    command->add_option("file", *path, "exercise file (.hm)")->required();
    command->callback([path] {
        auto content = readExerciseFile(*path);
        if (!content) {
            std::cerr << "velsora-cli info: " << *path << ": " << content.error().message << "\n";
            throw CLI::RuntimeError(kExitBadInput);
        }
        std::cout << contentJson(*content).dump(2, ' ', false) << "\n";
    });
}

} // namespace velsora::cli
