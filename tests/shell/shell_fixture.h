#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/animation_pacer.h"
#include "core/ui/message_presenter.h"
#include "document/exercise_file.h"
#include "document/ui/file_chooser.h"
#include "shell/app_state.h"
#include "shell/ui/shell_services.h"
#include "support/sample_exercise.h"
#include "support/temp_folder.h"

namespace velsora::testing {

// Records the message boxes and answers questions from a queue (No when it is empty).
class RecordingPresenter : public MessagePresenter {
public:
    MessageAnswer show(const MessageRequest& request) override;
    void beep() override { ++beeps; }

    std::vector<MessageRequest> shown;
    std::deque<MessageAnswer> answers;
    int beeps = 0;
    // Called with every box, e.g. to note the clock at that moment.
    std::function<void(const MessageRequest&)> onShow;
};

// Chooses the queued paths instead of showing file dialogs; an empty queue cancels.
class ScriptedChooser : public FileChooser {
public:
    std::optional<std::string> chooseOpenPath(const FileDialogRequest& request) override;
    std::optional<std::string> chooseSavePath(const FileDialogRequest& request) override;

    std::deque<std::string> paths;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
};

// Runs animations to their end at once.
class InstantPacer : public AnimationPacer {
public:
    void pace() override { ++steps; }
    void begin() override {}
    int steps = 0;
};

// An application folder in a fresh temporary folder holding the installed data files.
class TempAppFolder {
public:
    TempAppFolder();
    // The folder with a trailing '/'.
    std::string path() const { return m_folder.withSlash(); }
    std::string file(const std::string& name) const { return m_folder.file(name); }
    void remove(const std::string& name) const;

private:
    TempFolder m_folder;
};

// The soprano sample exercise, the kind the windows open in these tests.
inline ExerciseFileContent exercise(const std::string& exerciseId) {
    return sampleExercise(GivenVoice::Soprano, exerciseId);
}
void writeExercise(const std::string& path, const ExerciseFileContent& content);

// Everything an Application needs, with the outside world replaced.
struct ShellHarness {
    explicit ShellHarness(bool midiAvailable = false);

    TempAppFolder folder;
    RecordingPresenter presenter;
    ScriptedChooser chooser;
    InstantPacer pacer;
    ShellServices services;
    AppState state;
    double clockSeconds = 100.0;
    int conversionWindows = 0;
};

} // namespace velsora::testing
