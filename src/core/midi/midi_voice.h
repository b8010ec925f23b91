#pragma once

#include <vector>

#include "core/midi/midi_output.h"

namespace velsora {

// The messages that set the instrument (General MIDI program) and the volume of the channel the
// score plays on, sent once after the device opened and again when the options change.
std::vector<MidiShortMessage> playbackVoiceMessages(int program, int volume);

} // namespace velsora
