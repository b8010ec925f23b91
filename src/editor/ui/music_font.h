#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QPainterPath>
#include <QRawFont>
#include <QString>

namespace velsora {

// The symbols the score is engraved from; stems and ledger lines are drawn as lines.
enum class MusicSymbol {
    WholeHead,
    HalfHead,
    BlackHead,
    FlagUp,
    FlagDown,
    Sharp,
    Flat,
    Natural,
    DoubleSharp,
    DoubleFlat,
    TrebleClef,
    BassClef,
    Dot,
};
inline constexpr int kMusicSymbolCount = 13;

// The music font as outlines in score pixels. The engraved font is the one installed with the
// typesetting fonts package (glyphs looked up by name); when it is missing, the musical symbols
// of a general serif font stand in.
class MusicFont {
public:
    // Distance between two staff lines in score pixels; every symbol is sized by it.
    static constexpr double kStaffSpace = 8;

    // The process-wide font, loaded on first use from the installed font files.
    static const MusicFont& shared();
    // The engraved font from its symbol file and its brace file.
    static std::optional<MusicFont> loadEngraved(const QString& symbolFile,
                                                 const QString& braceFile);
    // The stand-in from a font with the Unicode musical symbols.
    static std::optional<MusicFont> loadFallback(const QString& file);

    // Outline of a symbol around its anchor (0, 0): note heads, dots and accidentals centred on
    // it (a flat on the line of its bulb), clefs on their reference line, flags hanging from the
    // end of the stem at their left edge.
    const QPainterPath& symbol(MusicSymbol s) const { return m_symbols[static_cast<int>(s)]; }
    // A number of the time signature, centred on x = 0 with its baseline at y = 0.
    QPainterPath number(std::string_view digits) const;
    // A brace of the given height: right edge at x = 0, centred on y = 0.
    QPainterPath brace(double height) const;

    // True for the engraved font, false for the stand-in.
    bool engraved() const { return m_engraved; }
    // The font file the symbols come from.
    const QString& source() const { return m_source; }

private:
    MusicFont() = default;

    bool m_engraved = false;
    QString m_source;
    std::array<QPainterPath, kMusicSymbolCount> m_symbols;
    std::array<QPainterPath, 10> m_digits;
    std::array<double, 10> m_digitAdvance{};
    // Braces of growing size with their heights, to pick the best fit for a system.
    std::vector<std::pair<double, QPainterPath>> m_braces;
};

} // namespace velsora
