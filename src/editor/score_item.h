#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velsora {

// The glyph label families of the score. Each is an array whose element 0 is the hidden
// template (for braces, element i is the brace of surface i).
enum class LabelFamily { Note, Symbol, Bracket, ChordBox };

// Colours are stored as 0x00BBGGRR.
using Colour = std::int32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>(red | (green << 8) | (blue << 16));
}

inline constexpr Colour kColourBlack = rgb(0, 0, 0);
inline constexpr Colour kColourWhite = rgb(255, 255, 255);
inline constexpr Colour kColourSelected = rgb(0, 0, 255);
inline constexpr Colour kColourKeyboardNote = rgb(245, 0, 255);
inline constexpr Colour kColourSounding = rgb(0, 255, 0);
inline constexpr Colour kColourFault = rgb(255, 0, 0);
inline constexpr Colour kColourCyan = rgb(0, 255, 255);
inline constexpr Colour kColourGivenMember = rgb(255, 0, 255);
inline constexpr Colour kColourChordBoxSelected = rgb(255, 250, 220);
inline constexpr Colour kColourChordBoxNormal = kColourWhite;

// Tag of fixed furniture glyphs (clefs, key and time signature, braces).
inline constexpr std::string_view kFixTag = "fix";

// One glyph label on a score surface, with every property a note record stores.
struct ScoreItem {
    LabelFamily family = LabelFamily::Note;
    int index = 0;
    // The surface the label lies on; stored in records as the decimal LinkItem text.
    int surface = 0;
    std::string caption;
    std::string tag;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Colour foreColor = kColourBlack;
    Colour backColor = kColourWhite;
    int alignment = 0;
    int appearance = 0;
    int backStyle = 0;
    int borderStyle = 0;
    std::string fontName;
    double fontSize = 0;
    bool visible = true;

    std::string linkItem() const { return std::to_string(surface); }
    double centreX() const { return left + width / 2; }
    double centreY() const { return top + height / 2; }

    bool isFix() const { return tag == kFixTag; }
    // Tag kind letters: "L" given (locked), "U" written by the user, "C" chord-member panel.
    bool isGiven() const { return !tag.empty() && tag[0] == 'L'; }
    bool isUser() const { return !tag.empty() && tag[0] == 'U'; }
    bool isChordMember() const { return !tag.empty() && tag[0] == 'C'; }
    bool isDot() const { return caption == "."; }
    // The note index a symbol's Tag names; 0 when the Tag is not a positive decimal number.
    int ownerIndex() const;

    bool operator==(const ScoreItem&) const = default;
};

} // namespace velsora
