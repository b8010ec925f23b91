#pragma once

#include <array>
#include <string>

#include "menu_item.h"

namespace velsora {

// The live state of every menu entry: available, shown, ticked and its caption. The frame paints
// its menu bar from this; commands change it through the rules in menu_rules.h.
class MenuState {
public:
    // The states the frame is created with, before the start-up adjustment. In the authoring
    // set-up the authoring toggle "View Create Menu" exists (is shown).
    static MenuState created(bool authoringSetup);

    bool enabled(MenuItem item) const { return m_enabled[menuIndex(item)]; }
    bool visible(MenuItem item) const { return m_visible[menuIndex(item)]; }
    bool checked(MenuItem item) const { return m_checked[menuIndex(item)]; }
    const std::string& caption(MenuItem item) const { return m_captions[menuIndex(item)]; }

    void setEnabled(MenuItem item, bool value) { m_enabled[menuIndex(item)] = value; }
    void setVisible(MenuItem item, bool value) { m_visible[menuIndex(item)] = value; }
    void setChecked(MenuItem item, bool value) { m_checked[menuIndex(item)] = value; }
    void setCaption(MenuItem item, std::string caption) {
        m_captions[menuIndex(item)] = std::move(caption);
    }

    bool operator==(const MenuState&) const = default;

private:
    std::array<bool, kMenuItemCount> m_enabled{};
    std::array<bool, kMenuItemCount> m_visible{};
    std::array<bool, kMenuItemCount> m_checked{};
    std::array<std::string, kMenuItemCount> m_captions;
};

} // namespace velsora
