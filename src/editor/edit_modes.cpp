/*
 * Keeps the score tool bar, its lamps and the chosen note value in step with the edit mode and the
 * switch commands. Switch checks live in m_checks. followSwitch copies each check into the
 * button's pressed state and into the lamp at the same index, so switchPressed and switchChecked
 * agree. modeChange swaps the editing and playing button groups, while selectMode also records the
 * mode, presses its button and lights its lamp.
 */
#include "edit_modes.h"

#include <cctype>
#include <optional>

#include "core/glyph.h"

namespace velsora {

namespace {

using C = Command;

// Where a switch command stands among the lamps; nothing for other commands.
std::optional<std::size_t> switchIndex(Command command) {
    // The position in kSwitchCommands indexes both m_checks and m_switchLamps.
    for (std::size_t i = 0; i < kSwitchCommands.size(); ++i) {
        if (kSwitchCommands[i] == command) {
            return i;
        }
    }
    return std::nullopt;
}

// The lamp of a command that is no switch: never lit, never shown.
const Lamp kNoLamp{false, false};

std::string withCase(const std::string& glyph, bool upper) {
    std::string result = glyph;
    for (char& ch : result) {
        ch = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(ch))
                                     : std::tolower(static_cast<unsigned char>(ch)));
    }
    return result;
}

// The note image key without the stem-down prefix ("rNoteQ" and "NoteQ" both give "NoteQ").
std::string stemUpImage(const std::string& image) {
    return image.size() > 1 && image.front() == 'r' ? image.substr(1) : image;
}

} // namespace

// Rewind maps to Head; every command other than Play, Stop and Rewind gives None.
TransportCommand transportCommandOf(Command command) {
    switch (command) {
    case C::Play:
        return TransportCommand::Play;
    case C::Stop:
        return TransportCommand::Stop;
    case C::Rewind:
        return TransportCommand::Head;
    default:
        return TransportCommand::None;
    }
}

EditModes::EditModes() {
    // The piano button stays disabled until setPianoAvailable. modeChange without an open exercise
    // lays out edit mode with no transport or reset effects.
    mutableButton(C::PianoMode).enabled = false;
    modeChange(EditMode::Edit, false);
}

const ToolButton& EditModes::button(Command command) const {
    const ToolButton* b = m_toolBar.find(command);
    // Every command asked for here has a button on the tool bar.
    return *b;
}

ToolButton& EditModes::mutableButton(Command command) {
    return *m_toolBar.find(command);
}

bool EditModes::switchChecked(Command s) const {
    const auto i = switchIndex(s);
    return i && m_checks[*i];
}

bool EditModes::switchPressed(Command s) const {
    return switchIndex(s) && button(s).pressed;
}

const Lamp& EditModes::switchLamp(Command s) const {
    const auto i = switchIndex(s);
    return i ? m_switchLamps[*i] : kNoLamp;
}

void EditModes::setPianoAvailable(bool available) {
    mutableButton(C::PianoMode).enabled = available;
}

void EditModes::setPlayButtonState(PlayButtonState state) {
    m_playState = state;
    ToolButton& play = mutableButton(C::Play);
    switch (state) {
    case PlayButtonState::Playing:
        play.image = "Pause";
        play.toolTip = "Pause";
        break;
    case PlayButtonState::Paused:
        play.image = "Play";
        play.toolTip = "Play";
        break;
    case PlayButtonState::Stopped:
        play.image = "Play";
        // Stopped shows the same image as Paused but a different tool tip.
        play.toolTip = "再生";
        break;
    }
}

std::string EditModes::playMenuCaption() const {
    // The caption depends only on whether the state is Playing; both captions carry the access key
    // P.
    return m_playState == PlayButtonState::Playing ? "一時停止(&P)" : "再生(&P)";
}

void EditModes::toggleSwitch(Command s) {
    setSwitch(s, !switchChecked(s));
}

void EditModes::setSwitch(Command s, bool checked) {
    const auto i = switchIndex(s);
    // Commands that are not switches are ignored, so followSwitch is reached only with a switch.
    if (!i) {
        return;
    }
    m_checks[*i] = checked;
    followSwitch(s);
}

void EditModes::followSwitch(Command s) {
    const std::size_t i = *switchIndex(s);
    const bool down = m_checks[i];
    mutableButton(s).pressed = down;
    m_switchLamps[i].lit = down;
    if (s == C::FreeNoteValue) {
        applyNoteValueVisibility();
    } else if (s == C::StemsDown && m_noteValueLetter != "w") {
        m_noteValueLetter = withCase(m_noteValueLetter, down);
        ToolButton& note = m_toolBar.noteButton();
        std::string base = stemUpImage(note.image);
        note.image = down ? "r" + base : base;
    }
}

void EditModes::lightModeLamp() {
    for (int i = 0; i < 3; ++i) {
        // Lamp i is lit when the mode's numeric value is i + 1, so a mode with value 2 lights lamp
        // 1.
        m_modeLamps[i].lit = static_cast<int>(m_mode) == i + 1;
    }
}

void EditModes::applyNoteValueVisibility() {
    // Reads m_shownMode, which modeChange sets before calling here. The note value buttons and the
    // Dotted lamp show only while free note value is pressed and the mode is not piano.
    const bool shown = button(C::FreeNoteValue).pressed && m_shownMode != EditMode::Piano;
    for (ToolButton& button : m_toolBar.mutableButtons()) {
        if (button.group == ToolGroup::NoteValue) {
            button.visible = shown;
        }
    }
    m_switchLamps[*switchIndex(C::Dotted)].visible = shown;
}

ModeSwitchEffects EditModes::modeChange(EditMode mode, bool exerciseOpen) {
    m_shownMode = mode;
    ModeSwitchEffects effects;
    // With an exercise open, a mode change also asks for the transport at the head and a reset of
    // the active score.
    if (exerciseOpen) {
        effects.transport = TransportCommand::Head;
        effects.resetActiveScore = true;
    }
    const bool editing = mode != EditMode::Piano;
    for (ToolButton& button : m_toolBar.mutableButtons()) {
        if (button.group == ToolGroup::Editing) {
            button.visible = editing;
        } else if (button.group == ToolGroup::Playing) {
            button.visible = !editing;
        }
    }
    applyNoteValueVisibility();
    m_switchLamps[*switchIndex(C::AutoRewind)].visible = !editing;
    m_switchLamps[*switchIndex(C::Repeat)].visible = !editing;
    m_switchLamps[*switchIndex(C::FreeNoteValue)].visible = editing;
    m_switchLamps[*switchIndex(C::StemsDown)].visible = editing;
    return effects;
}

ModeSwitchEffects EditModes::selectMode(EditMode mode, bool exerciseOpen) {
    m_mode = mode;
    mutableButton(C::EditMode).pressed = mode == EditMode::Edit;
    mutableButton(C::WriteMode).pressed = mode == EditMode::Write;
    mutableButton(C::PianoMode).pressed = mode == EditMode::Piano;
    ModeSwitchEffects effects = modeChange(mode, exerciseOpen);
    if (mode == EditMode::Piano) {
        effects.closeSlidePanel = true;
        effects.resetPlayback = true;
        effects.clearSelection = true;
        effects.focusScore = true;
    }
    lightModeLamp();
    return effects;
}

bool EditModes::chooseNoteValue(int divisor) {
    // The image follows the stem direction; an empty key means the divisor has no image, and
    // nothing changes.
    std::string image = noteImageKey(divisor, switchChecked(C::StemsDown));
    if (image.empty()) {
        return false;
    }
    m_chosenNoteValue = divisor;
    m_toolBar.noteButton().image = image;
    m_noteValueLetter = glyphOfNoteImage(image);
    return true;
}

bool EditModes::chooseNoteImage(std::string_view imageKey) {
    // The divisor comes from the image's glyph letter; an unknown letter leaves the state
    // unchanged.
    std::optional<int> divisor = divisorOfLetter(glyphOfNoteImage(imageKey));
    if (!divisor) {
        return false;
    }
    m_chosenNoteValue = *divisor;
    m_toolBar.noteButton().image = std::string(imageKey);
    m_noteValueLetter = glyphOfNoteImage(imageKey);
    return true;
}

bool EditModes::setNoteValueFromBeatUnit(int beatUnit) {
    // Always the stem-up image. m_chosenNoteValue keeps its value; only the button image and the
    // letter follow the beat unit.
    std::string image = noteImageKey(beatUnit, false);
    if (image.empty()) {
        return false;
    }
    m_toolBar.noteButton().image = image;
    m_noteValueLetter = glyphOfNoteImage(image);
    return true;
}

void EditModes::mirrorInto(EditingState& state) const {
    state.editMode = m_mode;
    state.noteValueLetter = m_noteValueLetter;
    state.switches.freeChoice = switchPressed(C::FreeNoteValue);
    state.switches.reverse = switchPressed(C::StemsDown);
    state.switches.dot = switchPressed(C::Dotted);
}

} // namespace velsora
