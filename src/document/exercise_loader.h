#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "exercise_document.h"
#include "load_report.h"
#include "notice.h"

namespace velsora {

// What the loader needs to know about the running program.
struct LoadContext {
    // The chord count stated by the installed chord catalogue.
    int chordDefinitionCount = 0;
    // The number of texts in the installed hint catalogue.
    int hintCount = 0;
    // The advice shown instead of a hint number beyond the catalogue (adviceReplacementText).
    std::string adviceReplacement;
    // The settings' latest addresses before this load.
    std::string latestHomePageAddress;
    std::string latestCorrectionMailAddress;
    // True in the authoring set-up (the authoring menu group is shown).
    bool authoringView = false;
    std::string applicationTitle;
};

// An opened exercise and everything the score window applies from it.
struct LoadedExercise {
    // The new document: path set, not dirty, answer score active, dialogAccepted set.
    ExerciseDocument document;
    int tempo = 0;
    std::string noteValueLetter;
    // The settings' latest addresses after this load.
    std::string latestHomePageAddress;
    std::string latestCorrectionMailAddress;
    std::string frameCaption;
    // Texts of the status bar panels "File" and "Text".
    std::string statusFileText;
    std::string statusText;
    // False for a start-up sample, which does not take the focus to the answer score.
    bool focusAnswerScore = true;
};

// A failed load: code is one of the report codes of load_report.h or an error number, message
// describes it.
using LoadReport = Error;

// Opens the exercise at path. On failure nothing is returned and the caller's document stays as it
// was; on success the caller swaps the new document in.
Result<LoadedExercise> loadExercise(const std::string& path, const LoadContext& context);

// How a load report is shown.
struct ReportNotice {
    // The old-format question: a Yes/No question; No is answered with oldFormatDeclinedNotice,
    // Yes opens the conversion window.
    bool isOldFormatQuestion = false;
    std::string text;
    // Empty: the application title.
    std::string caption;
    MessageIcon icon = MessageIcon::None;
};

// The notice for a report, shown at once (deferred false) or later by the score window's timer
// (deferred true); path is the path that was opened (the pending command when deferred). Nothing
// is shown for kReportNone.
std::optional<ReportNotice> reportNotice(const LoadReport& report, std::string_view path,
                                         const MessageLookup& messages, bool deferred);

// Shown when the conversion of an old-format exercise is declined.
ReportNotice oldFormatDeclinedNotice(const MessageLookup& messages);

} // namespace velsora
