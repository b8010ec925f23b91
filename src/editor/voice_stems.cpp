/*
 * Chooses stem directions for two voices on one staff in the same slot. setVoiceStems gathers the
 * other visible notes of the same surface, slot and staff that are not chord members; only when
 * exactly one is found does stemOfVoice compare the heights and set both stems.
 */
#include "voice_stems.h"

#include <cctype>
#include <vector>

namespace velsora {

namespace {

bool onTrebleStaff(const Score& score, const ScoreItem& note) {
    return score.rawIndexOfItem(note) > 16;
}

void setStem(ScoreItem& note, StemDirection stem) {
    note.caption = withStem(note.caption, stem);
}

} // namespace

// A smaller y stands higher, so the higher note stems up: 120 against 140 gives Up.
std::optional<StemDirection> stemOfVoice(double centreY, double otherVoiceCentreY) {
    if (centreY == otherVoiceCentreY) {
        return std::nullopt;
    }
    return centreY < otherVoiceCentreY ? StemDirection::Up : StemDirection::Down;
}

void setVoiceStems(ScoreModel& model, int noteIndex) {
    Score& score = model.score();
    ScoreItem* note = score.note(noteIndex);
    if (note == nullptr || !note->isUser()) {
        return;
    }
    const int slot = score.slotOfItem(*note);
    const bool treble = onTrebleStaff(score, *note);
    std::vector<int> sharing;
    for (const auto& [index, other] : score.notes().elements()) {
        if (index > 0 && index != noteIndex && other.visible && other.surface == note->surface &&
            !other.isChordMember() && score.slotOfItem(other) == slot &&
            onTrebleStaff(score, other) == treble) {
            sharing.push_back(index);
        }
    }
    // No other note, or two or more, leaves every stem as it is.
    if (sharing.size() != 1) {
        return;
    }
    ScoreItem* other = score.note(sharing.front());
    std::optional<StemDirection> stem = stemOfVoice(note->centreY(), other->centreY());
    if (!stem) {
        return;
    }
    setStem(*note, *stem);
    // The other note turns only if it is a user note and not the keyboard note being placed.
    if (other->isUser() && sharing.front() != model.editing().keyboardNote) {
        setStem(*other, *stem == StemDirection::Up ? StemDirection::Down : StemDirection::Up);
    }
}

} // namespace velsora
