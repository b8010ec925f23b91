#pragma once

#include <vector>

namespace velsora {

class ScoreModel;

// Create Exercises: every note written on the answer score becomes given ("L"), and so does the
// chord symbol of each beat that holds a note; the chord boxes of beats without a note go. Notes
// of the chord-member panel and items of other surfaces are left alone.
void lockGivenPart(ScoreModel& model);

// The beats whose chord box holds a chord symbol but no note starts there: locking would drop
// those symbols, so the author is asked first.
std::vector<int> chordSymbolsLostByLock(const ScoreModel& model);

} // namespace velsora
