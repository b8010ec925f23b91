#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/midi/midi_output.h"
#include "core/startup_files.h"
#include "shell/splash_timing.h"

class QWidget;

namespace velsora {

class AnimationPacer;
class AuthoringDialogs;
class FileChooser;
class MessagePresenter;
class PrintDialogs;

// The outcome of opening the MIDI output at start-up: the device, or a warning to show.
struct MidiStartup {
    std::unique_ptr<MidiOutput> output;
    std::string warning;
};

// Everything the windows take from the outside world, so that tests can replace it: message
// boxes, file dialogs, the pace of animations, the clock, chance, the MIDI device, the modal
// windows.
struct ShellServices {
    ShellServices(MessagePresenter& messagePresenter, FileChooser& fileChooser,
                  AnimationPacer& animationPacer)
        : messages(messagePresenter), files(fileChooser), pacer(animationPacer) {}

    MessagePresenter& messages;
    FileChooser& files;
    AnimationPacer& pacer;
    SecondsClock clock = steadySecondsClock();
    RandomSource random = clockSeededRandom();
    // Opens the MIDI output; the two texts are messages 43 and 44 for the open-failure report.
    std::function<MidiStartup(const std::string& advice1, const std::string& advice2)> openMidi;
    // Shows the old-format conversion window modally.
    std::function<void(QWidget* owner)> runConversionWindow;
    // Starts the system information tool; false when there is none or it did not start.
    std::function<bool()> startSystemInfo;
    // The sequencer's MIDI ports the options offer.
    std::function<std::vector<std::string>()> listMidiPorts;
    // The login, new-exercise and create-exercise windows; the real ones when not set.
    AuthoringDialogs* authoringDialogs = nullptr;
    // The print dialogs; null: Qt's own, owned by the main frame.
    PrintDialogs* printing = nullptr;
};

} // namespace velsora
