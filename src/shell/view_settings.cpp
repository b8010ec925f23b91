/*
 * Turns the view settings into menu ticks and a bar plan at start-up, and writes three ticks back
 * when the user changes them.
 */
#include "view_settings.h"

namespace velsora {

BarStartupPlan applyViewSettings(MenuState& menus, Settings& settings, bool settingsFileExists) {
    BarStartupPlan plan;
    if (!settingsFileExists) {
        // The whole settings object is replaced, so every tick below comes from the defaults.
        settings = defaultSettings();
    }
    menus.setChecked(Command::ShowChordMembers, settings.showChordMember);
    menus.setChecked(Command::ShowNoteNamePanel, settings.notePanelVisible);
    plan.hideStatusBar = !settings.statusBarVisible;
    plan.hideToolBar = !settings.toolbarVisible;
    // 0 is rewritten as 1 in the settings, so a later save writes 1.
    if (settings.browserToolbarState == 0) {
        settings.browserToolbarState = 1;
    }
    // Only 2 hides the browser tool bar; any other value shows it.
    plan.browserToolbarVisible = settings.browserToolbarState != 2;

    menus.setChecked(Command::ShowStatusBar, settings.statusBarVisible);
    menus.setChecked(Command::ShowScoreToolBar, settings.toolbarVisible);
    menus.setChecked(Command::ShowBrowserToolBar, plan.browserToolbarVisible);
    // 2 means off; storeViewTick writes 1 or 2 back, so the pair round-trips.
    menus.setChecked(Command::IntroPageAtStart, settings.browserStartPage != 2);
    // Piano mode is disabled at every start-up.
    menus.setEnabled(Command::PianoMode, false);
    return plan;
}

void storeViewTick(Settings& settings, const MenuState& menus, Command command) {
    const bool on = menus.checked(command);
    switch (command) {
    case Command::ShowChordMembers:
        settings.showChordMember = on;
        break;
    case Command::ShowNoteNamePanel:
        settings.notePanelVisible = on;
        break;
    case Command::IntroPageAtStart:
        settings.browserStartPage = on ? 1 : 2;
        break;
    // Other commands leave the settings untouched.
    default:
        break;
    }
}

} // namespace velsora
