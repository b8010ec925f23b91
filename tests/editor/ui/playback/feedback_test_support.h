#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "core/midi/midi_port.h"
#include "core/midi/recording_midi_output.h"
#include "core/ui/animation_pacer.h"
#include "core/ui/message_presenter.h"
#include "editor/ui/playback/step_waiter.h"

namespace velsora::testing {

// Records the message boxes and beeps instead of showing them.
class RecordingPresenter : public MessagePresenter {
public:
    MessageAnswer show(const MessageRequest& request) override {
        shown.push_back(request);
        return MessageAnswer::Ok;
    }
    void beep() override { ++beeps; }

    std::vector<MessageRequest> shown;
    int beeps = 0;
};

// Animations run to their end at once.
class InstantPacer : public AnimationPacer {
public:
    void pace() override {}
    void begin() override {}
};

class InstantSteps : public StepWaiter {
public:
    void waitStep() override { ++steps; }
    int steps = 0;
};

// A MIDI port whose messages are kept; the recording stays reachable through output.
struct RecordingPort {
    RecordingPort() {
        auto recording = std::make_unique<RecordingMidiOutput>();
        output = recording.get();
        port = MidiPort(std::move(recording));
    }

    // (note, velocity, stamp) of every note-on sent since the last clear.
    struct Sent {
        int note = 0;
        int velocity = 0;
        std::int64_t stamp = 0;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent() const {
        std::vector<Sent> result;
        for (const RecordingMidiOutput::Entry& entry : output->entries()) {
            result.push_back(
                {messageData1(entry.message), messageData2(entry.message), entry.stamp});
        }
        return result;
    }

    RecordingMidiOutput* output = nullptr;
    MidiPort port;
};

// The pane area with the score window in it, as the slide-in panels see them.
struct PaneArea {
    PaneArea() {
        area.resize(900, 420);
        scoreWindow = new QWidget(&area);
        scoreWindow->setGeometry(0, 0, 900, 300);
        area.show();
    }
    QWidget area;
    QWidget* scoreWindow = nullptr;
};

} // namespace velsora::testing
