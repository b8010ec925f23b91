/*
 * Presents the RtMidi library's ALSA output as a MidiOutput. connect creates the library object
 * and points its error callback at a heap AlsaErrorState. Every later operation clears that
 * state's code, calls the library, reads back any code the callback left, and maps thrown library
 * errors to the same numbering. The expected order is connect, then portNames and openPort, then
 * sends, then close; the destructor also runs close.
 */
#include "core/midi/alsa_midi_output.h"

#include <exception>

#include <rtmidi/RtMidi.h>

namespace velsora {

namespace {

constexpr const char* kClientName = "Velsora";
constexpr const char* kPortName = "Velsora output";

int codeOf(RtMidiError::Type type) {
    // Enum value 0 becomes 1, so no library error kind can read as success.
    return static_cast<int>(type) + 1;
}

// The state is the AlsaErrorState handed over in connect. Each report overwrites the previous one,
// so only the last error of a call is kept.
void recordError(RtMidiError::Type type, const std::string& text, void* state) {
    auto* error = static_cast<AlsaErrorState*>(state);
    error->code = codeOf(type);
    error->text = text;
}

} // namespace

Result<std::unique_ptr<AlsaMidiOutput>> AlsaMidiOutput::connect() {
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<AlsaMidiOutput> output(new AlsaMidiOutput);
    // The state sits on the heap, so the pointer given to the callback stays at one address for
    // the object's lifetime.
    output->m_error = std::make_unique<AlsaErrorState>();
    // The library reports a missing sequencer by throwing from the constructor; once the
    // callback is installed, later errors arrive there instead.
    try {
        output->m_midi = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
        output->m_midi->setErrorCallback(&recordError, output->m_error.get());
    } catch (const RtMidiError& error) {
        return Error{error.getMessage(), codeOf(error.getType())};
    } catch (const std::exception& error) {
        return Error{error.what(), codeOf(RtMidiError::UNSPECIFIED)};
    }
    return output;
}

AlsaMidiOutput::~AlsaMidiOutput() {
    close();
}

std::vector<std::string> AlsaMidiOutput::portNames() {
    std::vector<std::string> names;
    // After close has reset m_midi, the list is empty.
    if (m_midi == nullptr) {
        return names;
    }
    try {
        const unsigned count = m_midi->getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            names.push_back(m_midi->getPortName(i));
        }
    } catch (const std::exception&) {
        // A port that vanished while listing ends the list; the ones found so far stay usable.
    }
    return names;
}

int AlsaMidiOutput::openPort(unsigned index) {
    if (m_midi == nullptr) {
        return codeOf(RtMidiError::INVALID_USE);
    }
    try {
        // Opening a port that does not exist crashes inside the library, so check first.
        if (index >= m_midi->getPortCount()) {
            return codeOf(RtMidiError::INVALID_PARAMETER);
        }
        // The code is cleared first, so an error left by an earlier call is not taken for this
        // open's result.
        m_error->code = 0;
        // The name is read before opening and stored only on success, so name() keeps the last
        // port that opened.
        const std::string name = m_midi->getPortName(index);
        m_midi->openPort(index, kPortName);
        if (m_error->code != 0) {
            return m_error->code;
        }
        // An open that neither threw nor called back but left no port open is reported as a driver
        // error.
        if (!m_midi->isPortOpen()) {
            return codeOf(RtMidiError::DRIVER_ERROR);
        }
        m_portName = name;
    } catch (const RtMidiError& error) {
        return codeOf(error.getType());
    } catch (const std::exception&) {
        return codeOf(RtMidiError::UNSPECIFIED);
    }
    return 0;
}

int AlsaMidiOutput::sendShortMessage(MidiShortMessage message) {
    if (m_midi == nullptr || !m_midi->isPortOpen()) {
        // With no open port the message is dropped and 0 is returned, which matches MidiOutput's
        // rule that sends after close are ignored.
        return 0;
    }
    const unsigned char bytes[3] = {messageStatus(message), messageData1(message),
                                    messageData2(message)};
    try {
        m_error->code = 0;
        m_midi->sendMessage(bytes, sizeof bytes);
        // The result is whatever the callback reported during the send, or 0 if it reported
        // nothing.
        return m_error->code;
    } catch (const RtMidiError& error) {
        return codeOf(error.getType());
    } catch (const std::exception&) {
        return codeOf(RtMidiError::UNSPECIFIED);
    }
}

int AlsaMidiOutput::close() {
    if (m_midi == nullptr) {
        return 0;
    }
    int result = 0;
    try {
        m_error->code = 0;
        m_midi->closePort();
        result = m_error->code;
    } catch (const RtMidiError& error) {
        result = codeOf(error.getType());
    } catch (const std::exception&) {
        result = codeOf(RtMidiError::UNSPECIFIED);
    }
    // The library object is released even after an error, so a second close, such as the
    // destructor's, returns 0.
    m_midi.reset();
    return result;
}

bool isThroughPort(std::string_view portName) {
    // The test is a case-sensitive substring match.
    return portName.find("Midi Through") != std::string_view::npos;
}

} // namespace velsora
