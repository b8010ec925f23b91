/*
 * Checks a score's notes before playback and turns them into schedule tables. Notes land in slots
 * by their centre x, with slot 1 at x = 110 and 50 pixels per slot; chord-member notes, whose Tags
 * start with 'C', never count. checkBeforePlaying looks only at surface 0, for crowded slots and
 * bar overruns. buildSchedule fills one ScoreSchedule each for surfaces 0 and 1, holding per slot
 * and voice the pitch struck, the pitch released and the note index to recolour. It can itself
 * refuse a note whose length is not a whole number of slots.
 */
#include "playback_schedule.h"

#include <algorithm>
#include <cmath>

#include "note_description.h"
#include "note_value.h"

namespace velsora {

namespace {

bool isChordMember(const PlaybackNote& note) {
    return !note.tag.empty() && note.tag.front() == 'C';
}

int slotOf(double centreX) {
    // Division truncates toward zero, so centres 61 through 159 all give slot 1, and 160 starts
    // slot 2.
    return static_cast<int>(roundHalfEven(centreX - 110) / 50) + 1;
}

// More notes than this are summed up with "など" (and others): the red marks show the rest.
constexpr std::size_t kNamedNoteLimit = 3;

RefusedNote refusedNote(const PlaybackNote& note, int beatsPerBar) {
    const int beats = std::max(beatsPerBar, 1);
    // A slot below 1 is read as slot 1; an unparsable Tag gives value 0.
    const int slot = std::max(slotOf(note.centreX), 1);
    std::optional<NoteTag> tag = parseNoteTag(note.tag);
    return {(slot - 1) / beats + 1, (slot - 1) % beats + 1, tag ? tag->value : 0};
}

std::string namePrefix(const std::vector<RefusedNote>& notes) {
    if (notes.empty()) {
        return "";
    }
    // Notes of several voices at one place read alike: each description is named once.
    std::vector<std::string> names;
    for (const RefusedNote& note : notes) {
        std::string name = describeNote(note.bar, note.beat, note.value);
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kNamedNoteLimit; ++i) {
        if (i > 0) {
            text += "、";
        }
        text += names[i];
    }
    if (names.size() > kNamedNoteLimit) {
        text += "など";
    }
    // Empty input gives an empty prefix with no separator, so the message stands alone.
    return text + "：";
}

} // namespace

MessageIcon PlaybackRefusal::icon() const {
    switch (kind) {
    case Kind::NoNotes:
        return MessageIcon::Exclamation;
    case Kind::ShorterThanSlot:
    case Kind::NotWholeSlots:
        return MessageIcon::Information;
    // Crowded slots and bar overruns fall through to MessageIcon::None.
    case Kind::CrowdedSlot:
    case Kind::BarOverrun:
        break;
    }
    return MessageIcon::None;
}

std::string PlaybackRefusal::text(const MessageLookup& messages) const {
    switch (kind) {
    case Kind::NoNotes:
        return messages(40);
    case Kind::ShorterThanSlot:
        // The beat unit is appended after the named notes and the looked-up text.
        return namePrefix(namedNotes) + messages(41) + std::to_string(beatUnit);
    case Kind::NotWholeSlots:
        return namePrefix(namedNotes) + messages(42) + std::to_string(beatUnit);
    case Kind::CrowdedSlot:
        return std::to_string(bar) + messages(51) + std::to_string(beat) + messages(52);
    case Kind::BarOverrun:
        return namePrefix(namedNotes) + messages(53);
    }
    return "";
}

// Rows are indexed by slot from 1, so row 0 is unused; off has one more row for releases after the
// last slot. A negative slot count is read as 0.
ScoreSchedule::ScoreSchedule(int slotCount)
    : on(std::max(slotCount, 0) + 1, Row{}), off(std::max(slotCount, 0) + 2, Row{}),
      notes(std::max(slotCount, 0) + 1, Row{}) {}

bool ScoreSchedule::strikesAt(int slot) const {
    if (slot < 1 || slot > slotCount()) {
        return false;
    }
    const Row& row = on[slot];
    // Element 0 of a row is skipped because voices run from 1.
    return std::any_of(row.begin() + 1, row.end(), [](int pitch) { return pitch != 0; });
}

int slotsCovered(const std::string& tag, int beatUnit) {
    std::optional<NoteTag> parsed = parseNoteTag(tag);
    if (!parsed) {
        return 1;
    }
    // With beat unit 4, a whole note (1) covers 4 slots and an eighth (8) covers ceil(0.5) = 1;
    // unparsable tags count as 1 slot.
    return static_cast<int>(std::ceil(beatUnit / parsed->value));
}

std::optional<PlaybackRefusal> checkBeforePlaying(std::span<const PlaybackNote> notes,
                                                  const PlaybackMetre& metre) {
    const int beats = std::max(metre.beatsPerBar, 1);
    // There is room for slot slotCount + 1 too, so a note just past the last bar line is counted.
    std::vector<int> perSlot(metre.slotCount() + 2, 0);
    for (const PlaybackNote& note : notes) {
        int slot = slotOf(note.centreX);
        if (note.surface == 0 && !isChordMember(note) && slot >= 1 &&
            slot < static_cast<int>(perSlot.size())) {
            ++perSlot[slot];
        }
    }
    for (int slot = 1; slot < static_cast<int>(perSlot.size()); ++slot) {
        if (perSlot[slot] > kPlaybackVoices) {
            PlaybackRefusal refusal;
            refusal.kind = PlaybackRefusal::Kind::CrowdedSlot;
            refusal.bar = (slot - 1) / beats + 1;
            refusal.beat = (slot - 1) % beats + 1;
            return refusal;
        }
    }

    PlaybackRefusal overrun;
    overrun.kind = PlaybackRefusal::Kind::BarOverrun;
    std::vector<const PlaybackNote*> overrunning;
    for (const PlaybackNote& note : notes) {
        if (note.surface != 0 || isChordMember(note)) {
            continue;
        }
        // This is the 0-based beat of the note within its bar. With 4 beats, a note in slot 3 has
        // 2 beats left, so a whole note covering 4 slots at beat unit 4 overruns.
        int beatInBar = (slotOf(note.centreX) - 1) % beats;
        if (slotsCovered(note.tag, metre.beatUnit) > beats - beatInBar) {
            overrun.overrunNotes.push_back(note.index);
            overrunning.push_back(&note);
        }
    }
    if (!overrun.overrunNotes.empty()) {
        // Names follow score order; notes in one slot keep their input order.
        std::stable_sort(overrunning.begin(), overrunning.end(),
                         [](const PlaybackNote* a, const PlaybackNote* b) {
                             return slotOf(a->centreX) < slotOf(b->centreX);
                         });
        for (const PlaybackNote* note : overrunning) {
            overrun.namedNotes.push_back(refusedNote(*note, metre.beatsPerBar));
        }
        return overrun;
    }
    return std::nullopt;
}

ScheduleBuild buildSchedule(std::span<const PlaybackNote> notes, const PlaybackMetre& metre) {
    ScheduleBuild build;
    const int slots = std::max(metre.slotCount(), 0);
    build.schedule.scores = {ScoreSchedule(slots), ScoreSchedule(slots)};

    std::vector<const PlaybackNote*> sorted;
    for (const PlaybackNote& note : notes) {
        if (!isChordMember(note) && (note.surface == 0 || note.surface == 1)) {
            sorted.push_back(&note);
        }
    }
    if (sorted.empty()) {
        // With nothing to play, the build returns a default-constructed refusal and empty tables.
        build.refusal = PlaybackRefusal{};
        return build;
    }
    // Ordering by index decides which notes a full slot keeps: the first kPlaybackVoices by index,
    // with the rest ignored.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const PlaybackNote* a, const PlaybackNote* b) { return a->index < b->index; });

    for (int score = 0; score < 2; ++score) {
        ScoreSchedule& table = build.schedule.scores[score];
        for (int slot = 1; slot <= slots; ++slot) {
            std::vector<const PlaybackNote*> chord;
            for (const PlaybackNote* note : sorted) {
                if (note->surface == score && slotOf(note->centreX) == slot &&
                    chord.size() < kPlaybackVoices) {
                    chord.push_back(note);
                }
            }
            // Missing voices are pitch 0 and so the lowest; equal pitches keep the later higher.
            std::stable_sort(
                chord.begin(), chord.end(),
                [](const PlaybackNote* a, const PlaybackNote* b) { return a->pitch < b->pitch; });
            // Voices fill from the top. With two notes, voice starts at kPlaybackVoices - 2, so
            // the lower pitch takes the second-highest voice and the higher pitch the highest.
            int voice = kPlaybackVoices - static_cast<int>(chord.size());
            for (const PlaybackNote* note : chord) {
                ++voice;
                // A non-positive pitch still uses up its voice but writes nothing.
                if (note->pitch <= 0) {
                    continue;
                }
                table.on[slot][voice] = note->pitch;
                table.notes[slot][voice] = note->index;
                int length = 1;
                if (std::optional<NoteTag> tag = parseNoteTag(note->tag)) {
                    length = noteLengthInSlots(tag->value, metre.beatUnit);
                }
                // The first note that does not last a whole number of slots ends the build,
                // leaving the tables partly filled alongside the refusal.
                if (length <= 0) {
                    PlaybackRefusal refusal;
                    refusal.kind = length == 0 ? PlaybackRefusal::Kind::ShorterThanSlot
                                               : PlaybackRefusal::Kind::NotWholeSlots;
                    refusal.beatUnit = metre.beatUnit;
                    refusal.namedNotes = {refusedNote(*note, metre.beatsPerBar)};
                    build.refusal = refusal;
                    return build;
                }
                // A note held past the last slot (possible on the answer score, which is not
                // checked for bar overruns) is cut at the end of the tables.
                for (int k = 1; k < length && slot + k <= slots; ++k) {
                    table.on[slot + k][voice] = note->pitch;
                }
                // A note in slot 3 with length 2 sounds in slots 3 and 4 and is released in row 5;
                // any later release is moved to row slots + 1.
                if (slot + length <= slots + 1) {
                    table.off[slot + length][voice] = note->pitch;
                } else {
                    table.off[slots + 1][voice] = note->pitch;
                }
            }
        }
    }
    return build;
}

} // namespace velsora
