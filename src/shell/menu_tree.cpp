#include "menu_tree.h"

#include <array>

namespace velsora {

namespace {

using K = MenuEntryKind;
using M = MenuItem;

constexpr MenuEntry menu(M item, std::string_view name, std::string_view caption) {
    return MenuEntry{item, item, K::Menu, name, caption, {}, false, false, false};
}
constexpr MenuEntry sub(M item, M parent, std::string_view name, std::string_view caption,
                        bool hidden = false, bool disabled = false) {
    return MenuEntry{item, parent, K::Submenu, name, caption, {}, hidden, disabled, false};
}
constexpr MenuEntry cmd(M item, M parent, std::string_view name, std::string_view caption,
                        std::string_view shortcut = {}, bool hidden = false,
                        bool disabled = false) {
    return MenuEntry{item, parent, K::Command, name, caption, shortcut, hidden, disabled, false};
}
constexpr MenuEntry tick(M item, M parent, std::string_view name, std::string_view caption,
                         std::string_view shortcut = {}, bool hidden = false) {
    return MenuEntry{item, parent, K::Command, name, caption, shortcut, hidden, false, true};
}
constexpr MenuEntry bar(M item, M parent, std::string_view name, bool hidden = false) {
    return MenuEntry{item, parent, K::Separator, name, "-", {}, hidden, false, false};
}

constexpr bool kHidden = true;
constexpr bool kDisabled = true;

constexpr std::array<MenuEntry, kMenuItemCount> kTree{{
    menu(M::mnuFile, "mnuFile", "ﾌｧｲﾙ(&F)"),
    tick(M::mnuFileView, M::mnuFile, "mnuFileView", "View Create Menu", {}, kHidden),
    bar(M::mnuFileBar0, M::mnuFile, "mnuFileBar0"),
    cmd(M::mnuFileNew, M::mnuFile, "mnuFileNew", "新規(&N)", "Ctrl+N"),
    cmd(M::mnuFileOpen, M::mnuFile, "mnuFileOpen", "開く(&O)", "Ctrl+O"),
    bar(M::mnuFileBar1, M::mnuFile, "mnuFileBar1"),
    cmd(M::mnuFileSave, M::mnuFile, "mnuFileSave", "保存(&S)", "Ctrl+S"),
    cmd(M::mnuFileSaveAs, M::mnuFile, "mnuFileSaveAs", "名前を付けて保存(&A)..."),
    bar(M::mnuFileBar2, M::mnuFile, "mnuFileBar2"),
    cmd(M::mnuFileExercises, M::mnuFile, "mnuFileExercises", "Create Exercises(&E)...", "Ctrl+E"),
    cmd(M::mnuFileModify, M::mnuFile, "mnuFileModify", "Modify Exercises(&M)...", "Ctrl+M"),
    cmd(M::mnuFileDetails, M::mnuFile, "mnuFileDetails", "Details of the file(&D)...", {}, false,
        kDisabled),
    bar(M::mnuFileBar3, M::mnuFile, "mnuFileBar3"),
    sub(M::mnuFileRobot, M::mnuFile, "mnuFileRobot", "Answer by PC(&R)...", false, kDisabled),
    cmd(M::mnuFileRobotCreate, M::mnuFileRobot, "mnuFileRobotCreate", "Create(&C)"),
    cmd(M::mnuFileRobotOpen, M::mnuFileRobot, "mnuFileRobotOpen", "Open(&O)"),
    bar(M::mnuFileBar4, M::mnuFile, "mnuFileBar4"),
    sub(M::mnuFileBmp, M::mnuFile, "mnuFileBmp", "Export BMP(&B)"),
    cmd(M::mnuFileBmpNormal, M::mnuFileBmp, "mnuFileBmpNormal", "Normal(&N)", "Ctrl+B"),
    cmd(M::mnuFileBmpTrim, M::mnuFileBmp, "mnuFileBmpTrim", "Trim(&T)", "Ctrl+T"),
    sub(M::mnuFilePrint, M::mnuFile, "mnuFilePrint", "印刷(&P)"),
    cmd(M::mnuFilePrintMain, M::mnuFilePrint, "mnuFilePrintMain", "ﾒｲﾝｳｨﾝﾄﾞｳ(&M)"),
    cmd(M::mnuFilePrintBrowser, M::mnuFilePrint, "mnuFilePrintBrowser", "VLSﾌﾞﾗｳｻﾞ(&B)"),
    bar(M::mnuFileBar5, M::mnuFile, "mnuFileBar5"),
    cmd(M::mnuFileCorrect, M::mnuFile, "mnuFileCorrect", "添削(&C)", "F9"),
    bar(M::mnuFileBar6, M::mnuFile, "mnuFileBar6"),
    cmd(M::mnuFileExit, M::mnuFile, "mnuFileExit", "終了(&X)"),

    menu(M::mnuEdit, "mnuEdit", "編集(&E)"),
    cmd(M::mnuEditUndo, M::mnuEdit, "mnuEditUndo", "Un Do(&U)", {}, kHidden),
    bar(M::mnuEditBar1, M::mnuEdit, "mnuEditBar1", kHidden),
    cmd(M::mnuEditSharp, M::mnuEdit, "mnuEditSharp", "半音上げる(&S)...", "Ctrl+F11"),
    cmd(M::mnuEditFlat, M::mnuEdit, "mnuEditFlat", "半音下げる(&F)...", "Ctrl+F12"),
    bar(M::mnuEditBar2, M::mnuEdit, "mnuEditBar2"),
    cmd(M::mnuEditDelete, M::mnuEdit, "mnuEditDelete", "削除(&D)", "Del"),
    bar(M::mnuEditBar3, M::mnuEdit, "mnuEditBar3"),
    cmd(M::mnuEditReverse, M::mnuEdit, "mnuEditReverse", "上下反転(&R)", "F12"),

    menu(M::mnuSelect, "mnuSelect", "選択(&S)"),
    tick(M::mnuSelectEdit, M::mnuSelect, "mnuSelectEdit", "編集(&E)", "F2"),
    tick(M::mnuSelectWrite, M::mnuSelect, "mnuSelectWrite", "入力(&W)", "F3"),
    tick(M::mnuSelectPiano, M::mnuSelect, "mnuSelectPiano", "演奏(&P)", "F4"),
    bar(M::mnuSelectBar1, M::mnuSelect, "mnuSelectBar1"),
    tick(M::mnuSelectFreeNote, M::mnuSelect, "mnuSelectFreeNote", "音符自由選択(&F)...",
         "Shift+F11"),
    tick(M::mnuSelectReverse, M::mnuSelect, "mnuSelectReverse", "上下反転(&R)", "Shift+F12"),
    bar(M::mnuSelectBar2, M::mnuSelect, "mnuSelectBar2"),
    tick(M::mnuSelectDot, M::mnuSelect, "mnuSelectDot", "付点(&D)", "Ctrl+D"),
    sub(M::mnuSelectChoice, M::mnuSelect, "mnuSelectChoice", "音符選択(&C)"),
    tick(M::mnuSelectChoiceWhole, M::mnuSelectChoice, "mnuSelectChoiceWhole", "全音符(&W)"),
    tick(M::mnuSelectChoiceHalf, M::mnuSelectChoice, "mnuSelectChoiceHalf", "２分音符(&H)"),
    tick(M::mnuSelectChoiceQuarter, M::mnuSelectChoice, "mnuSelectChoiceQuarter", "４分音符(&Q)"),
    tick(M::mnuSelectChoiceEighth, M::mnuSelectChoice, "mnuSelectChoiceEighth", "８分音符(&E)"),

    menu(M::mnuPlay, "mnuPlay", "演奏(&P)"),
    cmd(M::mnuPlayPlay, M::mnuPlay, "mnuPlayPlay", "再生(&P)"),
    cmd(M::mnuPlayStop, M::mnuPlay, "mnuPlayStop", "停止(&S)"),
    cmd(M::mnuPlayHead, M::mnuPlay, "mnuPlayHead", "頭出し(&H)"),
    bar(M::mnuPlayBar1, M::mnuPlay, "mnuPlayBar1"),
    tick(M::mnuPlayAutoReturn, M::mnuPlay, "mnuPlayAutoReturn", "自動頭出し(&A)...", "F8"),
    tick(M::mnuPlayRepeat, M::mnuPlay, "mnuPlayRepeat", "ﾘﾋﾟｰﾄ(&R)", "Shift+F8"),

    menu(M::mnuView, "mnuView", "表示(&V)"),
    sub(M::mnuViewToolbar, M::mnuView, "mnuViewToolbar", "ﾂｰﾙﾊﾞｰ(&T)"),
    tick(M::mnuViewToolBarMain, M::mnuViewToolbar, "mnuViewToolBarMain", "ﾒｲﾝｳｨﾝﾄﾞｳ(&M)"),
    tick(M::mnuViewToolbarBrowser, M::mnuViewToolbar, "mnuViewToolbarBrowser", "VLSﾌﾞﾗｳｻﾞ(&B)"),
    tick(M::mnuViewStatusbar, M::mnuView, "mnuViewStatusbar", "ｽﾃｰﾀｽﾊﾞｰ(&S)"),
    bar(M::mnuViewBar1, M::mnuView, "mnuViewBar1"),
    tick(M::mnuViewChordMember, M::mnuView, "mnuViewChordMember", "構成音ｳｨﾝﾄﾞｳ(&M)"),
    tick(M::mnuViewNotePanel, M::mnuView, "mnuViewNotePanel", "音名表示ﾊﾟﾈﾙ(&N)"),
    bar(M::mnuViewBar2, M::mnuView, "mnuViewBar2"),
    cmd(M::mnuViewChordSelect, M::mnuView, "mnuViewChordSelect", "和音入力ｳｲﾝﾄﾞｳ(&C)..."),
    bar(M::mnuViewBar3, M::mnuView, "mnuViewBar3"),
    sub(M::mnuViewVLSBrowser, M::mnuView, "mnuViewVLSBrowser", "VLSﾌﾞﾗｳｻﾞ(&B)"),
    cmd(M::mnuViewVLSBrowserAll, M::mnuViewVLSBrowser, "mnuViewVLSBrowserAll", "全画面表示(&A)"),
    cmd(M::mnuViewVLSBrowserFlip, M::mnuViewVLSBrowser, "mnuViewVLSBrowserFlip", "上下入替(&F)"),
    tick(M::mnuViewBrowsStart, M::mnuViewVLSBrowser, "mnuViewBrowsStart",
         "起動時「はじめに」ﾍﾟｰｼﾞ(&R)"),
    bar(M::mnuViewBar4, M::mnuView, "mnuViewBar4"),
    cmd(M::mnuViewOptions, M::mnuView, "mnuViewOptions", "ｵﾌﾟｼｮﾝ(&O)"),
    bar(M::mnuViewBar5, M::mnuView, "mnuViewBar5"),
    cmd(M::mnuViewWebBrowser, M::mnuView, "mnuViewWebBrowser", "Velsoraのﾎｰﾑﾍﾟｰｼﾞ(&W)..."),

    menu(M::mnuHelp, "mnuHelp", "ﾍﾙﾌﾟ(&H)"),
    cmd(M::mnuHelpContents, M::mnuHelp, "mnuHelpContents", "目次(&C)"),
    cmd(M::mnuHelpSearchForHelpOn, M::mnuHelp, "mnuHelpSearchForHelpOn", "ｷｰﾜｰﾄﾞで検索(&S)"),
    bar(M::mnuHelpBar1, M::mnuHelp, "mnuHelpBar1"),
    cmd(M::mnuHelpHint, M::mnuHelp, "mnuHelpHint", "ﾋﾝﾄ(&H)"),
    bar(M::mnuHelpBar4, M::mnuHelp, "mnuHelpBar4"),
    cmd(M::mnuHelpAbout, M::mnuHelp, "mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)"),
}};

constexpr bool treeIsInEnumOrder() {
    for (std::size_t i = 0; i < kTree.size(); ++i) {
        if (menuIndex(kTree[i].item) != i) {
            return false;
        }
    }
    return true;
}
static_assert(treeIsInEnumOrder(), "the menu tree must list every item in enum order");

} // namespace

std::span<const MenuEntry> menuTree() {
    return kTree;
}

const MenuEntry& menuEntry(MenuItem item) {
    return kTree[menuIndex(item)];
}

std::optional<MenuItem> menuItemNamed(std::string_view name) {
    for (const MenuEntry& entry : kTree) {
        if (entry.name == name) {
            return entry.item;
        }
    }
    return std::nullopt;
}

} // namespace velsora
