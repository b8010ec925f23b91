#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/notice.h"

namespace velsora {

// A note as playback sees it: which label, on which score, where its centre lies, its Tag (kind
// letter and note value) and its sounding pitch.
struct PlaybackNote {
    int index = 0;
    int surface = 0;
    double centreX = 0;
    std::string tag;
    int pitch = 0;
};

// A note a refusal points at: where it begins and its note value (0 when its Tag has none).
struct RefusedNote {
    int bar = 0;
    int beat = 0;
    double value = 0;

    bool operator==(const RefusedNote&) const = default;
};

// Why playback refuses to start. The text is composed from catalogue messages; a refusal caused
// by particular notes names them first, so that the student knows which note to look at.
struct PlaybackRefusal {
    enum class Kind {
        NoNotes,         // message 40
        ShorterThanSlot, // message 41 followed by the beat unit
        NotWholeSlots,   // message 42 followed by the beat unit
        CrowdedSlot,     // bar, message 51, beat, message 52
        BarOverrun,      // message 53
    };
    Kind kind = Kind::NoNotes;
    int beatUnit = 0;
    int bar = 0;
    int beat = 0;
    // BarOverrun: the notes to colour red.
    std::vector<int> overrunNotes;
    // The notes named before the message, in time order.
    std::vector<RefusedNote> namedNotes;

    MessageIcon icon() const;
    std::string text(const MessageLookup& messages) const;
};

inline constexpr int kPlaybackVoices = 4;

// One score's tables, indexed by slot (1-based; element 0 unused) and voice 1..4 (element 0
// unused). Voice 1 is the lowest sounding note of the slot, voice 4 the highest.
struct ScoreSchedule {
    using Row = std::array<int, kPlaybackVoices + 1>;
    std::vector<Row> on;    // pitch to strike, 0 for none; slots 1..n
    std::vector<Row> off;   // pitch to release at the slot's start; slots 1..n+1
    std::vector<Row> notes; // index of the note label that sounds

    explicit ScoreSchedule(int slotCount = 0);
    int slotCount() const { return static_cast<int>(on.size()) - 1; }
    // True when slot t strikes at least one voice.
    bool strikesAt(int slot) const;
};

// The schedule of both scores (0 the exercise, 1 the generated answer).
struct PlaybackSchedule {
    std::array<ScoreSchedule, 2> scores;
};

// Time layout of the score being played.
struct PlaybackMetre {
    int bars = 0;
    int beatsPerBar = 4;
    int beatUnit = 4;

    int slotCount() const { return bars * beatsPerBar; }
};

// Outcome of building the schedule: the tables, or why the score cannot be played.
struct ScheduleBuild {
    PlaybackSchedule schedule;
    std::optional<PlaybackRefusal> refusal;

    bool ok() const { return !refusal.has_value(); }
};

// Slots a note covers for the bar-overrun check: the ceiling of beat unit / note value; a Tag
// without a note value counts as one slot.
int slotsCovered(const std::string& tag, int beatUnit);

// The checks before every Play on the exercise score (surface 0): more than four notes in a
// slot, then notes that overrun their bar. Chord-member notes (Tag "C") are not counted.
std::optional<PlaybackRefusal> checkBeforePlaying(std::span<const PlaybackNote> notes,
                                                  const PlaybackMetre& metre);

// Builds the tables of scores 0 and 1 (chord-member notes left out): message 40 when there is no
// note at all, 41 or 42 for a note value that cannot be played slot by slot.
ScheduleBuild buildSchedule(std::span<const PlaybackNote> notes, const PlaybackMetre& metre);

} // namespace velsora
