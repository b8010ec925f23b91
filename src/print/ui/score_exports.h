#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "document/notice.h"
#include "editor/playback_schedule.h"
#include "editor/score_model.h"
#include "print/midi_file_writer.h"
#include "print/page_drawing.h"
#include "print/two_colour_bitmap.h"

namespace velsora {

// The files the exercise can be exported as.
enum class ExportFormat { Pdf, Bitmap, TrimmedBitmap, MusicXml, Midi };

// "pdf", "bmp", "bmp-trim", "musicxml", "midi".
std::optional<ExportFormat> exportFormatOf(std::string_view name);

// Width of the preview's viewport when no window gives one: a page that fits A4 paper upright.
inline constexpr double kDefaultViewportWidth = 800;

// What every export reads from the open exercise, taken at the moment of the command.
struct ExportSource {
    ExerciseHeader header;
    // The note records rebuilt from the score.
    std::vector<NoteRecord> records;
    std::string keyText;
    int keyNameStyle = 0;
    TextFont statusFont;
    // The notes as playback reads them, and the tempo it plays at.
    std::vector<PlaybackNote> playbackNotes;
    int tempo = 120;
    double viewportWidth = kDefaultViewportWidth;

    PageContent pageContent() const;
};

// Rebuilds the note records from the score and takes the rest of the source from it.
ExportSource exportSourceOf(const ScoreModel& model, int keyNameStyle, const TextFont& statusFont,
                            int tempo, double viewportWidth = kDefaultViewportWidth);

// The schedule of the exercise score as the MIDI file takes it; playback's refusals (crowded
// slot, bar overrun, a note value playback cannot step through, no notes) refuse the export
// with the same text.
[[nodiscard]] Result<SlotSchedule> exportSchedule(const ExportSource& source,
                                                  const MessageLookup& messages);

// The bytes of the exported file.
[[nodiscard]] Result<std::vector<std::uint8_t>> exportBytes(ExportFormat format,
                                                            const ExportSource& source,
                                                            const MessageLookup& messages,
                                                            ConversionProgress& progress);

} // namespace velsora
