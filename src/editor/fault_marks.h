#pragma once

#include <map>
#include <string>
#include <vector>

namespace velsora {

class ScoreModel;

// Gives the notes a correction painted red the words that explain them, replacing earlier ones.
void setFaultTips(ScoreModel& model, std::map<int, std::string> tips);

// Emphasises the notes of one fault over their red marks and scrolls the exercise score so that
// they are in view; an empty list takes the emphasis away.
void emphasiseFaultNotes(ScoreModel& model, std::vector<int> notes);

// The explanation of a note that is still red; empty for any other note.
std::string faultTipOf(const ScoreModel& model, int note);

// Whether the note is one of the picked fault's notes and still red.
bool isEmphasisedFault(const ScoreModel& model, int note);

} // namespace velsora
