#include "menu_state.h"

#include "menu_tree.h"

namespace velsora {

MenuState MenuState::created(bool authoringSetup) {
    MenuState state;
    for (const MenuEntry& entry : menuTree()) {
        const std::size_t i = menuIndex(entry.item);
        state.m_enabled[i] = !entry.createdDisabled;
        state.m_visible[i] = !entry.createdHidden;
        state.m_captions[i] = std::string(entry.caption);
    }
    state.setVisible(MenuItem::mnuFileView, authoringSetup);
    return state;
}

} // namespace velsora
