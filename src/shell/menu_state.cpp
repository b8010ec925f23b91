/*
 * Builds the menu state the frame starts with by copying each tree entry's creation flags and
 * caption into that entry's slot.
 */
#include "menu_state.h"

#include "menu_tree.h"

namespace velsora {

MenuState MenuState::created(bool authoringSetup) {
    MenuState state;
    for (const MenuEntry& entry : menuTree()) {
        const std::size_t i = entry.slot.index();
        state.m_enabled[i] = !entry.createdDisabled;
        state.m_visible[i] = !entry.createdHidden;
        state.m_captions[i] = std::string(entry.caption);
    }
    // The tree creates this toggle hidden; only the authoring set-up shows it.
    state.setVisible(Command::AuthoringView, authoringSetup);
    return state;
}

} // namespace velsora
