/*
 * Tests EditModes, the tool bar and lamp state behind the three edit modes. selectMode decides
 * which buttons, lamps and menus are visible and returns the effects a mode change asks of the
 * rest of the editor. Switches, the chosen note value and the play state persist across mode
 * changes; they are read back through the button, lamp and letter accessors, and mirrorInto copies
 * them into the score's EditingState. The two helpers just read the visible flag of one button.
 */
#include "editor/edit_modes.h"

#include <gtest/gtest.h>
#include <string>

namespace velsora {
namespace {

bool visible(const EditModes& modes, Command command) {
    return modes.button(command).visible;
}

bool noteVisible(const EditModes& modes) {
    return modes.noteButton().visible;
}

// Separators are known by their place among the 31 buttons.
constexpr std::size_t kSeparatorBeforeSharp = 17;
// The last of the 31 entries, which piano mode shows along with the transport buttons.
constexpr std::size_t kLastSeparator = 30;

TEST(EditModes, FreeNoteValueShowsTheDotAndNoteButtons) {
    EditModes modes;
    // In Write mode the dot button, the note button and the dot lamp stay hidden until the free
    // note value switch is on.
    modes.selectMode(EditMode::Write, true);
    EXPECT_FALSE(visible(modes, Command::Dotted));
    EXPECT_FALSE(noteVisible(modes));
    EXPECT_FALSE(modes.switchLamp(Command::Dotted).visible);

    modes.toggleSwitch(Command::FreeNoteValue);
    EXPECT_TRUE(modes.switchPressed(Command::FreeNoteValue));
    EXPECT_TRUE(modes.switchLamp(Command::FreeNoteValue).lit);
    EXPECT_EQ(modes.switchLamp(Command::FreeNoteValue).colour(), kLampLitColour);
    EXPECT_TRUE(visible(modes, Command::Dotted));
    EXPECT_TRUE(noteVisible(modes));
    EXPECT_TRUE(modes.switchLamp(Command::Dotted).visible);
    EXPECT_TRUE(modes.noteValueMenusVisible());

    // The switch state survives a mode change. Piano mode hides the dot button, and Edit mode
    // shows it again without another toggle.
    modes.selectMode(EditMode::Piano, true);
    EXPECT_FALSE(visible(modes, Command::Dotted));
    modes.selectMode(EditMode::Edit, true);
    EXPECT_TRUE(visible(modes, Command::Dotted));
}

TEST(EditModes, ChoiceDecidesTheNoteValueButtonsInBothEditingModes) {
    for (EditMode mode : {EditMode::Edit, EditMode::Write}) {
        for (bool choice : {false, true}) {
            EditModes modes;
            // Set before the mode is chosen, so visibility must follow the switch already held
            // rather than a later toggle.
            modes.setSwitch(Command::FreeNoteValue, choice);
            // Every mode change with an exercise open rewinds playback.
            EXPECT_EQ(modes.selectMode(mode, true).transport, TransportCommand::Head);
            const std::string what =
                std::string(mode == EditMode::Edit ? "Edit" : "Write") + (choice ? " on" : " off");
            EXPECT_EQ(visible(modes, Command::Dotted), choice) << what;
            EXPECT_EQ(noteVisible(modes), choice) << what;
            EXPECT_EQ(modes.switchLamp(Command::Dotted).visible, choice) << what;
            // The free note value lamp is visible in both editing modes, whatever the switch says.
            EXPECT_TRUE(modes.switchLamp(Command::FreeNoteValue).visible) << what;
        }
    }
}

TEST(EditModes, ReverseFlipsTheNoteValueExceptTheWholeNote) {
    EditModes modes;
    // A note value's letter is lower case with stems up and upper case with stems down, and stems
    // down also add an r prefix to the image name.
    ASSERT_TRUE(modes.chooseNoteValue(4));
    modes.toggleSwitch(Command::StemsDown);
    EXPECT_EQ(modes.noteValueLetter(), "Q");
    EXPECT_EQ(modes.noteButton().image, "rNoteQ");
    EXPECT_TRUE(modes.switchLamp(Command::StemsDown).lit);
    modes.toggleSwitch(Command::StemsDown);
    EXPECT_EQ(modes.noteValueLetter(), "q");
    EXPECT_EQ(modes.noteButton().image, "NoteQ");

    // The whole note keeps w and NoteW under Reverse.
    ASSERT_TRUE(modes.chooseNoteValue(1));
    modes.toggleSwitch(Command::StemsDown);
    EXPECT_EQ(modes.noteValueLetter(), "w");
    EXPECT_EQ(modes.noteButton().image, "NoteW");

    // A value chosen while Reverse is on takes the stem-down image.
    ASSERT_TRUE(modes.chooseNoteValue(8));
    EXPECT_EQ(modes.noteValueLetter(), "E");
    EXPECT_EQ(modes.noteButton().image, "rNoteE");
    EXPECT_EQ(modes.chosenNoteValue(), 8);
    // A value of 3 is refused.
    EXPECT_FALSE(modes.chooseNoteValue(3));

    // chooseNoteImage accepts a stem-down image name and derives the value 2 from it. An image
    // that is not a note, such as Play, is refused.
    ASSERT_TRUE(modes.chooseNoteImage("rNoteH"));
    EXPECT_EQ(modes.noteValueLetter(), "H");
    EXPECT_EQ(modes.chosenNoteValue(), 2);
    EXPECT_FALSE(modes.chooseNoteImage("Play"));
}

TEST(EditModes, OpeningAnExerciseSetsTheBeatUnitThenTheStemDirection) {
    EditModes modes;
    // The beat unit is applied first and the stem direction second, and the image still ends up
    // stem-down. A beat unit of 3 is refused.
    ASSERT_TRUE(modes.setNoteValueFromBeatUnit(2));
    modes.setSwitch(Command::StemsDown, true); // soprano exercise
    EXPECT_EQ(modes.noteValueLetter(), "H");
    EXPECT_EQ(modes.noteButton().image, "rNoteH");
    EXPECT_FALSE(modes.setNoteValueFromBeatUnit(3));
}

TEST(EditModes, PianoModeSwapsEditingButtonsForTransport) {
    EditModes modes;
    // Piano mode is entered only after the piano has been made available.
    modes.setPianoAvailable(true);
    ModeSwitchEffects piano = modes.selectMode(EditMode::Piano, true);
    // Entering piano mode asks the caller to close the slide panel, reset playback, clear the
    // selection, rewind to the head and reset the active score.
    EXPECT_TRUE(piano.closeSlidePanel);
    EXPECT_TRUE(piano.resetPlayback);
    EXPECT_TRUE(piano.clearSelection);
    EXPECT_EQ(piano.transport, TransportCommand::Head);
    EXPECT_TRUE(piano.resetActiveScore);
    EXPECT_TRUE(modes.playMenuVisible());
    EXPECT_TRUE(modes.pianoControlsVisible());
    EXPECT_FALSE(modes.switchMenusEnabled());
    for (Command command : {Command::FreeNoteValue, Command::StemsDown, Command::SemitoneUp,
                            Command::SemitoneDown, Command::Hint}) {
        EXPECT_FALSE(visible(modes, command)) << commandInfo(command).name;
    }
    EXPECT_FALSE(modes.toolBar().buttons()[kSeparatorBeforeSharp].visible);
    for (Command command :
         {Command::AutoRewind, Command::Repeat, Command::Play, Command::Stop, Command::Rewind}) {
        EXPECT_TRUE(visible(modes, command)) << commandInfo(command).name;
    }
    EXPECT_TRUE(modes.toolBar().buttons()[kLastSeparator].visible);
    EXPECT_TRUE(modes.switchLamp(Command::Repeat).visible);
    EXPECT_FALSE(modes.switchLamp(Command::FreeNoteValue).visible);
    // Lamp 2 lights in piano mode and lamp 1 in Write mode.
    EXPECT_TRUE(modes.modeLamp(2).lit);
    EXPECT_FALSE(modes.modeLamp(0).lit);
    EXPECT_TRUE(modes.button(Command::PianoMode).pressed);

    // Leaving piano mode for Write still rewinds but does not clear the selection. It brings back
    // the editing buttons and hides the transport buttons and the play menu.
    ModeSwitchEffects write = modes.selectMode(EditMode::Write, true);
    EXPECT_FALSE(write.clearSelection);
    EXPECT_EQ(write.transport, TransportCommand::Head);
    EXPECT_FALSE(visible(modes, Command::Play));
    EXPECT_FALSE(modes.pianoControlsVisible());
    EXPECT_FALSE(modes.playMenuVisible());
    EXPECT_TRUE(visible(modes, Command::SemitoneUp));
    EXPECT_TRUE(modes.modeLamp(1).lit);
    EXPECT_FALSE(modes.modeLamp(2).lit);
    EXPECT_FALSE(modes.button(Command::PianoMode).pressed);
    EXPECT_TRUE(modes.button(Command::WriteMode).pressed);
}

TEST(EditModes, ModeChangeWithoutAnExerciseKeepsThePlayPosition) {
    EditModes modes;
    // With no exercise open, the mode change asks for no transport command, so the play position
    // stays.
    EXPECT_EQ(modes.selectMode(EditMode::Write, false).transport, TransportCommand::None);
}

TEST(EditModes, SwitchActionsHandTransportKeysOn) {
    EditModes modes;
    // Transport buttons map to transport commands, with Rewind mapping to Head. Other commands,
    // such as Hint, map to None.
    EXPECT_EQ(transportCommandOf(Command::Play), TransportCommand::Play);
    EXPECT_EQ(transportCommandOf(Command::Stop), TransportCommand::Stop);
    EXPECT_EQ(transportCommandOf(Command::Rewind), TransportCommand::Head);
    EXPECT_EQ(transportCommandOf(Command::Hint), TransportCommand::None);
    // Toggling Repeat lights only its own lamp; AutoRewind stays dark.
    modes.toggleSwitch(Command::Repeat);
    EXPECT_TRUE(modes.switchPressed(Command::Repeat));
    EXPECT_TRUE(modes.switchLamp(Command::Repeat).lit);
    EXPECT_FALSE(modes.switchLamp(Command::AutoRewind).lit);
}

TEST(EditModes, PlayButtonShowsTheTransportState) {
    EditModes modes;
    // A fresh EditModes reports the piano as unavailable.
    EXPECT_FALSE(modes.pianoAvailable());
    // The play button's image, its tooltip and the play menu caption all follow the state set
    // here; Playing shows Pause.
    modes.setPlayButtonState(PlayButtonState::Playing);
    EXPECT_TRUE(modes.isPlaying());
    EXPECT_EQ(modes.button(Command::Play).image, "Pause");
    EXPECT_EQ(modes.playMenuCaption(), "一時停止(&P)");
    modes.setPlayButtonState(PlayButtonState::Stopped);
    EXPECT_EQ(modes.button(Command::Play).image, "Play");
    EXPECT_EQ(modes.button(Command::Play).toolTip, "再生");
    EXPECT_EQ(modes.playMenuCaption(), "再生(&P)");
}

TEST(EditModes, MirrorsIntoTheScoreEditingState) {
    EditModes modes;
    modes.selectMode(EditMode::Write, true);
    modes.setSwitch(Command::FreeNoteValue, true);
    modes.setSwitch(Command::Dotted, true);
    // The return value is not checked; the letter e below shows that 8 was taken and that Reverse
    // is off.
    modes.chooseNoteValue(8);
    EditingState state;
    modes.mirrorInto(state);
    EXPECT_EQ(state.editMode, EditMode::Write);
    // Lower case because StemsDown was never set, matching the reverse flag below.
    EXPECT_EQ(state.noteValueLetter, "e");
    EXPECT_TRUE(state.switches.freeChoice);
    EXPECT_TRUE(state.switches.dot);
    EXPECT_FALSE(state.switches.reverse);
}

} // namespace
} // namespace velsora
