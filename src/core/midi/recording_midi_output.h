#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/midi/midi_output.h"

namespace velsora {

// A back end that keeps every message instead of sounding it, for tests of the engine and the
// windows. It can be told to fail so that the error paths can be exercised.
class RecordingMidiOutput : public MidiOutput {
public:
    struct Entry {
        MidiShortMessage message = 0;
        // The stamp set by setStamp() when the message arrived (a timer tick, milliseconds, ...).
        std::int64_t stamp = 0;
    };

    int sendShortMessage(MidiShortMessage message) override;
    int close() override;
    std::string name() const override { return "recording"; }

    void setStamp(std::int64_t stamp) { m_stamp = stamp; }
    // Non-zero codes make every following send or the close fail with that code.
    void setSendResult(int result) { m_sendResult = result; }
    void setCloseResult(int result) { m_closeResult = result; }

    // Every send attempt, the failed ones included, in order of arrival.
    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<MidiShortMessage> messages() const;
    void clear() { m_entries.clear(); }
    bool closed() const { return m_closed; }
    int closeCount() const { return m_closeCount; }

private:
    std::vector<Entry> m_entries;
    std::int64_t m_stamp = 0;
    int m_sendResult = 0;
    int m_closeResult = 0;
    bool m_closed = false;
    int m_closeCount = 0;
};

} // namespace velsora
