#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "score_model.h"
#include "tool_bar.h"

namespace velsora {

// The switches, in the order of their lamps (lblLed2 elements 0 to 4). Each lives as the check
// mark of a main-window menu item and is mirrored by a check button of the tool bar.
enum class ToolSwitch { FreeNote = 0, Reverse = 1, Dot = 2, AutoReturn = 3, Repeat = 4 };

// Lamp colours as 0x00BBGGRR: lit (200, 255, 0), unlit (0, 120, 0).
inline constexpr std::uint32_t kLampLitColour = 0x0000FFC8;
inline constexpr std::uint32_t kLampUnlitColour = 0x00007800;

struct Lamp {
    bool lit = false;
    bool visible = true;

    std::uint32_t colour() const { return lit ? kLampLitColour : kLampUnlitColour; }
};

// A transport command that a switch action or a mode change hands to playback.
enum class TransportCommand { None, Play, Stop, Head };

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
    const ToolButton& button(std::string_view key) const;

    // Menu check marks of the switches (mnuSelectFreeNote, mnuSelectReverse, mnuSelectDot,
    // mnuPlayAutoReturn, mnuPlayRepeat).
    bool switchChecked(ToolSwitch s) const { return m_checks[static_cast<int>(s)]; }
    // Tool bar state of a switch, as the rules that read "the button is down" see it.
    bool switchPressed(ToolSwitch s) const;

    // lblLed1: Edit, Write, Piano.
    const Lamp& modeLamp(int i) const { return m_modeLamps.at(i); }
    // lblLed2: the switches.
    const Lamp& switchLamp(ToolSwitch s) const { return m_switchLamps[static_cast<int>(s)]; }

    // The glyph of new notes ("w", "h", "H", "q", "Q", "e", "E").
    const std::string& noteValueLetter() const { return m_noteValueLetter; }
    // The divisor of the ticked item of the note-value submenu, 0 when none is ticked.
    int chosenNoteValue() const { return m_chosenNoteValue; }

    // The play counters, tempo frame, play bar and "ON AIR" labels (Piano only).
    bool pianoControlsVisible() const { return m_shownMode == EditMode::Piano; }
    // The play menu mnuPlay.
    bool playMenuVisible() const { return m_mode == EditMode::Piano; }
    // mnuSelectReverse and mnuSelectFreeNote are disabled in Piano mode.
    bool switchMenusEnabled() const { return m_mode != EditMode::Piano; }
    // mnuSelectBar2, mnuSelectDot and mnuSelectChoice follow the free-note-value tick.
    bool noteValueMenusVisible() const { return switchChecked(ToolSwitch::FreeNote); }
    // Piano mode is available only with a MIDI output and an open exercise.
    bool pianoAvailable() const { return button("Piano").enabled; }
    void setPianoAvailable(bool available);

    PlayButtonState playButtonState() const { return m_playState; }
    void setPlayButtonState(PlayButtonState state);
    // The caption of mnuPlayPlay.
    std::string playMenuCaption() const;
    bool isPlaying() const { return m_playState == PlayButtonState::Playing; }

    // A menu tick toggle: inverts the check mark, then runs the switch action of its key.
    void toggleSwitch(ToolSwitch s);
    // Sets the check mark, then runs the switch action (as the exercise loaders do).
    void setSwitch(ToolSwitch s, bool checked);

    // Switch action BarAction: brings buttons and lamps in line with the check marks and lights
    // the mode lamps; returns the transport command for "Play", "Stop" and "Head". Unknown keys
    // (and "Ahiru") do nothing.
    TransportCommand barAction(std::string_view key);

    // ModeChange: shows and hides the controls of the mode; with an exercise open asks for Head
    // and a return to the exercise score.
    ModeSwitchEffects modeChange(EditMode mode, bool exerciseOpen);

    // The Edit, Write and Piano commands of the main window with their effects.
    ModeSwitchEffects selectMode(EditMode mode, bool exerciseOpen);

    // A note-value item (mnuSelectChoiceWhole ... Eighth, or F5 to F8): ticks it and sets the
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
    void applyNoteValueVisibility();
    void setVisible(std::string_view key, bool visible);
    ToolButton& mutableButton(std::string_view key);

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
