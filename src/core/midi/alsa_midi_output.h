#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/midi/midi_output.h"
#include "core/result.h"

class RtMidiOut;

namespace velsora {

// What the MIDI library last reported through its error callback.
struct AlsaErrorState {
    int code = 0;
    std::string text;
};

// An output port of the ALSA sequencer (an external device, a hardware synthesizer or a software
// synthesizer running as a sequencer client). Result codes are the MIDI library's error type
// plus one, so that its mildest kind, a warning, still reads as a failure.
class AlsaMidiOutput : public MidiOutput {
public:
    // Connects to the sequencer; an error when the machine has none (no /dev/snd/seq).
    static Result<std::unique_ptr<AlsaMidiOutput>> connect();
    ~AlsaMidiOutput() override;

    // The sequencer's writable ports, as "client:port client-number:port-number".
    std::vector<std::string> portNames();
    // Connects to one port; 0 or an error code. A wrong index is an error, not a crash.
    int openPort(unsigned index);

    int sendShortMessage(MidiShortMessage message) override;
    int close() override;
    std::string name() const override { return m_portName; }

private:
    AlsaMidiOutput() = default;

    std::unique_ptr<RtMidiOut> m_midi;
    std::unique_ptr<AlsaErrorState> m_error;
    std::string m_portName;
};

// The kernel's loopback port forwards messages to whatever is connected to it and sounds by
// itself nowhere, so it is a last resort.
bool isThroughPort(std::string_view portName);

} // namespace velsora
