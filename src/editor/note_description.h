#pragma once

#include <string>

namespace velsora {

// The Japanese name of a note value as a student reads it: "全音符", "2分音符", "付点4分音符" ...
// A value the score does not write is simply "音符".
std::string noteValueName(double value);

// Names a note by where it begins and its value, for messages that must point at one note:
// "2小節3拍目の8分音符".
std::string describeNote(int bar, int beat, double value);

} // namespace velsora
