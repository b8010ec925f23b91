#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"

namespace velsora {

enum class ToolButtonStyle { Button, Check, ButtonGroup, Separator, DropDown };

// Which editing mode shows a button: every mode, the editing modes (Edit and Write), the note
// value entries (while the free note value is on, outside Piano mode), or Piano mode.
enum class ToolGroup { Always, Editing, NoteValue, Playing };

// One button of the score window's tool bar as the UI shows it. Separators and the "Note"
// drop-down run no command of their own.
struct ToolButton {
    std::optional<Command> command;
    ToolButtonStyle style = ToolButtonStyle::Button;
    ToolGroup group = ToolGroup::Always;
    std::string image;
    std::string toolTip;
    bool visible = true;
    bool enabled = true;
    bool pressed = false;
};

// Menu states that decide whether a click is passed on.
struct ToolClickContext {
    bool saveEnabled = false;  // the Save command
    bool printEnabled = false; // the PrintScore command
    bool exerciseOpen = false; // bar count above 0
};

// An item of the "Note" button's drop-down.
struct NoteValueMenuItem {
    Command command;
    std::string caption;
};

// The score window's tool bar: the 31 buttons in creation order.
class ToolBar {
public:
    ToolBar();

    const std::vector<ToolButton>& buttons() const { return m_buttons; }
    std::vector<ToolButton>& mutableButtons() { return m_buttons; }
    // The button of a command; nullptr for a command without a button.
    ToolButton* find(Command command);
    const ToolButton* find(Command command) const;
    // The "Note" drop-down button.
    ToolButton& noteButton();
    const ToolButton& noteButton() const;

    // Whether a click on the command's button is passed on: not for a command without a button,
    // a disabled button, Save and Print while their menu commands are disabled, or Correct with
    // no exercise open.
    bool passesClick(Command command, const ToolClickContext& context) const;

private:
    std::vector<ToolButton> m_buttons;
};

// The four items of the "Note" drop-down: whole, half, quarter, eighth.
const std::vector<NoteValueMenuItem>& noteValueMenuItems();

// Image keys of the note values: "NoteW", "NoteH", "NoteQ", "NoteE", and the stem-down images of
// half, quarter and eighth with the prefix "r" ("rNoteH"). The whole note has no stem-down image.
// An unknown divisor gives an empty key.
std::string noteImageKey(int divisor, bool stemDown);
// The glyph an image of the tool bar's image list stands for ("rNoteQ" gives "Q"); empty for an
// image that is not a note value.
std::string glyphOfNoteImage(std::string_view imageKey);
// The note value image that stands for a glyph ("Q" gives "rNoteQ"); empty for other glyphs.
std::string noteImageOfGlyph(std::string_view glyph);

} // namespace velsora
