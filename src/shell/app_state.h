#pragma once

#include <string>

#include "command_line.h"
#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "core/midi/midi_port.h"
#include "core/preferences.h"
#include "core/settings.h"
#include "document/exercise_document.h"
#include "document/notice.h"
#include "menu_state.h"
#include "pending_command.h"

namespace velsora {

// The state of the running program shared by its windows. One instance lives for the whole run
// and is handed to every window by reference.
struct AppState {
    CommandLineOptions options;
    // The folder holding the data files, ending in '/'.
    std::string appFolder;
    PendingCommand pendingCommand = PendingCommand::start();
    TextCatalogue messageTexts;
    TextCatalogue hintTexts;
    ChordCatalogue chordCatalogue;
    MidiPort midiPort;
    Settings settings = defaultSettings();
    std::string settingsPath;
    bool settingsFileExisted = false;
    // The options beyond the settings record, in their own file in the configuration folder;
    // an empty path keeps them for this run only.
    Preferences preferences;
    std::string preferencesPath;
    // The paths last chosen in the save and open dialogs; the next dialog starts there.
    std::string lastSavePath;
    std::string lastOpenPath;
    // The help folder, ending in '/'; empty when the program has no help.
    std::string helpFilePath;
    ExerciseDocument document;
    // Set by the first successful login; it lasts for the rest of the run.
    bool authorLoggedIn = false;
    MenuState menus = MenuState::created(false);

    // Message n of the catalogue; empty for a number the catalogue does not have.
    const std::string& message(int number) const { return messageTexts.text(number); }
    MessageLookup messageLookup() const {
        return [this](int number) { return message(number); };
    }
};

} // namespace velsora
