#pragma once

#include <cstdint>
#include <string>

namespace velsora {

// A MIDI short message packed into one word, lowest byte first: the status, then the two data
// bytes.
using MidiShortMessage = std::uint32_t;

// Every message the program sends is a note-on on MIDI channel 2; velocity 0 ends the note.
inline constexpr std::uint8_t kNoteOnChannel2 = 0x91;

// note * 256 + 0x91 + velocity * 65536 in 32-bit arithmetic (wrapping like the device API does).
constexpr MidiShortMessage shortMessage(int note, int velocity) {
    return static_cast<std::uint32_t>(note) * 256u + kNoteOnChannel2 +
           static_cast<std::uint32_t>(velocity) * 65536u;
}

constexpr std::uint8_t messageStatus(MidiShortMessage message) {
    return static_cast<std::uint8_t>(message & 0xFFu);
}
constexpr std::uint8_t messageData1(MidiShortMessage message) {
    return static_cast<std::uint8_t>((message >> 8) & 0xFFu);
}
constexpr std::uint8_t messageData2(MidiShortMessage message) {
    return static_cast<std::uint8_t>((message >> 16) & 0xFFu);
}

// One opened MIDI output device. Results are 0 on success or a non-zero device error code that
// the caller shows to the user.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;

    virtual int sendShortMessage(MidiShortMessage message) = 0;
    // Releases the device; further sends are ignored. Closing twice is harmless.
    virtual int close() = 0;
    // A short description of the device for diagnostics, e.g. the port name.
    virtual std::string name() const = 0;
};

} // namespace velsora
