#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "score_model.h"
#include "tool_bar.h"

namespace velsora {

// The switch commands, in the order of their lamps. Each lives as the tick of a main-window menu
// command and is mirrored by a check button of the tool bar.
inline constexpr std::array<Command, 5> kSwitchCommands = {Command::FreeNoteValue,
                                                           Command::StemsDown, Command::Dotted,
                                                           Command::AutoRewind, Command::Repeat};

// Lamp colours as 0x00BBGGRR: lit (200, 255, 0), unlit (0, 120, 0).
inline constexpr std::uint32_t kLampLitColour = 0x0000FFC8;
inline constexpr std::uint32_t kLampUnlitColour = 0x00007800;

struct Lamp {
    bool lit = false;
    bool visible = true;

    std::uint32_t colour() const { return lit ? kLampLitColour : kLampUnlitColour; }
};

// A transport command that a tool bar button, a key or a mode change hands to playback.
enum class TransportCommand { None, Play, Stop, Head };
// The transport command of Play, Stop and Rewind; None for every other command.
TransportCommand transportCommandOf(Command command);

// How the "Play" button and the play menu item show the transport.
enum class PlayButtonState {
    Playing, // image "Pause", tool tip "Pause", menu "一時停止(&P)"
    Paused,  // image "Play", tool tip "Play", menu "再生(&P)"
    Stopped, // image "Play", tool tip "再生", menu "再生(&P)"
};

// What the caller does around a change of editing mode, in this order: confirm a pending keyboard
// note (always), then the flagged steps.
struct ModeSwitchEffects {
    bool closeSlidePanel = false; // Piano: an open message panel or correction window
    bool resetPlayback = false;   // Piano: schedule invalid, play position 0
    bool clearSelection = false;  // Piano: notes and chord boxes
    TransportCommand transport = TransportCommand::None; // Head when an exercise is open
    bool resetActiveScore = false;                       // with Head: back to the exercise score
    bool focusScore = false; // Piano: surface 0 takes the keyboard focus
};

// The score editor's mode, switches, tool bar, lamps and note value as one state machine; the
// window only mirrors it.
class EditModes {
public:
    EditModes();

    EditMode mode() const { return m_mode; }
    const ToolBar& toolBar() const { return m_toolBar; }
    // The button of a command that has one.
    const ToolButton& button(Command command) const;
    const ToolButton& noteButton() const { return m_toolBar.noteButton(); }

    // Menu ticks of the switch commands (kSwitchCommands); false for other commands.
    bool switchChecked(Command s) const;
    // Tool bar state of a switch, as the rules that read "the button is down" see it.
    bool switchPressed(Command s) const;

    // The mode lamps: Edit, Write, Piano.
    const Lamp& modeLamp(int i) const { return m_modeLamps.at(i); }
    // The lamp of a switch command.
    const Lamp& switchLamp(Command s) const;

    // The glyph of new notes ("w", "h", "H", "q", "Q", "e", "E").
    const std::string& noteValueLetter() const { return m_noteValueLetter; }
    // The divisor of the ticked item of the note-value submenu, 0 when none is ticked.
    int chosenNoteValue() const { return m_chosenNoteValue; }

    // The play counters, tempo frame, play bar and "ON AIR" labels (Piano only).
    bool pianoControlsVisible() const { return m_shownMode == EditMode::Piano; }
    // The play menu.
    bool playMenuVisible() const { return m_mode == EditMode::Piano; }
    // The stem-down and free-note-value commands are disabled in Piano mode.
    bool switchMenusEnabled() const { return m_mode != EditMode::Piano; }
    // The dot and note value entries of the menu follow the free-note-value tick.
    bool noteValueMenusVisible() const { return switchChecked(Command::FreeNoteValue); }
    // Piano mode is available only with a MIDI output and an open exercise.
    bool pianoAvailable() const { return button(Command::PianoMode).enabled; }
    void setPianoAvailable(bool available);

    PlayButtonState playButtonState() const { return m_playState; }
    void setPlayButtonState(PlayButtonState state);
    // The caption of the Play command.
    std::string playMenuCaption() const;
    bool isPlaying() const { return m_playState == PlayButtonState::Playing; }

    // A menu tick toggle: inverts the tick, then the button and lamp follow it.
    void toggleSwitch(Command s);
    // Sets the tick, then the button and lamp follow it (as the exercise loaders do).
    void setSwitch(Command s, bool checked);

    // Shows and hides the controls of the mode; with an exercise open asks for Head
    // and a return to the exercise score.
    ModeSwitchEffects modeChange(EditMode mode, bool exerciseOpen);

    // The Edit, Write and Piano commands of the main window with their effects.
    ModeSwitchEffects selectMode(EditMode mode, bool exerciseOpen);

    // A note-value command (WholeNote ... EighthNote, or F5 to F8): ticks it and sets the
    // "Note" image and the glyph, stem-down when the Reverse check mark is set. Returns false for
    // a divisor other than 1, 2, 4, 8.
    bool chooseNoteValue(int divisor);
    // The same from an image key of the tool bar's image list ("NoteW" ... "rNoteE"), as the
    // score's F5 to F8 keys give it; false for other keys.
    bool chooseNoteImage(std::string_view imageKey);
    // On opening an exercise: the glyph of the beat unit, stem up, and its image.
    bool setNoteValueFromBeatUnit(int beatUnit);

    // Copies the mode, the note value and the button states of Choice, Reverse and Dot into the
    // score's editing state, which the note-entry rules read.
    void mirrorInto(EditingState& state) const;

private:
    // Brings the switch's button and lamp in line with its tick.
    void followSwitch(Command s);
    // Lights the lamp of the current mode.
    void lightModeLamp();
    void applyNoteValueVisibility();
    ToolButton& mutableButton(Command command);

    ToolBar m_toolBar;
    EditMode m_mode = EditMode::Edit;
    EditMode m_shownMode = EditMode::Edit;
    std::array<bool, 5> m_checks{};
    std::array<Lamp, 3> m_modeLamps{};
    std::array<Lamp, 5> m_switchLamps{};
    std::string m_noteValueLetter = "h";
    int m_chosenNoteValue = 0;
    PlayButtonState m_playState = PlayButtonState::Stopped;
};

} // namespace velsora
