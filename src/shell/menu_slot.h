#pragma once

#include <cstddef>

#include "editor/command.h"

namespace velsora {

// The entries of the menu bar that are not commands: the six menus, their submenus and the
// separators. They have a state of their own (a menu is shown or hidden, a submenu enabled).
enum class MenuPart : int {
    FileMenu,
    AuthoringToggleSeparator,
    FileSeparator1,
    FileSeparator2,
    AuthoringSeparator1,
    AnswersSubmenu,
    AuthoringSeparator2,
    ExportSubmenu,
    PrintSubmenu,
    FileSeparator3,
    FileSeparator4,

    EditMenu,
    UndoSeparator,
    EditSeparator1,
    EditSeparator2,

    SelectMenu,
    SelectSeparator,
    NoteValueSeparator,
    NoteValueSubmenu,

    PlayMenu,
    PlaySeparator,

    ViewMenu,
    ToolBarsSubmenu,
    ViewSeparator1,
    ZoomSubmenu,
    ViewSeparator2,
    ViewSeparator3,
    BrowserSubmenu,
    ViewSeparator4,
    ViewSeparator5,

    HelpMenu,
    HelpSeparator1,
    HelpSeparator2,
};

inline constexpr std::size_t kMenuPartCount =
    static_cast<std::size_t>(MenuPart::HelpSeparator2) + 1;
inline constexpr std::size_t kMenuSlotCount = kCommandCount + kMenuPartCount;

// One entry of the menu bar, a command or a menu part, as an index into the menu state.
class MenuSlot {
public:
    constexpr MenuSlot(Command command) : m_index(commandIndex(command)) {}
    constexpr MenuSlot(MenuPart part) : m_index(kCommandCount + static_cast<std::size_t>(part)) {}

    constexpr std::size_t index() const { return m_index; }
    constexpr bool isCommand() const { return m_index < kCommandCount; }
    constexpr Command command() const { return static_cast<Command>(m_index); }

    constexpr bool operator==(const MenuSlot&) const = default;
    constexpr auto operator<=>(const MenuSlot&) const = default;

private:
    std::size_t m_index;
};

} // namespace velsora
