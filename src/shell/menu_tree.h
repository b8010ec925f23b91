#pragma once

#include <span>
#include <string_view>

#include "menu_slot.h"

namespace velsora {

// What an entry of the menu bar is.
enum class MenuEntryKind { Menu, Submenu, Command, Separator };

// One entry of the menu tree as the frame is created: caption (an ampersand marks the access
// key), accelerator, and the state before the start-up adjustment. A command's entry takes its
// name, caption, shortcut and tick from the command table.
struct MenuEntry {
    MenuSlot slot;
    // The menu or submenu holding the entry; a menu of the bar is its own parent.
    MenuPart parent;
    MenuEntryKind kind;
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut;
    bool createdHidden = false;
    bool createdDisabled = false;
    bool checkable = false;
};

// The whole tree in menu order: each menu, then its entries, a submenu directly followed by its
// own entries.
std::span<const MenuEntry> menuTree();

const MenuEntry& menuEntry(MenuSlot slot);

} // namespace velsora
