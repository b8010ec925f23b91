/*
 * Describes the whole menu bar once, as a fixed table in menu order, and indexes it by slot so
 * that menuTree hands out the table and menuEntry finds one entry. The helpers menu, sub, cmd and
 * bar each fill a MenuEntry for one kind of entry. A command entry takes its name, caption,
 * shortcut and tick from commandInfo, while the other kinds get their captions here. The table and
 * its index are built on the first call of either public function and are shared for the rest of
 * the process.
 */
#include "menu_tree.h"

#include <array>

namespace velsora {

namespace {

using K = MenuEntryKind;
using C = Command;
using P = MenuPart;

// A menu of the bar is its own parent and is created shown, enabled and without a tick.
MenuEntry menu(P part, std::string_view name, std::string_view caption) {
    return MenuEntry{part, part, K::Menu, name, caption, {}, false, false, false};
}
// Submenus take their caption here. Only the flags given by the caller make them hidden or
// disabled at creation.
MenuEntry sub(P part, P parent, std::string_view name, std::string_view caption,
              bool hidden = false, bool disabled = false) {
    return MenuEntry{part, parent, K::Submenu, name, caption, {}, hidden, disabled, false};
}
// Only the placement and creation flags come from the caller; everything else comes from the
// command table.
MenuEntry cmd(C command, P parent, bool hidden = false, bool disabled = false) {
    const CommandInfo& info = commandInfo(command);
    return MenuEntry{command,       parent, K::Command, info.name,     info.caption,
                     info.shortcut, hidden, disabled,   info.checkable};
}
// Separators all use "-" as caption, have no shortcut, and are never created disabled.
MenuEntry bar(P part, P parent, std::string_view name, bool hidden = false) {
    return MenuEntry{part, parent, K::Separator, name, "-", {}, hidden, false, false};
}

// These name the positional bool arguments so that call sites read as what they set.
constexpr bool kHidden = true;
constexpr bool kDisabled = true;

using Tree = std::array<MenuEntry, kMenuSlotCount>;

// The table must list exactly kMenuSlotCount entries: MenuSlot has no default constructor, so a
// short list does not compile, and neither does a long one. A submenu's entries come directly
// after it. AuthoringView, FileDetails and AnswersSubmenu are the only entries created hidden or
// disabled.
Tree buildTree() {
    return Tree{{
        menu(P::FileMenu, "FileMenu", "ﾌｧｲﾙ(&F)"),
        cmd(C::AuthoringView, P::FileMenu, kHidden),
        bar(P::AuthoringToggleSeparator, P::FileMenu, "AuthoringToggleSeparator"),
        cmd(C::New, P::FileMenu),
        cmd(C::Open, P::FileMenu),
        bar(P::FileSeparator1, P::FileMenu, "FileSeparator1"),
        cmd(C::Save, P::FileMenu),
        cmd(C::SaveAs, P::FileMenu),
        bar(P::FileSeparator2, P::FileMenu, "FileSeparator2"),
        cmd(C::CreateExercise, P::FileMenu),
        cmd(C::ModifyExercise, P::FileMenu),
        cmd(C::FileDetails, P::FileMenu, false, kDisabled),
        bar(P::AuthoringSeparator1, P::FileMenu, "AuthoringSeparator1"),
        sub(P::AnswersSubmenu, P::FileMenu, "AnswersSubmenu", "Answer by PC(&R)...", false,
            kDisabled),
        cmd(C::CreateAnswers, P::AnswersSubmenu),
        cmd(C::OpenAnswers, P::AnswersSubmenu),
        bar(P::AuthoringSeparator2, P::FileMenu, "AuthoringSeparator2"),
        sub(P::ExportSubmenu, P::FileMenu, "ExportSubmenu", "Export BMP(&B)"),
        cmd(C::ExportImage, P::ExportSubmenu),
        cmd(C::ExportTrimmedImage, P::ExportSubmenu),
        sub(P::PrintSubmenu, P::FileMenu, "PrintSubmenu", "印刷(&P)"),
        cmd(C::PrintScore, P::PrintSubmenu),
        cmd(C::PrintBrowserPage, P::PrintSubmenu),
        cmd(C::ExportPdf, P::FileMenu),
        cmd(C::ExportMusicXml, P::FileMenu),
        cmd(C::ExportMidi, P::FileMenu),
        bar(P::FileSeparator3, P::FileMenu, "FileSeparator3"),
        cmd(C::Correct, P::FileMenu),
        bar(P::FileSeparator4, P::FileMenu, "FileSeparator4"),
        cmd(C::Exit, P::FileMenu),

        menu(P::EditMenu, "EditMenu", "編集(&E)"),
        cmd(C::Undo, P::EditMenu),
        cmd(C::Redo, P::EditMenu),
        bar(P::UndoSeparator, P::EditMenu, "UndoSeparator"),
        cmd(C::SemitoneUp, P::EditMenu),
        cmd(C::SemitoneDown, P::EditMenu),
        bar(P::EditSeparator1, P::EditMenu, "EditSeparator1"),
        cmd(C::Delete, P::EditMenu),
        bar(P::EditSeparator2, P::EditMenu, "EditSeparator2"),
        cmd(C::FlipStems, P::EditMenu),

        menu(P::SelectMenu, "SelectMenu", "選択(&S)"),
        cmd(C::EditMode, P::SelectMenu),
        cmd(C::WriteMode, P::SelectMenu),
        cmd(C::PianoMode, P::SelectMenu),
        bar(P::SelectSeparator, P::SelectMenu, "SelectSeparator"),
        cmd(C::FreeNoteValue, P::SelectMenu),
        cmd(C::StemsDown, P::SelectMenu),
        bar(P::NoteValueSeparator, P::SelectMenu, "NoteValueSeparator"),
        cmd(C::Dotted, P::SelectMenu),
        sub(P::NoteValueSubmenu, P::SelectMenu, "NoteValueSubmenu", "音符選択(&C)"),
        cmd(C::WholeNote, P::NoteValueSubmenu),
        cmd(C::HalfNote, P::NoteValueSubmenu),
        cmd(C::QuarterNote, P::NoteValueSubmenu),
        cmd(C::EighthNote, P::NoteValueSubmenu),

        menu(P::PlayMenu, "PlayMenu", "演奏(&P)"),
        cmd(C::Play, P::PlayMenu),
        cmd(C::Stop, P::PlayMenu),
        cmd(C::Rewind, P::PlayMenu),
        bar(P::PlaySeparator, P::PlayMenu, "PlaySeparator"),
        cmd(C::AutoRewind, P::PlayMenu),
        cmd(C::Repeat, P::PlayMenu),

        menu(P::ViewMenu, "ViewMenu", "表示(&V)"),
        sub(P::ToolBarsSubmenu, P::ViewMenu, "ToolBarsSubmenu", "ﾂｰﾙﾊﾞｰ(&T)"),
        cmd(C::ShowScoreToolBar, P::ToolBarsSubmenu),
        cmd(C::ShowBrowserToolBar, P::ToolBarsSubmenu),
        cmd(C::ShowStatusBar, P::ViewMenu),
        bar(P::ViewSeparator1, P::ViewMenu, "ViewSeparator1"),
        cmd(C::ShowChordMembers, P::ViewMenu),
        cmd(C::ShowNoteNamePanel, P::ViewMenu),
        sub(P::ZoomSubmenu, P::ViewMenu, "ZoomSubmenu", "表示倍率(&Z)"),
        cmd(C::ZoomIn, P::ZoomSubmenu),
        cmd(C::ZoomOut, P::ZoomSubmenu),
        cmd(C::ActualSize, P::ZoomSubmenu),
        cmd(C::FitToWindow, P::ZoomSubmenu),
        bar(P::ViewSeparator2, P::ViewMenu, "ViewSeparator2"),
        cmd(C::ChordInput, P::ViewMenu),
        bar(P::ViewSeparator3, P::ViewMenu, "ViewSeparator3"),
        sub(P::BrowserSubmenu, P::ViewMenu, "BrowserSubmenu", "VLSﾌﾞﾗｳｻﾞ(&B)"),
        cmd(C::FullScreenBrowser, P::BrowserSubmenu),
        cmd(C::SwapPanes, P::BrowserSubmenu),
        cmd(C::IntroPageAtStart, P::BrowserSubmenu),
        bar(P::ViewSeparator4, P::ViewMenu, "ViewSeparator4"),
        cmd(C::Options, P::ViewMenu),
        bar(P::ViewSeparator5, P::ViewMenu, "ViewSeparator5"),
        cmd(C::HomePage, P::ViewMenu),

        menu(P::HelpMenu, "HelpMenu", "ﾍﾙﾌﾟ(&H)"),
        cmd(C::HelpContents, P::HelpMenu),
        cmd(C::HelpSearch, P::HelpMenu),
        bar(P::HelpSeparator1, P::HelpMenu, "HelpSeparator1"),
        cmd(C::Hint, P::HelpMenu),
        bar(P::HelpSeparator2, P::HelpMenu, "HelpSeparator2"),
        cmd(C::About, P::HelpMenu),
    }};
}

// The tree and, for each slot, where its entry stands in it.
struct IndexedTree {
    // The entries in menu order, as buildTree returns them.
    Tree tree;
    // Maps a slot index to the entry's place in tree. A slot listed twice maps to its later entry,
    // and a slot not listed keeps 0, which is the FileMenu entry.
    std::array<std::size_t, kMenuSlotCount> position{};

    IndexedTree() : tree(buildTree()) {
        for (std::size_t i = 0; i < tree.size(); ++i) {
            // For example, EditMenu has index kCommandCount + 11 and is the 31st entry, so
            // position[kCommandCount + 11] becomes 30.
            position[tree[i].slot.index()] = i;
        }
    }
};

const IndexedTree& indexedTree() {
    // The function-local static is built once, on the first call; C++ makes that initialisation
    // thread-safe.
    static const IndexedTree indexed;
    return indexed;
}

} // namespace

// The span views the static table, so it stays valid for the life of the process.
std::span<const MenuEntry> menuTree() {
    return indexedTree().tree;
}

const MenuEntry& menuEntry(MenuSlot slot) {
    const IndexedTree& indexed = indexedTree();
    // Takes two array lookups in constant time and searches nothing.
    return indexed.tree[indexed.position[slot.index()]];
}

} // namespace velsora
