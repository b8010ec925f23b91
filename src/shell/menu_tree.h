#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "menu_item.h"

namespace velsora {

// What an entry of the menu bar is.
enum class MenuEntryKind { Menu, Submenu, Command, Separator };

// One entry of the menu tree as the frame is created: caption (an ampersand marks the access
// key), accelerator, and the state before the start-up adjustment.
struct MenuEntry {
    MenuItem item;
    // The menu or submenu holding the entry; a menu of the bar is its own parent.
    MenuItem parent;
    MenuEntryKind kind;
    std::string_view name;
    std::string_view caption;
    // Accelerator in the usual notation ("Ctrl+N", "Shift+F12", "Del"); empty for none.
    std::string_view shortcut;
    bool createdHidden = false;
    bool createdDisabled = false;
    // Whether the entry carries a tick.
    bool checkable = false;
};

// The whole tree in menu order: each menu, then its entries, a submenu directly followed by its
// own entries.
std::span<const MenuEntry> menuTree();

const MenuEntry& menuEntry(MenuItem item);

// The item with the given control name ("mnuFileOpen").
std::optional<MenuItem> menuItemNamed(std::string_view name);

} // namespace velsora
