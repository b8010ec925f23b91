/*
 * Holds the fixed table of command metadata (name, caption, shortcut text, icon and a final flag)
 * and looks entries up by command. The table is built at compile time, and a static_assert checks
 * that it follows the Command enum, so commandInfo indexes it directly. noteValueDivisor and
 * noteValueCommand map between the first four entries of kNoteValueCommands and the divisors 1, 2,
 * 4 and 8.
 */
#include "command.h"

#include <array>

namespace velsora {

namespace {

using C = Command;

// plain and tick differ only in the last CommandInfo field, false for plain and true for tick; an
// omitted shortcut or icon is an empty string_view.
constexpr CommandInfo plain(C command, std::string_view name, std::string_view caption,
                            std::string_view shortcut = {}, std::string_view icon = {}) {
    return CommandInfo{command, name, caption, shortcut, icon, false};
}
constexpr CommandInfo tick(C command, std::string_view name, std::string_view caption,
                           std::string_view shortcut = {}, std::string_view icon = {}) {
    return CommandInfo{command, name, caption, shortcut, icon, true};
}

// Entries must stay in the order of the Command enum, one per position. A shortcut string may hold
// several key sequences separated by "; ", as Redo and ZoomIn do.
constexpr std::array<CommandInfo, kCommandCount> kCommands{{
    tick(C::AuthoringView, "AuthoringView", "View Create Menu"),
    plain(C::New, "New", "新規(&N)", "Ctrl+N"),
    plain(C::Open, "Open", "開く(&O)", "Ctrl+O", "Open"),
    plain(C::Save, "Save", "保存(&S)", "Ctrl+S", "Save"),
    plain(C::SaveAs, "SaveAs", "名前を付けて保存(&A)..."),
    plain(C::CreateExercise, "CreateExercise", "Create Exercises(&E)...", "Ctrl+E"),
    plain(C::ModifyExercise, "ModifyExercise", "Modify Exercises(&M)...", "Ctrl+M"),
    plain(C::FileDetails, "FileDetails", "Details of the file(&D)..."),
    plain(C::CreateAnswers, "CreateAnswers", "Create(&C)"),
    plain(C::OpenAnswers, "OpenAnswers", "Open(&O)"),
    plain(C::ExportImage, "ExportImage", "Normal(&N)", "Ctrl+B"),
    plain(C::ExportTrimmedImage, "ExportTrimmedImage", "Trim(&T)", "Ctrl+T"),
    plain(C::PrintScore, "PrintScore", "ﾒｲﾝｳｨﾝﾄﾞｳ(&M)", {}, "Print"),
    plain(C::PrintBrowserPage, "PrintBrowserPage", "VLSﾌﾞﾗｳｻﾞ(&B)"),
    plain(C::ExportPdf, "ExportPdf", "PDF に書き出し(&D)..."),
    plain(C::ExportMusicXml, "ExportMusicXml", "MusicXML に書き出し(&X)..."),
    plain(C::ExportMidi, "ExportMidi", "MIDI に書き出し(&I)..."),
    plain(C::Correct, "Correct", "添削(&C)", "F9", "Check"),
    plain(C::Exit, "Exit", "終了(&X)"),

    plain(C::Undo, "Undo", "元に戻す(&U)", "Ctrl+Z"),
    plain(C::Redo, "Redo", "やり直し(&R)", "Ctrl+Y; Ctrl+Shift+Z"),
    plain(C::SemitoneUp, "SemitoneUp", "半音上げる(&S)...", "Ctrl+F11", "Sharp"),
    plain(C::SemitoneDown, "SemitoneDown", "半音下げる(&F)...", "Ctrl+F12", "Flat"),
    plain(C::Delete, "Delete", "削除(&D)", "Del", "Delete"),
    plain(C::FlipStems, "FlipStems", "上下反転(&R)", "F12"),

    tick(C::EditMode, "EditMode", "編集(&E)", "F2", "Edit"),
    tick(C::WriteMode, "WriteMode", "入力(&W)", "F3", "Write"),
    tick(C::PianoMode, "PianoMode", "演奏(&P)", "F4", "Piano"),
    tick(C::FreeNoteValue, "FreeNoteValue", "音符自由選択(&F)...", "Shift+F11", "Choice"),
    tick(C::StemsDown, "StemsDown", "上下反転(&R)", "Shift+F12", "Reverse"),
    tick(C::Dotted, "Dotted", "付点(&D)", "Ctrl+D", "Dot"),
    tick(C::WholeNote, "WholeNote", "全音符(&W)", {}, "NoteW"),
    tick(C::HalfNote, "HalfNote", "２分音符(&H)", {}, "NoteH"),
    tick(C::QuarterNote, "QuarterNote", "４分音符(&Q)", {}, "NoteQ"),
    tick(C::EighthNote, "EighthNote", "８分音符(&E)", {}, "NoteE"),

    plain(C::Play, "Play", "再生(&P)", {}, "Play"),
    plain(C::Stop, "Stop", "停止(&S)", {}, "Stop"),
    plain(C::Rewind, "Rewind", "頭出し(&H)", {}, "Head"),
    tick(C::AutoRewind, "AutoRewind", "自動頭出し(&A)...", "F8", "RtnHead"),
    tick(C::Repeat, "Repeat", "ﾘﾋﾟｰﾄ(&R)", "Shift+F8", "Repeat"),

    tick(C::ShowScoreToolBar, "ShowScoreToolBar", "ﾒｲﾝｳｨﾝﾄﾞｳ(&M)"),
    tick(C::ShowBrowserToolBar, "ShowBrowserToolBar", "VLSﾌﾞﾗｳｻﾞ(&B)"),
    tick(C::ShowStatusBar, "ShowStatusBar", "ｽﾃｰﾀｽﾊﾞｰ(&S)"),
    tick(C::ShowChordMembers, "ShowChordMembers", "構成音ｳｨﾝﾄﾞｳ(&M)"),
    tick(C::ShowNoteNamePanel, "ShowNoteNamePanel", "音名表示ﾊﾟﾈﾙ(&N)"),
    plain(C::ZoomIn, "ZoomIn", "拡大(&I)", "Ctrl++; Ctrl+Shift++; Ctrl+="),
    plain(C::ZoomOut, "ZoomOut", "縮小(&O)", "Ctrl+-"),
    plain(C::ActualSize, "ActualSize", "100%(&1)", "Ctrl+0"),
    tick(C::FitToWindow, "FitToWindow", "ウィンドウに合わせる(&W)"),
    plain(C::ChordInput, "ChordInput", "和音入力ｳｲﾝﾄﾞｳ(&C)..."),
    plain(C::FullScreenBrowser, "FullScreenBrowser", "全画面表示(&A)"),
    plain(C::SwapPanes, "SwapPanes", "上下入替(&F)"),
    tick(C::IntroPageAtStart, "IntroPageAtStart", "起動時「はじめに」ﾍﾟｰｼﾞ(&R)"),
    plain(C::Options, "Options", "ｵﾌﾟｼｮﾝ(&O)"),
    plain(C::HomePage, "HomePage", "Velsoraのﾎｰﾑﾍﾟｰｼﾞ(&W)..."),

    plain(C::HelpContents, "HelpContents", "目次(&C)"),
    plain(C::HelpSearch, "HelpSearch", "ｷｰﾜｰﾄﾞで検索(&S)"),
    plain(C::Hint, "Hint", "ﾋﾝﾄ(&H)", {}, "HintA"),
    plain(C::About, "About", "ﾊﾞｰｼﾞｮﾝ情報(&A)"),
}};

// Compares each entry's command with its position through commandIndex; a swapped or mislabelled
// entry fails the static_assert below and stops the build.
constexpr bool tableIsInEnumOrder() {
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        if (commandIndex(kCommands[i].command) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableIsInEnumOrder(), "the command table must list every command in enum order");

} // namespace

const CommandInfo& commandInfo(Command command) {
    // Direct indexing is valid because the table order is checked at compile time.
    return kCommands[commandIndex(command)];
}

// Position i of kNoteValueCommands gives 1 << i, so the third entry gives 4; a command not among
// the first four gives 0.
int noteValueDivisor(Command command) {
    for (int i = 0; i < 4; ++i) {
        if (kNoteValueCommands[i] == command) {
            return 1 << i;
        }
    }
    return 0;
}

// The inverse of noteValueDivisor: only 1, 2, 4 and 8 map to a command (4 gives the third entry).
// Any other divisor, 0 included, gives nullopt.
std::optional<Command> noteValueCommand(int divisor) {
    for (int i = 0; i < 4; ++i) {
        if (divisor == 1 << i) {
            return kNoteValueCommands[i];
        }
    }
    return std::nullopt;
}

} // namespace velsora
