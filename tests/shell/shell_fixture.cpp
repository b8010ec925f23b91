/*
 * Implements test doubles for the application's outside world. A presenter and a file chooser
 * record every request and answer from queues. A temporary application folder is seeded with data
 * files. A harness wires these into ShellServices with a stepping clock, a fixed random source and
 * an optional recording MIDI output.
 */
#include "shell_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/midi/recording_midi_output.h"

namespace velsora::testing {

// The request is recorded and onShow is called before an answer is taken, so a hook sees every
// box. With an empty queue, an Ok-only box answers Ok and every other box answers No.
MessageAnswer RecordingPresenter::show(const MessageRequest& request) {
    shown.push_back(request);
    if (onShow) {
        onShow(request);
    }
    if (answers.empty()) {
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Each call consumes one queued path, in order; an empty queue returns nullopt, as a cancelled
// dialog would.
std::optional<std::string> ScriptedChooser::chooseOpenPath(const FileDialogRequest& request) {
    openRequests.push_back(request);
    if (paths.empty()) {
        return std::nullopt;
    }
    std::string path = paths.front();
    paths.pop_front();
    return path;
}

// Uses the same queue as chooseOpenPath, so open and save dialogs take paths in the order they are
// asked for.
std::optional<std::string> ScriptedChooser::chooseSavePath(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    if (paths.empty()) {
        return std::nullopt;
    }
    std::string path = paths.front();
    paths.pop_front();
    return path;
}

TempAppFolder::TempAppFolder() {
    // Copies the three data files from the test data directory; copy_file throws if one is missing
    // or already present.
    for (const char* name : {"Message1.mgt", "Chord2.crd", "Hint.mgt"}) {
        std::filesystem::copy_file(std::filesystem::path(VELSORA_TEST_DATA_DIR) / name,
                                   m_folder.path() / name);
    }
}

void TempAppFolder::remove(const std::string& name) const {
    std::filesystem::remove(m_folder.path() / name);
}

void writeExercise(const std::string& path, const ExerciseFileContent& content) {
    auto written = writeExerciseFile(path, content);
    // Aborts instead of returning, so no test runs on a file that was not written.
    if (!written) {
        std::abort();
    }
}

ShellHarness::ShellHarness(bool midiAvailable) : services(presenter, chooser, pacer) {
    state.appFolder = folder.path();
    // Each reading advances 0.25 seconds from clockSeconds: 100.25 first, then 100.5, so time
    // moves only when the application reads it.
    services.clock = [this] {
        clockSeconds += 0.25;
        return clockSeconds;
    };
    services.random = [] { return 0.0; };
    // midiAvailable is captured by value because the harness does not store it; when it is false
    // the startup result carries no output.
    services.openMidi = [midiAvailable](const std::string&, const std::string&) {
        MidiStartup midi;
        if (midiAvailable) {
            midi.output = std::make_unique<RecordingMidiOutput>();
        }
        return midi;
    };
    // Counts the requests instead of opening a window.
    services.runConversionWindow = [this](QWidget*) { ++conversionWindows; };
}

} // namespace velsora::testing
