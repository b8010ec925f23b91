#include "edit_modes.h"

#include <cctype>

#include "core/glyph.h"

namespace velsora {

namespace {

constexpr std::string_view kSwitchKeys[] = {"Choice", "Reverse", "Dot", "RtnHead", "Repeat"};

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

EditModes::EditModes() {
    mutableButton("Piano").enabled = false;
    modeChange(EditMode::Edit, false);
}

const ToolButton& EditModes::button(std::string_view key) const {
    const ToolButton* b = m_toolBar.find(key);
    // Every key used here is one of the 31 created buttons.
    return *b;
}

ToolButton& EditModes::mutableButton(std::string_view key) {
    return *m_toolBar.find(key);
}

bool EditModes::switchPressed(ToolSwitch s) const {
    return button(kSwitchKeys[static_cast<int>(s)]).pressed;
}

void EditModes::setPianoAvailable(bool available) {
    mutableButton("Piano").enabled = available;
}

void EditModes::setPlayButtonState(PlayButtonState state) {
    m_playState = state;
    ToolButton& play = mutableButton("Play");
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
        play.toolTip = "再生";
        break;
    }
}

std::string EditModes::playMenuCaption() const {
    return m_playState == PlayButtonState::Playing ? "一時停止(&P)" : "再生(&P)";
}

void EditModes::toggleSwitch(ToolSwitch s) {
    setSwitch(s, !switchChecked(s));
}

void EditModes::setSwitch(ToolSwitch s, bool checked) {
    m_checks[static_cast<int>(s)] = checked;
    barAction(kSwitchKeys[static_cast<int>(s)]);
}

void EditModes::setVisible(std::string_view key, bool visible) {
    mutableButton(key).visible = visible;
}

void EditModes::applyNoteValueVisibility() {
    bool shown = button("Choice").pressed && m_shownMode != EditMode::Piano;
    setVisible("Dot", shown);
    setVisible("Note", shown);
    m_switchLamps[static_cast<int>(ToolSwitch::Dot)].visible = shown;
}

TransportCommand EditModes::barAction(std::string_view key) {
    auto follow = [this](ToolSwitch s) {
        bool down = switchChecked(s);
        mutableButton(kSwitchKeys[static_cast<int>(s)]).pressed = down;
        m_switchLamps[static_cast<int>(s)].lit = down;
        return down;
    };
    if (key == "Choice") {
        follow(ToolSwitch::FreeNote);
        applyNoteValueVisibility();
    } else if (key == "Reverse") {
        bool down = follow(ToolSwitch::Reverse);
        if (m_noteValueLetter != "w") {
            m_noteValueLetter = withCase(m_noteValueLetter, down);
            ToolButton& note = mutableButton("Note");
            std::string base = stemUpImage(note.image);
            note.image = down ? "r" + base : base;
        }
    } else if (key == "Dot") {
        follow(ToolSwitch::Dot);
    } else if (key == "RtnHead") {
        follow(ToolSwitch::AutoReturn);
    } else if (key == "Repeat") {
        follow(ToolSwitch::Repeat);
    } else if (key == "Play") {
        return TransportCommand::Play;
    } else if (key == "Stop") {
        return TransportCommand::Stop;
    } else if (key == "Head") {
        return TransportCommand::Head;
    } else if (key == "Edit" || key == "Write" || key == "Piano") {
        for (int i = 0; i < 3; ++i) {
            m_modeLamps[i].lit = static_cast<int>(m_mode) == i + 1;
        }
    }
    return TransportCommand::None;
}

ModeSwitchEffects EditModes::modeChange(EditMode mode, bool exerciseOpen) {
    m_shownMode = mode;
    ModeSwitchEffects effects;
    if (exerciseOpen) {
        effects.transport = TransportCommand::Head;
        effects.resetActiveScore = true;
    }
    bool editing = mode != EditMode::Piano;
    for (std::string_view key :
         {"Choice", "Reverse", "Sharp", "Flat", "Hint", "Separator6", "Separator7", "Separator8"}) {
        setVisible(key, editing);
    }
    applyNoteValueVisibility();
    for (std::string_view key : {"RtnHead", "Repeat", "Play", "Stop", "Head", "Separator9",
                                 "Separator10", "Separator11"}) {
        setVisible(key, !editing);
    }
    m_switchLamps[static_cast<int>(ToolSwitch::AutoReturn)].visible = !editing;
    m_switchLamps[static_cast<int>(ToolSwitch::Repeat)].visible = !editing;
    m_switchLamps[static_cast<int>(ToolSwitch::FreeNote)].visible = editing;
    m_switchLamps[static_cast<int>(ToolSwitch::Reverse)].visible = editing;
    return effects;
}

ModeSwitchEffects EditModes::selectMode(EditMode mode, bool exerciseOpen) {
    m_mode = mode;
    mutableButton("Edit").pressed = mode == EditMode::Edit;
    mutableButton("Write").pressed = mode == EditMode::Write;
    mutableButton("Piano").pressed = mode == EditMode::Piano;
    ModeSwitchEffects effects = modeChange(mode, exerciseOpen);
    if (mode == EditMode::Piano) {
        effects.closeSlidePanel = true;
        effects.resetPlayback = true;
        effects.clearSelection = true;
        effects.focusScore = true;
        barAction("Piano");
    } else {
        barAction(mode == EditMode::Edit ? "Edit" : "Write");
    }
    return effects;
}

bool EditModes::chooseNoteValue(int divisor) {
    std::string image = noteImageKey(divisor, switchChecked(ToolSwitch::Reverse));
    if (image.empty()) {
        return false;
    }
    m_chosenNoteValue = divisor;
    mutableButton("Note").image = image;
    m_noteValueLetter = glyphOfNoteImage(image);
    return true;
}

bool EditModes::chooseNoteImage(std::string_view imageKey) {
    std::optional<int> divisor = divisorOfLetter(glyphOfNoteImage(imageKey));
    if (!divisor) {
        return false;
    }
    m_chosenNoteValue = *divisor;
    mutableButton("Note").image = std::string(imageKey);
    m_noteValueLetter = glyphOfNoteImage(imageKey);
    return true;
}

bool EditModes::setNoteValueFromBeatUnit(int beatUnit) {
    std::string image = noteImageKey(beatUnit, false);
    if (image.empty()) {
        return false;
    }
    mutableButton("Note").image = image;
    m_noteValueLetter = glyphOfNoteImage(image);
    return true;
}

void EditModes::mirrorInto(EditingState& state) const {
    state.editMode = m_mode;
    state.noteValueLetter = m_noteValueLetter;
    state.switches.freeChoice = switchPressed(ToolSwitch::FreeNote);
    state.switches.reverse = switchPressed(ToolSwitch::Reverse);
    state.switches.dot = switchPressed(ToolSwitch::Dot);
}

} // namespace velsora
