/*
 * Opens an exercise for the score window and derives the window's settings from its header.
 * loadExercise reads the headers, refuses exercises that need more chord definitions than are
 * installed, reads the records and then fills a fresh LoadedExercise, so the caller's document is
 * never touched on failure. reportNotice maps a failed load's code to the message box to show, and
 * oldFormatDeclinedNotice supplies the reply when the old-format question is answered No.
 */
#include "exercise_loader.h"

#include <filesystem>

#include "core/file_io.h"
#include "core/fixed_texts.h"
#include "exercise_file.h"
#include "file_error_numbers.h"
#include "load_rules.h"

namespace velsora {

namespace {

// Message numbers passed to the MessageLookup; their texts come from it.
constexpr int kMessageNotExerciseFile = 58;
constexpr int kMessageOldFormatQuestion = 59;
constexpr int kMessageOldFormatCaption = 60;
constexpr int kMessageOldFormatDeclined = 61;
constexpr int kMessageNewerChordsNeeded = 116;

} // namespace

Result<LoadedExercise> loadExercise(const std::string& path, const LoadContext& context) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With the error_code overload fs::status does not throw; a path that cannot be queried yields
    // a status for which exists is false, so it is reported as not found.
    const auto status = fs::status(path, ec);
    if (!fs::exists(status)) {
        return LoadReport{path + fixed_texts::kNotFoundSuffix, kReportFileNotFound};
    }
    // Reading a device or a folder as an exercise would never end or make no sense.
    if (!fs::is_regular_file(status)) {
        return LoadReport{path + " はファイルではありません。", kErrorPathFileAccess};
    }
    auto bytes = readRegularFile(path, kMaxExerciseFileBytes);
    if (!bytes) {
        return bytes.error();
    }
    auto headers = decodeExerciseHeaders(*bytes);
    if (!headers) {
        return headers.error();
    }
    // Each valid chord needs two catalogue entries: 9 valid chords need a count of at least 18.
    // The test sits between headers and records, so it takes precedence over any record error.
    if (2 * headers->header.validChordCount > context.chordDefinitionCount) {
        return LoadReport{"この課題には新しい和音定義ファイルが必要です。",
                          kReportNewerChordsNeeded};
    }
    auto records =
        decodeNoteRecords(*bytes, headers->recordsOffset, maxNoteRecords(headers->header));
    if (!records) {
        return records.error();
    }

    LoadedExercise loaded;
    ExerciseDocument& document = loaded.document;
    document.fileHeader = std::move(headers->fileHeader);
    document.header = std::move(headers->header);
    document.noteRecords = std::move(*records);
    document.documentPath = path;
    document.activeScore = 0;
    document.isDirty = false;
    document.dialogAccepted = true;

    ExerciseHeader& header = document.header;
    loaded.frameCaption = loadedFrameCaption(context.applicationTitle, context.authoringView, path);
    loaded.noteValueLetter = noteValueLetterOfBeatUnit(header.beatUnit);
    loaded.tempo = tempoOfTimeSignature(header.beatsPerBar, header.beatUnit);
    // Advice that is a hint number past the installed catalogue is replaced by the context's text.
    if (adviceNeedsReplacement(header.adviceText, context.hintCount)) {
        header.adviceText = context.adviceReplacement;
    }
    loaded.latestHomePageAddress =
        latestAddress(context.latestHomePageAddress, header.homePageAddress);
    loaded.latestCorrectionMailAddress =
        latestAddress(context.latestCorrectionMailAddress, header.correctionMailAddress);
    loaded.statusFileText = header.exerciseId;
    loaded.statusText = statusBarText(header, context.authoringView);
    // A start-up sample is recognized by its exercise id.
    loaded.focusAnswerScore = !isStartupSample(header.exerciseId);
    return loaded;
}

std::optional<ReportNotice> reportNotice(const LoadReport& report, std::string_view path,
                                         const MessageLookup& messages, bool deferred) {
    // Known report codes get fixed texts; every other code is an error number and shows the
    // report's own message.
    switch (report.code) {
    case kReportNone:
        return std::nullopt;
    case kReportNotExerciseFile:
        return ReportNotice{false, messages(kMessageNotExerciseFile), "", MessageIcon::Exclamation};
    case kReportOldFormat:
        return ReportNotice{true, messages(kMessageOldFormatQuestion),
                            messages(kMessageOldFormatCaption), MessageIcon::Question};
    case kReportNewerChordsNeeded:
        return ReportNotice{false, messages(kMessageNewerChordsNeeded), "", MessageIcon::None};
    case kReportFileNotFound:
        // Built from path, not report.message, because when deferred the path is the pending
        // command.
        return ReportNotice{false, std::string(path) + fixed_texts::kNotFoundSuffix, "",
                            MessageIcon::Exclamation};
    default:
        // Only a deferred notice gets an icon here.
        return ReportNotice{false, report.message, "",
                            deferred ? MessageIcon::Exclamation : MessageIcon::None};
    }
}

ReportNotice oldFormatDeclinedNotice(const MessageLookup& messages) {
    return ReportNotice{false, messages(kMessageOldFormatDeclined), "", MessageIcon::Information};
}

} // namespace velsora
