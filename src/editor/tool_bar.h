#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velsora {

enum class ToolButtonStyle { Button, Check, ButtonGroup, Separator, DropDown };

// One keyed button of the score window's tool bar as the UI shows it.
struct ToolButton {
    std::string key;
    ToolButtonStyle style = ToolButtonStyle::Button;
    std::string image;
    std::string toolTip;
    bool visible = true;
    bool enabled = true;
    bool pressed = false;
};

// What a click on a tool bar button, or on an item of the "Note" drop-down, asks for. Most are
// the main window's menu commands; Play, Stop and Head are the transport commands.
enum class ToolCommand {
    FileOpen,
    FileSave,
    FilePrint,
    EditDelete,
    SelectEdit,
    SelectWrite,
    SelectPiano,
    FileCorrect,
    SelectFreeNote,
    SelectReverse,
    SelectDot,
    EditSharp,
    EditFlat,
    HelpHint,
    PlayAutoReturn,
    PlayRepeat,
    Play,
    Stop,
    Head,
    ChoiceWhole,
    ChoiceHalf,
    ChoiceQuarter,
    ChoiceEighth,
};

// Menu states that decide whether a click is passed on.
struct ToolClickContext {
    bool saveEnabled = false;  // mnuFileSave
    bool printEnabled = false; // mnuFilePrintMain
    bool exerciseOpen = false; // bar count above 0
};

// An item of the "Note" button's drop-down.
struct NoteValueMenuItem {
    std::string key;
    std::string caption;
    int divisor = 0;
};

// The score window's tool bar: the 31 buttons in creation order.
class ToolBar {
public:
    ToolBar();

    const std::vector<ToolButton>& buttons() const { return m_buttons; }
    // The button with this key; nullptr for an unknown key.
    ToolButton* find(std::string_view key);
    const ToolButton* find(std::string_view key) const;

    // The command a click on the button asks for, or nothing (separators, the drop-down button
    // itself, a disabled button, Save and Print while their menu items are disabled, Check with
    // no exercise open, unknown keys).
    std::optional<ToolCommand> commandFor(std::string_view key,
                                          const ToolClickContext& context) const;

private:
    std::vector<ToolButton> m_buttons;
};

// The four items of the "Note" drop-down: whole, half, quarter, eighth.
const std::vector<NoteValueMenuItem>& noteValueMenuItems();
// The command of a drop-down item key ("Whole" ... "Eighth").
std::optional<ToolCommand> noteValueMenuCommand(std::string_view itemKey);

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
