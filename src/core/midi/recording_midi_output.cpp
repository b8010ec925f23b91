/*
 * A MidiOutput that records each message with the current stamp and returns set results instead of
 * driving a device, so the messages sent can be checked afterwards.
 */
#include "core/midi/recording_midi_output.h"

namespace velsora {

int RecordingMidiOutput::sendShortMessage(MidiShortMessage message) {
    m_entries.push_back({message, m_stamp});
    return m_sendResult;
}

int RecordingMidiOutput::close() {
    // Closing counts each call and does not stop recording; later sends are still stored.
    m_closed = true;
    ++m_closeCount;
    return m_closeResult;
}

std::vector<MidiShortMessage> RecordingMidiOutput::messages() const {
    std::vector<MidiShortMessage> result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        result.push_back(entry.message);
    }
    return result;
}

} // namespace velsora
