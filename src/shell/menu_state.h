#pragma once

#include <array>
#include <string>

#include "menu_slot.h"

namespace velsora {

// The live state of every menu entry: available, shown, ticked and its caption. The frame paints
// its menu bar from this; commands change it through the rules in menu_rules.h.
class MenuState {
public:
    // The states the frame is created with, before the start-up adjustment. In the authoring
    // set-up the authoring toggle "View Create Menu" exists (is shown).
    static MenuState created(bool authoringSetup);

    bool enabled(MenuSlot slot) const { return m_enabled[slot.index()]; }
    bool visible(MenuSlot slot) const { return m_visible[slot.index()]; }
    bool checked(MenuSlot slot) const { return m_checked[slot.index()]; }
    const std::string& caption(MenuSlot slot) const { return m_captions[slot.index()]; }

    void setEnabled(MenuSlot slot, bool value) { m_enabled[slot.index()] = value; }
    void setVisible(MenuSlot slot, bool value) { m_visible[slot.index()] = value; }
    void setChecked(MenuSlot slot, bool value) { m_checked[slot.index()] = value; }
    void setCaption(MenuSlot slot, std::string caption) {
        m_captions[slot.index()] = std::move(caption);
    }

    bool operator==(const MenuState&) const = default;

private:
    std::array<bool, kMenuSlotCount> m_enabled{};
    std::array<bool, kMenuSlotCount> m_visible{};
    std::array<bool, kMenuSlotCount> m_checked{};
    std::array<std::string, kMenuSlotCount> m_captions;
};

} // namespace velsora
