#include "shell_fixture.h"

#include <cstdlib>
#include <unistd.h>

#include "core/midi/recording_midi_output.h"

namespace velsora::testing {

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

std::optional<std::string> ScriptedChooser::chooseOpenPath(const FileDialogRequest& request) {
    openRequests.push_back(request);
    if (paths.empty()) {
        return std::nullopt;
    }
    std::string path = paths.front();
    paths.pop_front();
    return path;
}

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
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velsora-shell-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
    for (const char* name : {"Message1.mgt", "Chord2.crd", "Hint.mgt"}) {
        std::filesystem::copy_file(std::filesystem::path(VELSORA_TEST_DATA_DIR) / name,
                                   m_path / name);
    }
}

TempAppFolder::~TempAppFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempAppFolder::remove(const std::string& name) const {
    std::filesystem::remove(m_path / name);
}

ExerciseFileContent exercise(const std::string& exerciseId) {
    ExerciseFileContent content;
    ExerciseHeader& h = content.header;
    h.barCount = 2;
    h.validChordCount = 5;
    h.exerciseName = "ソプラノ課題 第1番";
    h.exerciseText = "与えられたソプラノに下三声を書きなさい。";
    h.isBassExercise = false;
    h.keySignature = 1;
    h.homePageAddress = "0102https://example.org/harmony/";
    h.exerciseId = exerciseId;
    h.beatsPerBar = 4;
    h.beatUnit = 4;

    NoteRecord note;
    note.absNoteNum = 16;
    note.absTime = 1;
    note.caption = "q";
    note.fontName = "zidez2";
    note.fontSize = 26;
    note.height = 37.5f;
    note.iCaption = 4;
    note.index = 1;
    note.left = 120;
    note.linkItem = "0";
    note.stdNoteNum = 71;
    note.tag = "L4";
    note.top = 71;
    note.width = 18;
    NoteRecord box;
    box.labelType = LabelType::ChordBox;
    box.absTime = 1;
    box.caption = "I";
    box.index = 1;
    box.left = 110;
    box.top = 225;
    box.linkItem = "0";
    box.tag = "L0001";
    content.noteRecords = {note, box};
    return content;
}

void writeExercise(const std::string& path, const ExerciseFileContent& content) {
    auto written = writeExerciseFile(path, content);
    if (!written) {
        std::abort();
    }
}

ShellHarness::ShellHarness(bool midiAvailable) : services(presenter, chooser, pacer) {
    state.appFolder = folder.path();
    services.clock = [this] {
        clockSeconds += 0.25;
        return clockSeconds;
    };
    services.random = [] { return 0.0; };
    services.openMidi = [midiAvailable](const std::string&, const std::string&) {
        MidiStartup midi;
        if (midiAvailable) {
            midi.output = std::make_unique<RecordingMidiOutput>();
        }
        return midi;
    };
    services.runConversionWindow = [this](QWidget*) { ++conversionWindows; };
}

} // namespace velsora::testing
