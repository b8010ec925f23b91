/*
 * Decides how a save runs and what it shows, and guards closing or replacing a changed answer.
 * saveCommandMode picks the mode; saveShowsDialog and saveCountsAsUserSave read that mode, and
 * saveDialogSetup proposes a caption, a name and a folder. saveErrorNotice formats a write
 * failure. saveCheck asks through its hooks, runs the chosen save command and then reads
 * document.isDirty, so a save hook must clear the flag when it succeeds.
 */
#include "save_rules.h"

#include "exercise_authoring.h"
#include "file_error_numbers.h"

namespace velsora {

namespace {

constexpr int kMessageAuthoringSaveCaption = 104;
constexpr int kMessageAnswerSaveCaption = 105;

std::string folderPart(std::string_view path) {
    // The trailing '/' is kept, so "a/b/x.hm" gives "a/b/", matching the application-folder case.
    // A path without '/' gives an empty folder.
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

} // namespace

SaveMode saveCommandMode(const ExerciseHeader& header) {
    return header.saveCount == 0 ? SaveMode::SaveAs : SaveMode::Plain;
}

bool saveShowsDialog(SaveMode mode) {
    return mode != SaveMode::Plain;
}

bool saveCountsAsUserSave(SaveMode mode) {
    return mode != SaveMode::Authoring;
}

std::string fileNamePart(std::string_view path) {
    // "a/b/x.hm" gives "x.hm". A path without '/' is returned whole, and a path ending in '/'
    // gives an empty name.
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

SaveDialogSetup saveDialogSetup(SaveMode mode, const ExerciseDocument& document,
                                std::string_view lastSavePath, std::string_view appFolder) {
    SaveDialogSetup setup;
    if (mode == SaveMode::Authoring) {
        setup.captionMessage = kMessageAuthoringSaveCaption;
        setup.proposedName = authoringFileName(document.header.exerciseId);
    } else {
        setup.captionMessage = kMessageAnswerSaveCaption;
        setup.proposedName = fileNamePart(document.documentPath);
    }
    // The answered-exercises folder is appended directly, so appFolder must already end in '/'.
    setup.initialFolder = lastSavePath.empty() ? std::string(appFolder) + kAnsweredExercisesFolder
                                               : folderPart(lastSavePath);
    return setup;
}

SaveErrorNotice saveErrorNotice(const Error& error, const MessageLookup& messages) {
    SaveErrorNotice notice;
    // No separator is added, so a message "Disk full. " with code 61 gives "Disk full. Error
    // Number=61".
    notice.text = error.message + "Error Number=" + std::to_string(error.code);
    if (error.code == kErrorPathFileAccess) {
        for (int number : kSaveAccessMessages) {
            // CR LF goes only between messages, so the three access messages are joined by two
            // separators.
            if (!notice.accessText.empty()) {
                notice.accessText += "\r\n";
            }
            notice.accessText += messages(number);
        }
    }
    return notice;
}

bool saveCheckAsks(const ExerciseDocument& document) {
    return document.isDirty;
}

std::string saveQuestionText(std::string_view exerciseId) {
    return "課題 " + std::string(exerciseId) + " の解答を保存しますか？";
}

SaveCheckAction saveCheckAction(SaveAnswer answer, const ExerciseHeader& header) {
    switch (answer) {
    case SaveAnswer::Yes:
        // An empty exercise name marks an exercise created with New and not yet authored.
        return header.exerciseName.empty() ? SaveCheckAction::Author : SaveCheckAction::Save;
    case SaveAnswer::Cancel:
        return SaveCheckAction::Stop;
    case SaveAnswer::No:
        break;
    }
    // No leaves the switch here, as does any value the switch does not name.
    return SaveCheckAction::Discard;
}

bool saveCheck(ExerciseDocument& document, const SaveCheckHooks& hooks) {
    // A start-up sample is asked about like any exercise: the notes the student wrote on it are
    // work too, and its Save goes through the save dialog because it was never saved.
    if (!saveCheckAsks(document)) {
        return true;
    }
    switch (
        saveCheckAction(hooks.ask(saveQuestionText(document.header.exerciseId)), document.header)) {
    case SaveCheckAction::Stop:
        return false;
    case SaveCheckAction::Save:
        hooks.save();
        break;
    case SaveCheckAction::Author:
        hooks.author();
        break;
    case SaveCheckAction::Discard:
        // Clearing the flag means a later check in the same close or replace does not ask again.
        document.isDirty = false;
        return true;
    }
    // A save that failed or was cancelled leaves the answer dirty: going on would lose it.
    if (document.isDirty) {
        return false;
    }
    return true;
}

} // namespace velsora
