#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/midi/midi_output.h"

namespace velsora {

// The single MIDI output of the program, held from start-up to shutdown. When no device could be
// opened every call is a no-op, and playback simply makes no sound.
class MidiPort {
public:
    // The score range that allNotesOff silences key by key.
    static constexpr int kLowestScoreNote = 41;
    static constexpr int kHighestScoreNote = 83;

    MidiPort() = default;
    // A null output gives an unavailable port.
    explicit MidiPort(std::unique_ptr<MidiOutput> output);

    MidiPort(MidiPort&&) noexcept = default;
    MidiPort& operator=(MidiPort&&) noexcept = default;

    // True while a device is open.
    bool available() const { return m_output != nullptr && m_open; }

    // Sends one note-on on channel 2; velocity 0 ends the note. Returns the error text to show
    // in a plain message box when the device rejects the message; the port stays open.
    std::optional<std::string> noteOn(int note, int velocity);
    // Sends any short message, such as the instrument and volume of the options; the same
    // error text as noteOn.
    std::optional<std::string> send(MidiShortMessage message);

    // Sends note-on with velocity 0 for every note of the score range 41..83, in ascending order,
    // and returns the error texts of the sends that failed (empty when all succeeded or the port
    // is unavailable). Stopping the playback timer and clearing the score's selection belong to
    // the caller, which owns the timer and the selection.
    std::vector<std::string> allNotesOff();

    // Closes the device when open and marks the port unavailable even when closing fails, since
    // the program is ending anyway. Returns the error text to show for a failed close.
    std::optional<std::string> close();

    // The device, for diagnostics; null when the port never had one.
    const MidiOutput* output() const { return m_output.get(); }

private:
    std::unique_ptr<MidiOutput> m_output;
    bool m_open = false;
};

// The text shown when an existing device fails to open: the device's result code, then the two
// catalogue messages that explain what the user can do (messages 43 and 44).
std::string midiOpenErrorText(int result, std::string_view firstAdvice,
                              std::string_view secondAdvice);

} // namespace velsora
