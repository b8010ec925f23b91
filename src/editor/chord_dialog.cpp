/*
 * Models the chord symbol dialog without widgets: a flat list of ChordTreeNode entries forms a
 * tree of degree groups and chords. The size of the tree grows with the exercise's valid chord
 * count. Typing and clicks change m_inputText. validate() turns digits in that text into numerals
 * and maps the result to a chord node key, and ok() turns the key into a "1A" result string.
 */
#include "chord_dialog.h"

#include <charconv>

namespace velsora {

namespace {

// A node key: the kind letter and the chord or group number in four digits.
std::string nodeKey(char kind, int number) {
    std::string digits = std::to_string(number);
    // Pads to four digits: nodeKey('t', 13) is "t0013"; numbers of five digits or more are not
    // padded.
    return kind + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// Adds a group node and the chord nodes under it, numbered from firstNumber on.
void addGroup(std::vector<ChordTreeNode>& nodes, int groupNumber, const std::string& parent,
              const std::vector<std::string>& chordTexts, int firstNumber) {
    std::string groupKey = nodeKey('t', groupNumber);
    // The group node shows its first chord's text, e.g. group t0013 reads "V7", and hangs under
    // parent.
    nodes.push_back({groupKey, chordTexts.front(), parent});
    int number = firstNumber;
    for (const std::string& text : chordTexts) {
        nodes.push_back({nodeKey('c', number++), text, groupKey});
    }
}

void addChord(std::vector<ChordTreeNode>& nodes, int number, const std::string& text,
              const std::string& parent) {
    nodes.push_back({nodeKey('c', number), text, parent});
}

} // namespace

std::vector<ChordTreeNode> buildChordTree(int validChordCount, bool isMinor) {
    std::vector<ChordTreeNode> nodes;
    // The root has an empty parent; the five degree groups t0001-t0005 hang under it, and each
    // gets a chord c0001-c0005 of the same name.
    nodes.push_back({kChordTreeRootKey, kChordTreeRootText, ""});

    const char* const degrees[] = {"I", "II", "IV", "V", "VI"};
    for (int i = 0; i < 5; ++i) {
        nodes.push_back({nodeKey('t', i + 1), degrees[i], kChordTreeRootKey});
    }
    for (int i = 0; i < 5; ++i) {
        addChord(nodes, i + 1, degrees[i], nodeKey('t', i + 1));
    }
    // Each threshold is the highest chord number already present: a count above 5 adds chords 6-9,
    // above 12 the V7 group 13-16, and so on.
    if (validChordCount > 5) {
        addChord(nodes, 6, "If", "t0001");
        addChord(nodes, 7, "IIf", "t0002");
        addChord(nodes, 8, "IVf", "t0003");
        addChord(nodes, 9, "Vf", "t0004");
    }
    if (validChordCount > 9) {
        addChord(nodes, 10, "Is", "t0001");
        addChord(nodes, 11, "IVs", "t0003");
        addChord(nodes, 12, "Vs", "t0004");
    }
    if (validChordCount > 12) {
        addGroup(nodes, 13, "t0004", {"V7", "V7f", "V7s", "V7t"}, 13);
    }
    if (validChordCount > 16) {
        addChord(nodes, 17, "V7fo", "t0013");
        addChord(nodes, 18, "V7so", "t0013");
    }
    if (validChordCount > 18) {
        addGroup(nodes, 19, "t0004", {"V9", "V9f", "V9s", "V9t"}, 19);
    }
    if (validChordCount > 22) {
        addGroup(nodes, 23, "t0002", {"II7", "II7f", "II7s", "II7t"}, 23);
    }
    // The borrowed chords of the minor key make no sense in a minor exercise.
    if (validChordCount > 26 && !isMinor) {
        addGroup(nodes, 27, "t0002", {"$II", "$IIf"}, 27);
        addGroup(nodes, 29, "t0003", {"$IV", "$IVf", "$IVs"}, 29);
        addChord(nodes, 32, "$VI", "t0005");
        addGroup(nodes, 33, "t0004", {"$V9", "$V9f", "$V9s", "$V9t"}, 33);
        addGroup(nodes, 37, "t0002", {"$II7", "$II7f", "$II7s", "$II7t"}, 37);
    }
    if (validChordCount > 40) {
        // The D group has no chord node of its own, so its group node t0006 is added by hand
        // before its subgroups t0041, t0044, t0049 and t0053.
        nodes.push_back({"t0006", "D", kChordTreeRootKey});
        addGroup(nodes, 41, "t0006", {"D", "Df", "Ds"}, 41);
        addGroup(nodes, 44, "t0006", {"D7", "D7f", "D7s", "D7t", "D7so"}, 44);
        addGroup(nodes, 49, "t0006", {"D9", "D9f", "D9s", "D9t"}, 49);
        addGroup(nodes, 53, "t0006", {"$D9", "$D9f", "$D9s", "$D9t"}, 53);
    }
    return nodes;
}

std::string digitToNumeral(char ch) {
    switch (ch) {
    case '1':
        return "I";
    case '2':
        return "II";
    case '4':
        return "IV";
    case '5':
        return "V";
    case '6':
        return "VI";
    default:
        return std::string(1, ch);
    }
}

// Each character is mapped alone, so "57" becomes "V7" and "51" becomes "VI", the same as "6".
std::string normaliseChordSymbol(std::string_view text) {
    std::string result;
    for (char ch : text) {
        result += digitToNumeral(ch);
    }
    return result;
}

std::string chordNotRegisteredMessage(std::string_view symbol) {
    return "和音記号 " + std::string(symbol) + " は登録されていません。\r" +
           "現在の課題に使用できる和音かどうか確かめてみてください。";
}

std::string chordDialogResultOf(std::string_view key) {
    if (key.size() != 5 || key.front() != 'c') {
        return "";
    }
    int number = 0;
    auto [end, ec] = std::from_chars(key.data() + 1, key.data() + 5, number);
    if (ec != std::errc() || end != key.data() + 5) {
        return "";
    }
    // Key c0012 gives "1A" + "0012" + "1012"; a key other than 'c' plus four digits gives an empty
    // string.
    return "1A" + nodeKey('c', number).substr(1) + std::to_string(number + 1000);
}

ChordDialog::ChordDialog(int validChordCount, bool isMinor)
    : m_nodes(buildChordTree(validChordCount, isMinor)) {}

void ChordDialog::activate(std::optional<char> typedCharacter) {
    if (typedCharacter) {
        // A typed character replaces the input, e.g. '5' gives "V"; without one the text stays.
        m_inputText = digitToNumeral(*typedCharacter);
    }
}

void ChordDialog::clickNode(std::string_view key, double seconds) {
    for (const ChordTreeNode& node : m_nodes) {
        if (node.key != key) {
            continue;
        }
        // Clicking the root leaves the input as it was; any other node, group or chord, puts its
        // text in.
        if (node.text != kChordTreeRootText) {
            m_inputText = node.text;
        }
        // A click on a group node ends the window, so that its double click only folds it.
        m_chordClickTime = node.isChord() ? std::optional<double>(seconds) : std::nullopt;
        return;
    }
}

bool ChordDialog::isDoubleClickAccepted(double seconds) const {
    // A second click earlier than the first, or more than kDoubleClickWindowSeconds later, is not
    // a double click.
    return m_chordClickTime && seconds - *m_chordClickTime >= 0 &&
           seconds - *m_chordClickTime <= kDoubleClickWindowSeconds;
}

Result<std::string> ChordDialog::validate() {
    std::string normalised = normaliseChordSymbol(m_inputText);
    for (const ChordTreeNode& node : m_nodes) {
        if (node.isChord() && node.text == normalised) {
            m_inputText = normalised;
            return node.key;
        }
    }
    // Checked after the search: empty input that matches no chord gets kChordNotChosenMessage,
    // anything else the not-registered message.
    if (normalised.empty()) {
        return Error{kChordNotChosenMessage};
    }
    return Error{chordNotRegisteredMessage(normalised)};
}

bool ChordDialog::ok(std::string* message) {
    Result<std::string> key = validate();
    if (!key) {
        if (message) {
            *message = key.error().message;
        }
        return false;
    }
    m_result = chordDialogResultOf(*key);
    return !m_result.empty();
}

} // namespace velsora
