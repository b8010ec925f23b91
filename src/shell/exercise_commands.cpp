/*
 * Builds two display texts from an exercise header and prepares note records to be authored again.
 */
#include "exercise_commands.h"

#include "core/key.h"

namespace velsora {

namespace {

std::string storedBoolean(bool value) {
    // True is written as -1.
    return value ? "-1" : "0";
}

} // namespace

std::string exerciseDetailsText(const ExerciseHeader& header) {
    return "小節数 " + std::to_string(header.barCount) + " :和音数 " +
           std::to_string(header.validChordCount) + " :半終止 " + header.halfCadenceList +
           " :バス課題 " + storedBoolean(header.isBassExercise) + " :練習課題 " +
           storedBoolean(header.isPractice) + " :マイナー " + storedBoolean(header.isMinor) +
           "\r :ヒント " + header.adviceText;
}

std::string statusKeyText(const ExerciseHeader& header, int keyNameStyle) {
    return keyName(keyCodeOf(header.keySignature, header.isMinor), keyNameStyle) + " :";
}

void makeGivenItemsEditable(std::vector<NoteRecord>& records) {
    for (NoteRecord& record : records) {
        // A linkItem of "0" marks an item of the answer score. Only notes and chord boxes with a
        // non-empty tag change, and only the tag's first character is replaced, with 'U'.
        const bool onAnswerScore = record.linkItem == "0";
        const bool editable =
            record.labelType == LabelType::Note || record.labelType == LabelType::ChordBox;
        if (onAnswerScore && editable && !record.tag.empty()) {
            record.tag[0] = 'U';
        }
    }
}

} // namespace velsora
