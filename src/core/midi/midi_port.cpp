/*
 * Turns MidiOutput's numeric results into error texts for the user and tracks whether the one
 * output can be used. m_open is true only when built with a non-null output, and close clears it.
 * After that every call returns without touching the device.
 */
#include "core/midi/midi_port.h"

#include "core/fixed_texts.h"

namespace velsora {

MidiPort::MidiPort(std::unique_ptr<MidiOutput> output)
    : m_output(std::move(output)), m_open(m_output != nullptr) {}

std::optional<std::string> MidiPort::noteOn(int note, int velocity) {
    return send(shortMessage(note, velocity));
}

std::optional<std::string> MidiPort::send(MidiShortMessage message) {
    if (!available()) {
        return std::nullopt;
    }
    const int result = m_output->sendShortMessage(message);
    if (result != 0) {
        // The code is appended in decimal, e.g. result 5 gives the fixed prefix followed by "5".
        return fixed_texts::kMidiSendError + std::to_string(result);
    }
    return std::nullopt;
}

std::vector<std::string> MidiPort::allNotesOff() {
    std::vector<std::string> errors;
    // That is 43 sends, and a failed send does not stop the ones after it.
    for (int note = kLowestScoreNote; note <= kHighestScoreNote; ++note) {
        if (auto error = noteOn(note, 0)) {
            errors.push_back(std::move(*error));
        }
    }
    return errors;
}

std::optional<std::string> MidiPort::close() {
    if (!available()) {
        return std::nullopt;
    }
    // The flag is cleared before closing, so the port reads unavailable whatever close returns.
    m_open = false;
    const int result = m_output->close();
    if (result != 0) {
        return fixed_texts::kMidiCloseError + std::to_string(result);
    }
    return std::nullopt;
}

std::string midiOpenErrorText(int result, std::string_view firstAdvice,
                              std::string_view secondAdvice) {
    std::string text = fixed_texts::kMidiOpenError + std::to_string(result);
    // The code line and the first advice are separated by '\r', the two advice messages by '\n'.
    text += '\r';
    text += firstAdvice;
    text += '\n';
    text += secondAdvice;
    return text;
}

} // namespace velsora
