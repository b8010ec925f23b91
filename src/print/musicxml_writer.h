#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "document/exercise_header.h"
#include "document/note_record.h"

namespace velsora {

// Divisions of a quarter note in the written file: enough for the dotted eighth.
inline constexpr int kMusicXmlDivisions = 4;

// The exercise and its answer as a MusicXML 4.0 partwise score (UTF-8): one part on a treble and
// a bass staff, soprano and alto (voices 1, 2) above, tenor and bass (voices 3, 4) below, with
// key, time, note values and the chord symbols as lyrics under the bass. The given voice is
// named above the first bar. Refused when the time signature has no whole division.
[[nodiscard]] Result<std::vector<std::uint8_t>> writeMusicXml(const ExerciseHeader& header,
                                                              std::span<const NoteRecord> records);

} // namespace velsora
