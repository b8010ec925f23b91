#include "view_settings.h"

namespace velsora {

BarStartupPlan applyViewSettings(MenuState& menus, Settings& settings, bool settingsFileExists) {
    using M = MenuItem;
    BarStartupPlan plan;
    if (!settingsFileExists) {
        settings = defaultSettings();
    }
    menus.setChecked(M::mnuViewChordMember, settings.showChordMember);
    menus.setChecked(M::mnuViewNotePanel, settings.notePanelVisible);
    plan.hideStatusBar = !settings.statusBarVisible;
    plan.hideToolBar = !settings.toolbarVisible;
    if (settings.browserToolbarState == 0) {
        settings.browserToolbarState = 1;
    }
    plan.browserToolbarVisible = settings.browserToolbarState != 2;

    menus.setChecked(M::mnuViewStatusbar, settings.statusBarVisible);
    menus.setChecked(M::mnuViewToolBarMain, settings.toolbarVisible);
    menus.setChecked(M::mnuViewToolbarBrowser, plan.browserToolbarVisible);
    menus.setChecked(M::mnuViewBrowsStart, settings.browserStartPage != 2);
    menus.setEnabled(M::mnuSelectPiano, false);
    return plan;
}

void storeViewTick(Settings& settings, const MenuState& menus, MenuItem item) {
    const bool on = menus.checked(item);
    switch (item) {
    case MenuItem::mnuViewChordMember:
        settings.showChordMember = on;
        break;
    case MenuItem::mnuViewNotePanel:
        settings.notePanelVisible = on;
        break;
    case MenuItem::mnuViewBrowsStart:
        settings.browserStartPage = on ? 1 : 2;
        break;
    default:
        break;
    }
}

} // namespace velsora
