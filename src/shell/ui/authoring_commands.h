#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/exercise_authoring.h"

namespace velsora {

struct AppState;
class AuthoringDialogs;
class MainFrame;
class MessagePresenter;

// The authoring commands of the File menu: New (after the author logged in once for the run) and
// Create Exercises, which locks the written part as the given voice and saves the exercise.
class AuthoringCommands {
public:
    AuthoringCommands(AppState& state, MainFrame& frame, AuthoringDialogs& dialogs,
                      MessagePresenter& messages);

    void newExercise();
    void createExercise();

private:
    bool logIn();
    // Asks before chord symbols of beats without a note are dropped by the lock; false stops.
    bool confirmDroppedChordSymbols();

    AppState& m_state;
    MainFrame& m_frame;
    AuthoringDialogs& m_dialogs;
    MessagePresenter& m_messages;
    // What the author entered for an exercise whose save did not happen, offered again.
    std::optional<AuthoringForm> m_unsavedForm;
};

// Asked before Create Exercises drops chord symbols: the beats are listed.
std::string droppedChordSymbolsQuestion(const std::vector<int>& beats);

} // namespace velsora
