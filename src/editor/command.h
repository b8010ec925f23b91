#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velsora {

// Everything the user can ask the program to do from the menu bar, the score tool bar or a key.
// Menus, tool bar and keys all dispatch these values; nothing translates between vocabularies.
enum class Command : int {
    // File
    AuthoringView,
    New,
    Open,
    Save,
    SaveAs,
    CreateExercise,
    ModifyExercise,
    FileDetails,
    CreateAnswers,
    OpenAnswers,
    ExportImage,
    ExportTrimmedImage,
    PrintScore,
    PrintBrowserPage,
    ExportPdf,
    ExportMusicXml,
    ExportMidi,
    Correct,
    Exit,
    // Edit
    Undo,
    Redo,
    SemitoneUp,
    SemitoneDown,
    Delete,
    FlipStems,
    // Select
    EditMode,
    WriteMode,
    PianoMode,
    FreeNoteValue,
    StemsDown,
    Dotted,
    WholeNote,
    HalfNote,
    QuarterNote,
    EighthNote,
    // Play
    Play,
    Stop,
    Rewind,
    AutoRewind,
    Repeat,
    // View
    ShowScoreToolBar,
    ShowBrowserToolBar,
    ShowStatusBar,
    ShowChordMembers,
    ShowNoteNamePanel,
    ZoomIn,
    ZoomOut,
    ActualSize,
    FitToWindow,
    ChordInput,
    FullScreenBrowser,
    SwapPanes,
    IntroPageAtStart,
    Options,
    HomePage,
    // Help
    HelpContents,
    HelpSearch,
    Hint,
    About,
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::About) + 1;

constexpr std::size_t commandIndex(Command command) {
    return static_cast<std::size_t>(command);
}

// How a command presents itself wherever it is offered.
struct CommandInfo {
    Command command;
    // A stable English name, used for object names and in test messages.
    std::string_view name;
    // The menu caption; an ampersand marks the access key.
    std::string_view caption;
    // Accelerator in the usual notation ("Ctrl+N", "Shift+F12", "Del"), alternatives separated by
    // "; "; empty for none.
    std::string_view shortcut;
    // The key of the tool bar image; empty for commands that have no button.
    std::string_view icon;
    // Whether the command is a switch that carries a tick.
    bool checkable = false;
};

const CommandInfo& commandInfo(Command command);

// The four note-value commands in order of their divisor 1, 2, 4 and 8.
inline constexpr Command kNoteValueCommands[] = {Command::WholeNote, Command::HalfNote,
                                                 Command::QuarterNote, Command::EighthNote};
// The divisor of a note-value command (1, 2, 4, 8); 0 for every other command.
int noteValueDivisor(Command command);
// The note-value command of a divisor; nothing for a divisor other than 1, 2, 4, 8.
std::optional<Command> noteValueCommand(int divisor);

} // namespace velsora
