#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "exercise_document.h"
#include "notice.h"

namespace velsora {

// The three ways of saving: the authoring save of a new exercise, the plain save to the
// document's path and Save As.
enum class SaveMode : int { Authoring = -1, Plain = 0, SaveAs = 1 };

// The Save command is Save As until the answer has been saved once.
SaveMode saveCommandMode(const ExerciseHeader& header);

// True when a save in this mode shows the save dialog.
bool saveShowsDialog(SaveMode mode);

// True when a save in this mode counts as a user save (the save count goes up by one before
// writing).
bool saveCountsAsUserSave(SaveMode mode);

inline constexpr const char* kSaveDialogFilter = "Harmony file (*.hm)|*.hm";
inline constexpr const char* kAnsweredExercisesFolder = "解答済課題";

// How the save dialog opens.
struct SaveDialogSetup {
    // Message number of the caption: 104 for the authoring save, 105 for an answer.
    int captionMessage = 0;
    std::string proposedName;
    std::string initialFolder;
};

// Caption, proposed file name (the exercise id for the authoring save, else the file name of the
// document's path) and initial folder (that of the last save, else the answered-exercises folder
// of the application folder, which ends in '/').
SaveDialogSetup saveDialogSetup(SaveMode mode, const ExerciseDocument& document,
                                std::string_view lastSavePath, std::string_view appFolder);

// The part of a path after its last '/'.
std::string fileNamePart(std::string_view path);

// What the UI shows when writing failed: the description with the error number, and for the
// access error 75 also messages 54, 55 and 56 joined by CR LF.
struct SaveErrorNotice {
    std::string text;
    // Empty unless the failure was the access error.
    std::string accessText;
};
inline constexpr int kSaveAccessMessages[] = {54, 55, 56};
SaveErrorNotice saveErrorNotice(const Error& error, const MessageLookup& messages);

// The answer to the save question.
enum class SaveAnswer { Yes, No, Cancel };

// What the save check does after its question was answered.
enum class SaveCheckAction { Discard, Save, Author, Stop };

// True when closing or replacing the document must ask first: the answer changed, whatever the
// exercise (a start-up sample too).
bool saveCheckAsks(const ExerciseDocument& document);

// "課題 " + exercise id + " の解答を保存しますか？"
std::string saveQuestionText(std::string_view exerciseId);

// Yes saves (an exercise created with New and not yet authored goes to the authoring command),
// No discards the changes, Cancel stops the caller.
SaveCheckAction saveCheckAction(SaveAnswer answer, const ExerciseHeader& header);

// The UI parts the save check runs: the question and the two commands that may save.
struct SaveCheckHooks {
    std::function<SaveAnswer(const std::string& question)> ask;
    std::function<void()> save;
    std::function<void()> author;
};

// Asks whether to save before the document is replaced or closed. Returns false when the caller
// must not go on: the user cancelled, or the save did not happen (the document is still dirty).
bool saveCheck(ExerciseDocument& document, const SaveCheckHooks& hooks);

} // namespace velsora
