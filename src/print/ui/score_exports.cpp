/*
 * Turns a snapshot of the open exercise into the bytes of an export file. exportSourceOf copies
 * what every export reads into an ExportSource, and exportBytes picks the path by format. MusicXML
 * is written straight from the header and records. MIDI goes through exportSchedule, which reuses
 * playback's checks and schedule builder. The page formats lay the page out, then either print it
 * to an A4 portrait PDF or render it to an image that becomes a two-colour bitmap.
 */
#include "score_exports.h"

#include "editor/playback_transport.h"
#include "editor/record_builder.h"
#include "page_images.h"
#include "page_sheets.h"
#include "print/musicxml_writer.h"

namespace velsora {

std::optional<ExportFormat> exportFormatOf(std::string_view name) {
    if (name == "pdf") {
        return ExportFormat::Pdf;
    }
    if (name == "bmp") {
        return ExportFormat::Bitmap;
    }
    if (name == "bmp-trim") {
        return ExportFormat::TrimmedBitmap;
    }
    if (name == "musicxml") {
        return ExportFormat::MusicXml;
    }
    if (name == "midi") {
        return ExportFormat::Midi;
    }
    return std::nullopt;
}

PageContent ExportSource::pageContent() const {
    PageContent content;
    content.header = header;
    content.records = records;
    content.keyText = keyText;
    content.keyNameStyle = keyNameStyle;
    content.statusFont = statusFont;
    return content;
}

// Every field is taken from the model at the call, so the source does not follow later edits to
// the model.
ExportSource exportSourceOf(const ScoreModel& model, int keyNameStyle, const TextFont& statusFont,
                            int tempo, double viewportWidth) {
    ExportSource source;
    source.header = model.score().header();
    source.records = buildNoteRecords(model);
    source.keyText = model.score().keyStatusText();
    source.keyNameStyle = keyNameStyle;
    source.statusFont = statusFont;
    source.playbackNotes = playbackNotes(model);
    source.tempo = tempo;
    source.viewportWidth = viewportWidth;
    return source;
}

Result<SlotSchedule> exportSchedule(const ExportSource& source, const MessageLookup& messages) {
    const PlaybackMetre metre{source.header.barCount, source.header.beatsPerBar,
                              source.header.beatUnit};
    // The pre-check and the builder can each refuse; both refusals are turned into text through
    // the same lookup, so the export fails with playback's own wording.
    if (std::optional<PlaybackRefusal> refusal = checkBeforePlaying(source.playbackNotes, metre)) {
        return Error{refusal->text(messages)};
    }
    ScheduleBuild build = buildSchedule(source.playbackNotes, metre);
    if (!build.ok()) {
        return Error{build.refusal->text(messages)};
    }
    // Only the first score of the built schedule is exported.
    const ScoreSchedule& score = build.schedule.scores[0];
    SlotSchedule schedule;
    // Slots are read from index 1, so the first row pushed is slot 1. Playback voice v goes to
    // array index v-1, and any MIDI voices past kPlaybackVoices stay zero.
    for (int slot = 1; slot <= score.slotCount(); ++slot) {
        std::array<int, kMidiVoices> strikes{};
        std::array<int, kMidiVoices> releases{};
        for (int voice = 1; voice <= kPlaybackVoices; ++voice) {
            strikes[static_cast<std::size_t>(voice - 1)] =
                score.on[static_cast<std::size_t>(slot)][voice];
            releases[static_cast<std::size_t>(voice - 1)] =
                score.off[static_cast<std::size_t>(slot)][voice];
        }
        schedule.strikes.push_back(strikes);
        schedule.releases.push_back(releases);
    }
    // releases gets one row more than strikes: the releases listed for the slot after the last
    // one. With four slots, strikes has four rows and releases five. When off has no row that far,
    // the extra row is all zeros.
    std::array<int, kMidiVoices> last{};
    const std::size_t after = static_cast<std::size_t>(score.slotCount() + 1);
    if (after < score.off.size()) {
        for (int voice = 1; voice <= kPlaybackVoices; ++voice) {
            last[static_cast<std::size_t>(voice - 1)] = score.off[after][voice];
        }
    }
    schedule.releases.push_back(last);
    return schedule;
}

Result<std::vector<std::uint8_t>> exportBytes(ExportFormat format, const ExportSource& source,
                                              const MessageLookup& messages,
                                              ConversionProgress& progress) {
    switch (format) {
    case ExportFormat::MusicXml:
        return writeMusicXml(source.header, source.records);
    case ExportFormat::Midi: {
        Result<SlotSchedule> schedule = exportSchedule(source, messages);
        if (!schedule) {
            return schedule.error();
        }
        MidiScore score;
        score.schedule = std::move(schedule).value();
        score.tempo = source.tempo;
        score.beatsPerBar = source.header.beatsPerBar;
        score.beatUnit = source.header.beatUnit;
        score.keySignature = source.header.keySignature;
        score.isMinor = source.header.isMinor;
        return writeMidiFile(score);
    }
    // The page formats leave the switch and share the layout below; the two byte formats have
    // already returned.
    case ExportFormat::Pdf:
    case ExportFormat::Bitmap:
    case ExportFormat::TrimmedBitmap:
        break;
    }
    // The trimmed bitmap lays out the Trimmed page variant and also tells the bitmap writer to
    // trim; PDF and the plain bitmap use the Normal variant.
    const bool trimmed = format == ExportFormat::TrimmedBitmap;
    Result<PageLayout> layout =
        layoutPage(source.header, source.viewportWidth,
                   trimmed ? PageVariant::Trimmed : PageVariant::Normal, false);
    if (!layout) {
        return layout.error();
    }
    const PageContent content = source.pageContent();
    if (format == ExportFormat::Pdf) {
        Result<QByteArray> pdf =
            pdfDocument(content, *layout, QPageSize::A4, QPageLayout::Portrait);
        if (!pdf) {
            return pdf.error();
        }
        // The PDF bytes are copied out of the QByteArray into the byte vector that every export
        // returns.
        return std::vector<std::uint8_t>(pdf->begin(), pdf->end());
    }
    const QImage image = renderPageImage(content, *layout);
    return exportTwoColourBitmap(ImagePixels(image), trimmed, progress);
}

} // namespace velsora
