#pragma once

#include "core/settings.h"
#include "menu_state.h"

namespace velsora {

// Which bars the score window start-up hides after reading the settings.
struct BarStartupPlan {
    bool hideStatusBar = false;
    bool hideToolBar = false;
    bool browserToolbarVisible = true;

    bool operator==(const BarStartupPlan&) const = default;
};

// Applies the view settings to the menu ticks at start-up and says which bars to hide. Without a
// settings file the settings are the defaults. A browser tool bar state of 0 becomes 1, so it is
// written back as 1.
BarStartupPlan applyViewSettings(MenuState& menus, Settings& settings, bool settingsFileExists);

// The settings a view tick writes back: ShowChordMember, NotePanelVisible and BrowserStartPage
// follow their ticks at once.
void storeViewTick(Settings& settings, const MenuState& menus, Command command);

} // namespace velsora
