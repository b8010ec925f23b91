#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace velsora {

// A node of the chord symbol tree. A key starting with "t" only groups other nodes; a key starting
// with "c" is a chord, and its four digits number the chord in the major-key catalogue.
struct ChordTreeNode {
    std::string key;
    std::string text;
    std::string parentKey; // empty for the root

    bool isChord() const { return !key.empty() && key.front() == 'c'; }
    bool operator==(const ChordTreeNode&) const = default;
};

inline constexpr const char* kChordDialogCaption = "和音入力ダイアログ";
inline constexpr const char* kChordTreeRootKey = "t0000";
inline constexpr const char* kChordTreeRootText = "和音設定";
inline constexpr const char* kChordNotChosenMessage = "和音記号が選択されていません｡";

// The symbols an exercise admits, as tree nodes in insertion order (children after their parent),
// from its chord-family limit and mode.
std::vector<ChordTreeNode> buildChordTree(int validChordCount, bool isMinor);

// Digits are quicker to type than Roman numerals, so "1", "2", "4", "5" and "6" stand for "I",
// "II", "IV", "V" and "VI"; everything else is left as typed.
std::string digitToNumeral(char ch);
// Every character of a typed symbol replaced by digitToNumeral ("57f" becomes "V7f").
std::string normaliseChordSymbol(std::string_view text);

// The warning for a typed symbol that the tree does not offer.
std::string chordNotRegisteredMessage(std::string_view symbol);

// The dialog result for a chord node key: "1A" + major number + minor number ("c0013" gives
// "1A00131013"); empty for a key that is not a chord node.
std::string chordDialogResultOf(std::string_view key);

// The chord symbol dialog without its window: tree, text box, clicks, validation and the result
// the caller reads afterwards.
class ChordDialog {
public:
    // A double click counts as OK only this soon after a click on a chord node.
    static constexpr double kDoubleClickWindowSeconds = 0.3;

    // Builds the tree; the result starts empty.
    ChordDialog(int validChordCount, bool isMinor);

    const std::vector<ChordTreeNode>& nodes() const { return m_nodes; }

    // Activation with the character typed on the score, if any: the text box then holds its
    // numeral (caret at the end).
    void activate(std::optional<char> typedCharacter);

    const std::string& inputText() const { return m_inputText; }
    void setInputText(std::string text) { m_inputText = std::move(text); }

    // A click on a node at the given clock time (seconds): its text goes into the text box unless
    // it is the root; a chord node also starts the double-click window.
    void clickNode(std::string_view key, double seconds);
    // A double click at the given time; returns true when it counts as OK (the caller then runs
    // ok()). A double click on a group node only expands or collapses it.
    bool isDoubleClickAccepted(double seconds) const;

    // Normalises the text box and looks for the first chord node with that text. Found: the text
    // box takes the normalised text and the node key is returned. Otherwise the error carries the
    // message to show.
    Result<std::string> validate();

    // The OK button: true when a chord was accepted (the dialog closes and result() is set); false
    // when the dialog stays open, with the message to show in *message.
    bool ok(std::string* message = nullptr);
    // The Cancel button: the result becomes empty.
    void cancel() { m_result.clear(); }

    // The chosen chord: "1A" + four-digit major number + four-digit minor number, or empty.
    const std::string& result() const { return m_result; }

private:
    std::vector<ChordTreeNode> m_nodes;
    std::string m_inputText;
    std::string m_result;
    std::optional<double> m_chordClickTime;
};

} // namespace velsora
