#include "tool_bar.h"

#include <algorithm>
#include <array>

namespace velsora {

namespace {

struct ButtonSpec {
    const char* key;
    ToolButtonStyle style;
    const char* image;
    const char* toolTip;
};

using S = ToolButtonStyle;

constexpr std::array<ButtonSpec, 31> kButtons = {{
    {"Open", S::Button, "Open", "開く"},
    {"Save", S::Button, "Save", "保存"},
    {"Separator1", S::Separator, "", ""},
    {"Print", S::Button, "Print", "印刷"},
    {"Separator2", S::Separator, "", ""},
    {"Delete", S::Button, "Delete", "削除"},
    {"Separator3", S::Separator, "", ""},
    {"Edit", S::ButtonGroup, "Edit", "編集"},
    {"Write", S::ButtonGroup, "Write", "音符入力"},
    {"Piano", S::ButtonGroup, "Piano", "演奏"},
    {"Separator4", S::Separator, "", ""},
    {"Check", S::Button, "Check", "添削"},
    {"Separator5", S::Separator, "", ""},
    {"Choice", S::Check, "Choice", "音符自由選択"},
    {"Reverse", S::Check, "Reverse", "上下反転"},
    {"Dot", S::Check, "Dot", "符点"},
    {"Note", S::DropDown, "NoteH", "音符選択"},
    {"Separator6", S::Separator, "", ""},
    {"Sharp", S::Button, "Sharp", "半音上げる"},
    {"Flat", S::Button, "Flat", "半音下げる"},
    {"Separator7", S::Separator, "", ""},
    {"Hint", S::Button, "HintA", "ﾋﾝﾄ"},
    {"Separator8", S::Separator, "", ""},
    {"RtnHead", S::Check, "RtnHead", "戻る"},
    {"Repeat", S::Check, "Repeat", "くり返し"},
    {"Separator9", S::Separator, "", ""},
    {"Play", S::Button, "Play", "再生"},
    {"Stop", S::Button, "Stop", "停止"},
    {"Head", S::Button, "Head", "先頭"},
    {"Separator10", S::Separator, "", ""},
    {"Separator11", S::Separator, "", ""},
}};

struct CommandSpec {
    std::string_view key;
    ToolCommand command;
};

constexpr std::array<CommandSpec, 19> kCommands = {{
    {"Open", ToolCommand::FileOpen},
    {"Save", ToolCommand::FileSave},
    {"Print", ToolCommand::FilePrint},
    {"Delete", ToolCommand::EditDelete},
    {"Edit", ToolCommand::SelectEdit},
    {"Write", ToolCommand::SelectWrite},
    {"Piano", ToolCommand::SelectPiano},
    {"Check", ToolCommand::FileCorrect},
    {"Choice", ToolCommand::SelectFreeNote},
    {"Reverse", ToolCommand::SelectReverse},
    {"Dot", ToolCommand::SelectDot},
    {"Sharp", ToolCommand::EditSharp},
    {"Flat", ToolCommand::EditFlat},
    {"Hint", ToolCommand::HelpHint},
    {"RtnHead", ToolCommand::PlayAutoReturn},
    {"Repeat", ToolCommand::PlayRepeat},
    {"Play", ToolCommand::Play},
    {"Stop", ToolCommand::Stop},
    {"Head", ToolCommand::Head},
}};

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
    for (const ButtonSpec& button : kButtons) {
        m_buttons.push_back({button.key, button.style, button.image, button.toolTip});
    }
}

ToolButton* ToolBar::find(std::string_view key) {
    auto it = std::find_if(m_buttons.begin(), m_buttons.end(),
                           [&](const ToolButton& b) { return b.key == key; });
    return it == m_buttons.end() ? nullptr : &*it;
}

const ToolButton* ToolBar::find(std::string_view key) const {
    return const_cast<ToolBar*>(this)->find(key);
}

std::optional<ToolCommand> ToolBar::commandFor(std::string_view key,
                                               const ToolClickContext& context) const {
    const ToolButton* button = find(key);
    if (button == nullptr || !button->enabled) {
        return std::nullopt;
    }
    if ((key == "Save" && !context.saveEnabled) || (key == "Print" && !context.printEnabled) ||
        (key == "Check" && !context.exerciseOpen)) {
        return std::nullopt;
    }
    for (const CommandSpec& entry : kCommands) {
        if (entry.key == key) {
            return entry.command;
        }
    }
    return std::nullopt;
}

const std::vector<NoteValueMenuItem>& noteValueMenuItems() {
    static const std::vector<NoteValueMenuItem> items = {
        {"Whole", "全音符", 1},
        {"Half", "２分音符", 2},
        {"Quarter", "４分音符", 4},
        {"Eighth", "８分音符", 8},
    };
    return items;
}

std::optional<ToolCommand> noteValueMenuCommand(std::string_view itemKey) {
    if (itemKey == "Whole") {
        return ToolCommand::ChoiceWhole;
    }
    if (itemKey == "Half") {
        return ToolCommand::ChoiceHalf;
    }
    if (itemKey == "Quarter") {
        return ToolCommand::ChoiceQuarter;
    }
    if (itemKey == "Eighth") {
        return ToolCommand::ChoiceEighth;
    }
    return std::nullopt;
}

std::string noteImageKey(int divisor, bool stemDown) {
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
    for (const NoteImage& image : kNoteImages) {
        if (image.key == imageKey) {
            return std::string(image.glyph);
        }
    }
    return "";
}

std::string noteImageOfGlyph(std::string_view glyph) {
    for (const NoteImage& image : kNoteImages) {
        if (image.glyph == glyph) {
            return std::string(image.key);
        }
    }
    return "";
}

} // namespace velsora
