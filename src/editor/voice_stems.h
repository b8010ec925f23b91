#pragma once

#include <optional>

#include "note_value.h"
#include "score_model.h"

namespace velsora {

// Two voices share each staff, and each voice keeps its own stem direction: the upper voice of a
// staff (soprano, tenor) stems up, the lower one (alto, bass) down. A note higher than the other
// voice's note is the upper voice; at the same height the voices cannot be told apart.
[[nodiscard]] std::optional<StemDirection> stemOfVoice(double centreY, double otherVoiceCentreY);

// Gives a newly written note the stem of its voice when its staff already holds exactly one note
// of the other voice in the same beat, and turns a student's note of that other voice to its own
// voice's stem, so that the two read as two voices and not as one chord. Given notes keep theirs.
void setVoiceStems(ScoreModel& model, int note);

} // namespace velsora
