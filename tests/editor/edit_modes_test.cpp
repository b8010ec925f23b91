#include "editor/edit_modes.h"

#include <gtest/gtest.h>
#include <string>

namespace velsora {
namespace {

bool visible(const EditModes& modes, std::string_view key) {
    return modes.button(key).visible;
}

TEST(EditModes, FreeNoteValueShowsTheDotAndNoteButtons) {
    EditModes modes;
    modes.selectMode(EditMode::Write, true);
    EXPECT_FALSE(visible(modes, "Dot"));
    EXPECT_FALSE(visible(modes, "Note"));
    EXPECT_FALSE(modes.switchLamp(ToolSwitch::Dot).visible);

    modes.toggleSwitch(ToolSwitch::FreeNote);
    EXPECT_TRUE(modes.switchPressed(ToolSwitch::FreeNote));
    EXPECT_TRUE(modes.switchLamp(ToolSwitch::FreeNote).lit);
    EXPECT_EQ(modes.switchLamp(ToolSwitch::FreeNote).colour(), kLampLitColour);
    EXPECT_TRUE(visible(modes, "Dot"));
    EXPECT_TRUE(visible(modes, "Note"));
    EXPECT_TRUE(modes.switchLamp(ToolSwitch::Dot).visible);
    EXPECT_TRUE(modes.noteValueMenusVisible());

    modes.selectMode(EditMode::Piano, true);
    EXPECT_FALSE(visible(modes, "Dot"));
    modes.selectMode(EditMode::Edit, true);
    EXPECT_TRUE(visible(modes, "Dot"));
}

TEST(EditModes, ChoiceDecidesTheNoteValueButtonsInBothEditingModes) {
    for (EditMode mode : {EditMode::Edit, EditMode::Write}) {
        for (bool choice : {false, true}) {
            EditModes modes;
            modes.setSwitch(ToolSwitch::FreeNote, choice);
            // Every mode change with an exercise open rewinds playback.
            EXPECT_EQ(modes.selectMode(mode, true).transport, TransportCommand::Head);
            const std::string what =
                std::string(mode == EditMode::Edit ? "Edit" : "Write") + (choice ? " on" : " off");
            EXPECT_EQ(visible(modes, "Dot"), choice) << what;
            EXPECT_EQ(visible(modes, "Note"), choice) << what;
            EXPECT_EQ(modes.switchLamp(ToolSwitch::Dot).visible, choice) << what;
            EXPECT_TRUE(modes.switchLamp(ToolSwitch::FreeNote).visible) << what;
        }
    }
}

TEST(EditModes, ReverseFlipsTheNoteValueExceptTheWholeNote) {
    EditModes modes;
    ASSERT_TRUE(modes.chooseNoteValue(4));
    modes.toggleSwitch(ToolSwitch::Reverse);
    EXPECT_EQ(modes.noteValueLetter(), "Q");
    EXPECT_EQ(modes.button("Note").image, "rNoteQ");
    EXPECT_TRUE(modes.switchLamp(ToolSwitch::Reverse).lit);
    modes.toggleSwitch(ToolSwitch::Reverse);
    EXPECT_EQ(modes.noteValueLetter(), "q");
    EXPECT_EQ(modes.button("Note").image, "NoteQ");

    ASSERT_TRUE(modes.chooseNoteValue(1));
    modes.toggleSwitch(ToolSwitch::Reverse);
    EXPECT_EQ(modes.noteValueLetter(), "w");
    EXPECT_EQ(modes.button("Note").image, "NoteW");

    // A value chosen while Reverse is on takes the stem-down image.
    ASSERT_TRUE(modes.chooseNoteValue(8));
    EXPECT_EQ(modes.noteValueLetter(), "E");
    EXPECT_EQ(modes.button("Note").image, "rNoteE");
    EXPECT_EQ(modes.chosenNoteValue(), 8);
    EXPECT_FALSE(modes.chooseNoteValue(3));

    ASSERT_TRUE(modes.chooseNoteImage("rNoteH"));
    EXPECT_EQ(modes.noteValueLetter(), "H");
    EXPECT_EQ(modes.chosenNoteValue(), 2);
    EXPECT_FALSE(modes.chooseNoteImage("Play"));
}

TEST(EditModes, OpeningAnExerciseSetsTheBeatUnitThenTheStemDirection) {
    EditModes modes;
    ASSERT_TRUE(modes.setNoteValueFromBeatUnit(2));
    modes.setSwitch(ToolSwitch::Reverse, true); // soprano exercise
    EXPECT_EQ(modes.noteValueLetter(), "H");
    EXPECT_EQ(modes.button("Note").image, "rNoteH");
    EXPECT_FALSE(modes.setNoteValueFromBeatUnit(3));
}

TEST(EditModes, PianoModeSwapsEditingButtonsForTransport) {
    EditModes modes;
    modes.setPianoAvailable(true);
    ModeSwitchEffects piano = modes.selectMode(EditMode::Piano, true);
    EXPECT_TRUE(piano.closeSlidePanel);
    EXPECT_TRUE(piano.resetPlayback);
    EXPECT_TRUE(piano.clearSelection);
    EXPECT_EQ(piano.transport, TransportCommand::Head);
    EXPECT_TRUE(piano.resetActiveScore);
    EXPECT_TRUE(modes.playMenuVisible());
    EXPECT_TRUE(modes.pianoControlsVisible());
    EXPECT_FALSE(modes.switchMenusEnabled());
    for (const char* key : {"Choice", "Reverse", "Sharp", "Flat", "Hint", "Separator6"}) {
        EXPECT_FALSE(visible(modes, key)) << key;
    }
    for (const char* key : {"RtnHead", "Repeat", "Play", "Stop", "Head", "Separator11"}) {
        EXPECT_TRUE(visible(modes, key)) << key;
    }
    EXPECT_TRUE(modes.switchLamp(ToolSwitch::Repeat).visible);
    EXPECT_FALSE(modes.switchLamp(ToolSwitch::FreeNote).visible);
    EXPECT_TRUE(modes.modeLamp(2).lit);
    EXPECT_FALSE(modes.modeLamp(0).lit);
    EXPECT_TRUE(modes.button("Piano").pressed);

    ModeSwitchEffects write = modes.selectMode(EditMode::Write, true);
    EXPECT_FALSE(write.clearSelection);
    EXPECT_EQ(write.transport, TransportCommand::Head);
    EXPECT_FALSE(visible(modes, "Play"));
    EXPECT_FALSE(modes.pianoControlsVisible());
    EXPECT_FALSE(modes.playMenuVisible());
    EXPECT_TRUE(visible(modes, "Sharp"));
    EXPECT_TRUE(modes.modeLamp(1).lit);
    EXPECT_FALSE(modes.modeLamp(2).lit);
    EXPECT_FALSE(modes.button("Piano").pressed);
    EXPECT_TRUE(modes.button("Write").pressed);
}

TEST(EditModes, ModeChangeWithoutAnExerciseKeepsThePlayPosition) {
    EditModes modes;
    EXPECT_EQ(modes.selectMode(EditMode::Write, false).transport, TransportCommand::None);
}

TEST(EditModes, SwitchActionsHandTransportKeysOn) {
    EditModes modes;
    EXPECT_EQ(modes.barAction("Play"), TransportCommand::Play);
    EXPECT_EQ(modes.barAction("Stop"), TransportCommand::Stop);
    EXPECT_EQ(modes.barAction("Head"), TransportCommand::Head);
    EXPECT_EQ(modes.barAction("Ahiru"), TransportCommand::None);
    modes.toggleSwitch(ToolSwitch::Repeat);
    EXPECT_TRUE(modes.switchPressed(ToolSwitch::Repeat));
    EXPECT_TRUE(modes.switchLamp(ToolSwitch::Repeat).lit);
    EXPECT_FALSE(modes.switchLamp(ToolSwitch::AutoReturn).lit);
}

TEST(EditModes, PlayButtonShowsTheTransportState) {
    EditModes modes;
    EXPECT_FALSE(modes.pianoAvailable());
    modes.setPlayButtonState(PlayButtonState::Playing);
    EXPECT_TRUE(modes.isPlaying());
    EXPECT_EQ(modes.button("Play").image, "Pause");
    EXPECT_EQ(modes.playMenuCaption(), "一時停止(&P)");
    modes.setPlayButtonState(PlayButtonState::Stopped);
    EXPECT_EQ(modes.button("Play").image, "Play");
    EXPECT_EQ(modes.button("Play").toolTip, "再生");
    EXPECT_EQ(modes.playMenuCaption(), "再生(&P)");
}

TEST(EditModes, MirrorsIntoTheScoreEditingState) {
    EditModes modes;
    modes.selectMode(EditMode::Write, true);
    modes.setSwitch(ToolSwitch::FreeNote, true);
    modes.setSwitch(ToolSwitch::Dot, true);
    modes.chooseNoteValue(8);
    EditingState state;
    modes.mirrorInto(state);
    EXPECT_EQ(state.editMode, EditMode::Write);
    EXPECT_EQ(state.noteValueLetter, "e");
    EXPECT_TRUE(state.switches.freeChoice);
    EXPECT_TRUE(state.switches.dot);
    EXPECT_FALSE(state.switches.reverse);
}

} // namespace
} // namespace velsora
