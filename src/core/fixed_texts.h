#pragma once

// Texts the program shows without the message catalogue: the catalogue's own absence, device
// errors and the fatal chord-catalogue error.
namespace velsora::fixed_texts {

inline constexpr const char* kMessageFileMissing =
    "メッセージファイルが見つかりません。\rアプリケーションをもう一度インストールしてください。";
inline constexpr const char* kNoMidiDevice =
    "MIDI出力デバイスが使えません。楽譜を作成して添削することはできますが、音を確認できません。\r"
    "なるべくMIDI出力デバイスをインストールして使用してください｡ ";
inline constexpr const char* kMidiOpenError = "midiOutOpen()Error result=";
inline constexpr const char* kMidiSendError = "midiShortMsg()Error result=";
inline constexpr const char* kMidiCloseError = "midiOutClose()Error result=";
inline constexpr const char* kChordTypeUnknown =
    "和音の種類を取得できませんでした。最新の和音定義ファイルを入手してください。";
inline constexpr const char* kProgramEnds = "Velsoraを終了します。";
inline constexpr const char* kNotFoundSuffix = "が見つかりません｡";
inline constexpr const char* kUnderConstruction = "ただいま工事中";

} // namespace velsora::fixed_texts
