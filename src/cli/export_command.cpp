#include <QGuiApplication>

#include <string>

#include "commands.h"
#include "core/file_io.h"
#include "editor/playback_tempo.h"
#include "print/ui/score_exports.h"
#include "score_input.h"

namespace velsora::cli {
namespace {

// The command line draws its pages without a screen.
constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";
constexpr const char* kNoScreen = "offscreen";
// The status bar's font of the desktop program, for the key name and the title.
const TextFont kStatusFont{"Sans Serif", 9};

bool drawsPages(ExportFormat format) {
    return format == ExportFormat::Pdf || format == ExportFormat::Bitmap ||
           format == ExportFormat::TrimmedBitmap;
}

} // namespace

void runExport(const ExportOptions& options) {
    const std::optional<ExportFormat> format = exportFormatOf(options.format);
    if (!format) {
        failBadInput("unknown format " + options.format +
                     " (pdf, bmp, bmp-trim, musicxml or midi)");
    }
    const ChordCatalogue catalogue = loadChordCatalogue();
    const TextCatalogue messages = loadMessages();
    ScoreModel model;
    openIntoScore(options.path, catalogue, model);
    const ExerciseHeader& header = model.score().header();
    const ExportSource source = exportSourceOf(
        model, 0, kStatusFont, clampedTempoOfTimeSignature(header.beatsPerBar, header.beatUnit));

    // Fonts and outlines need a GUI application object, though no window is shown.
    std::optional<QGuiApplication> gui;
    if (drawsPages(*format)) {
        qputenv(kPlatformVariable, kNoScreen);
        static int argc = 1;
        static char name[] = "velsora-cli";
        static char* argv[] = {name, nullptr};
        gui.emplace(argc, argv);
    }
    SilentProgress progress;
    Result<std::vector<std::uint8_t>> bytes = exportBytes(
        *format, source, [&](int n) { return messages.text(n); }, progress);
    if (!bytes) {
        failBadInput("cannot export " + options.path + ": " + bytes.error().message);
    }
    if (Status written = writeFileAtomically(options.output, *bytes); !written) {
        failBadInput(written.error().message);
    }
}

} // namespace velsora::cli
