/*
 * Builds the tool bar's buttons from a fixed table of command, style, group and tool tip, in which
 * separators and the note drop-down are entries without a command. Lookups find the button of a
 * command, and passesClick adds a per-command condition from the click context on top of the
 * button's enabled flag. Free functions map a note divisor and stem direction to an image key, and
 * through a seven-entry table they convert image keys and note glyphs in both directions.
 */
#include "tool_bar.h"

#include <algorithm>
#include <array>

namespace velsora {

namespace {

// One table row; an empty command marks a separator or the note drop-down.
struct ButtonLayout {
    std::optional<Command> command;
    ToolButtonStyle style;
    ToolGroup group;
    const char* toolTip;
};

using C = Command;
using S = ToolButtonStyle;
using G = ToolGroup;

constexpr ButtonLayout separator(G group = G::Always) {
    return {std::nullopt, S::Separator, group, ""};
}

// The buttons are created in this order, and the array size must equal the number of rows.
constexpr std::array<ButtonLayout, 31> kButtons = {{
    {C::Open, S::Button, G::Always, "開く"},
    {C::Save, S::Button, G::Always, "保存"},
    separator(),
    {C::PrintScore, S::Button, G::Always, "印刷"},
    separator(),
    {C::Delete, S::Button, G::Always, "削除"},
    separator(),
    {C::EditMode, S::ButtonGroup, G::Always, "編集"},
    {C::WriteMode, S::ButtonGroup, G::Always, "音符入力"},
    {C::PianoMode, S::ButtonGroup, G::Always, "演奏"},
    separator(),
    {C::Correct, S::Button, G::Always, "添削"},
    separator(),
    {C::FreeNoteValue, S::Check, G::Editing, "音符自由選択"},
    {C::StemsDown, S::Check, G::Editing, "上下反転"},
    {C::Dotted, S::Check, G::NoteValue, "符点"},
    {std::nullopt, S::DropDown, G::NoteValue, "音符選択"},
    separator(G::Editing),
    {C::SemitoneUp, S::Button, G::Editing, "半音上げる"},
    {C::SemitoneDown, S::Button, G::Editing, "半音下げる"},
    separator(G::Editing),
    {C::Hint, S::Button, G::Editing, "ﾋﾝﾄ"},
    separator(G::Editing),
    {C::AutoRewind, S::Check, G::Playing, "戻る"},
    {C::Repeat, S::Check, G::Playing, "くり返し"},
    separator(G::Playing),
    {C::Play, S::Button, G::Playing, "再生"},
    {C::Stop, S::Button, G::Playing, "停止"},
    {C::Rewind, S::Button, G::Playing, "先頭"},
    separator(G::Playing),
    separator(G::Playing),
}};

// The "Note" drop-down starts with the half note.
constexpr const char* kNoteButtonImage = "NoteH";

struct NoteImage {
    std::string_view key;
    std::string_view glyph;
};

constexpr std::array<NoteImage, 7> kNoteImages = {{
    {"NoteW", "w"},
    {"NoteH", "h"},
    {"NoteQ", "q"},
    {"NoteE", "e"},
    {"rNoteH", "H"},
    {"rNoteQ", "Q"},
    {"rNoteE", "E"},
}};

} // namespace

ToolBar::ToolBar() {
    for (const ButtonLayout& layout : kButtons) {
        ToolButton button;
        button.command = layout.command;
        button.style = layout.style;
        button.group = layout.group;
        // A command button takes its command's icon, the drop-down starts with the half-note
        // image, and separators get no image.
        button.image = layout.command ? std::string(commandInfo(*layout.command).icon)
                       : layout.style == S::DropDown ? kNoteButtonImage
                                                     : "";
        button.toolTip = layout.toolTip;
        m_buttons.push_back(std::move(button));
    }
}

ToolButton* ToolBar::find(Command command) {
    // The first button carrying the command; separators have no command, so they never match, and
    // an absent command yields null.
    auto it = std::find_if(m_buttons.begin(), m_buttons.end(),
                           [&](const ToolButton& b) { return b.command == command; });
    return it == m_buttons.end() ? nullptr : &*it;
}

const ToolButton* ToolBar::find(Command command) const {
    // Shares the search with the non-const overload and returns the result as a const pointer.
    return const_cast<ToolBar*>(this)->find(command);
}

ToolButton& ToolBar::noteButton() {
    // The table above holds exactly one drop-down.
    return *std::find_if(m_buttons.begin(), m_buttons.end(),
                         [](const ToolButton& b) { return b.style == S::DropDown; });
}

const ToolButton& ToolBar::noteButton() const {
    return const_cast<ToolBar*>(this)->noteButton();
}

bool ToolBar::passesClick(Command command, const ToolClickContext& context) const {
    const ToolButton* button = find(command);
    if (button == nullptr || !button->enabled) {
        return false;
    }
    // Once a button is enabled, Save also needs saveEnabled, PrintScore needs printEnabled and
    // Correct needs an open exercise; every other command passes.
    return !((command == C::Save && !context.saveEnabled) ||
             (command == C::PrintScore && !context.printEnabled) ||
             (command == C::Correct && !context.exerciseOpen));
}

const std::vector<NoteValueMenuItem>& noteValueMenuItems() {
    // Built on the first call; the same vector is returned on every call after that.
    static const std::vector<NoteValueMenuItem> items = {
        {C::WholeNote, "全音符"},
        {C::HalfNote, "２分音符"},
        {C::QuarterNote, "４分音符"},
        {C::EighthNote, "８分音符"},
    };
    return items;
}

std::string noteImageKey(int divisor, bool stemDown) {
    // The whole note has no stem-down image; a divisor other than 1, 2, 4 or 8 gives an empty key.
    switch (divisor) {
    case 1:
        return "NoteW";
    case 2:
        return stemDown ? "rNoteH" : "NoteH";
    case 4:
        return stemDown ? "rNoteQ" : "NoteQ";
    case 8:
        return stemDown ? "rNoteE" : "NoteE";
    default:
        return "";
    }
}

std::string glyphOfNoteImage(std::string_view imageKey) {
    // Stem-down images map to the upper-case glyphs ("rNoteH" to "H"); an unknown key gives an
    // empty string.
    for (const NoteImage& image : kNoteImages) {
        if (image.key == imageKey) {
            return std::string(image.glyph);
        }
    }
    return "";
}

std::string noteImageOfGlyph(std::string_view glyph) {
    // The inverse search matches case-sensitively, so "h" gives "NoteH" and "H" gives "rNoteH".
    for (const NoteImage& image : kNoteImages) {
        if (image.glyph == glyph) {
            return std::string(image.key);
        }
    }
    return "";
}

} // namespace velsora
