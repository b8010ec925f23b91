/*
 * Turns font files into glyph outlines measured in score pixels, together with the digit and brace
 * outlines that MusicFont draws from. loadFirstAvailable tries the installed engraved fonts first,
 * where glyphs are found by name in the raw CFF bytes, and then two serif font paths, whose
 * Unicode symbols are rescaled to fixed heights and anchors. Both loaders fail as a whole if any
 * required glyph is missing. shared() runs the search once and keeps the result for the whole
 * process. number() and brace() build their paths on demand from the stored outlines.
 */
#include "music_font.h"

#include <QDir>
#include <QFile>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "cff_glyph_names.h"

namespace velsora {

namespace {

// The engraved font's em is four staff spaces.
constexpr double kEngravedPixelSize = 4 * MusicFont::kStaffSpace;
// Height of the time signature digits: two staff spaces, half a staff.
constexpr double kDigitHeight = 2 * MusicFont::kStaffSpace;

// Glyph names of the engraved font, in MusicSymbol order.
constexpr std::array<const char*, kMusicSymbolCount> kEngravedNames = {
    "noteheads.s0",
    "noteheads.s1",
    "noteheads.s2",
    "flags.u3",
    "flags.d3",
    "accidentals.sharp",
    "accidentals.flat",
    "accidentals.natural",
    "accidentals.doublesharp",
    "accidentals.flatflat",
    "clefs.G",
    "clefs.F",
    "dots.dot",
};

// How the stand-in places a symbol: its character, its height in staff spaces and the anchor as
// a fraction of the height from the top (the engraved font's own proportions).
struct FallbackShape {
    char32_t character;
    double heightInSpaces;
    double anchorFromTop;
};
constexpr std::array<FallbackShape, kMusicSymbolCount> kFallbackShapes = {{
    {0x1D15D, 1.08, 0.5},  // whole note
    {0x1D157, 1.08, 0.5},  // void note head
    {0x1D158, 1.08, 0.5},  // black note head
    {0x1D16E, 3.0, 0.0},   // flag, hanging from the stem end
    {0x1D16E, 2.8, 1.0},   // flag, mirrored, rising from the stem end
    {0x266F, 3.0, 0.5},    // sharp
    {0x266D, 2.5, 0.75},   // flat
    {0x266E, 3.05, 0.5},   // natural
    {0x1D12A, 1.06, 0.5},  // double sharp
    {0x1D12B, 2.5, 0.75},  // double flat
    {0x1D11E, 7.3, 0.654}, // G clef on its line
    {0x1D122, 3.1, 0.338}, // F clef on its line
    {0x1D16D, 0.46, 0.5},  // dot
}};

// Only x moves, so the glyph's own vertical origin stays its anchor.
QPainterPath centredOnX(const QPainterPath& path) {
    QRectF box = path.boundingRect();
    return path.translated(-box.center().x(), 0);
}

// Returns the whole file as bytes, or nullopt if it cannot be opened.
std::optional<std::vector<std::uint8_t>> readBytes(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray data = f.readAll();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

// Rejects text that maps to more than one glyph, and glyph 0, which is the font's missing-glyph
// placeholder.
std::optional<quint32> glyphOfCharacter(const QRawFont& font, char32_t character) {
    QString text = QString::fromUcs4(&character, 1);
    QList<quint32> glyphs = font.glyphIndexesForString(text);
    if (glyphs.size() != 1 || glyphs.front() == 0) {
        return std::nullopt;
    }
    return glyphs.front();
}

// Scales a stand-in outline to a height and puts the anchor at (0, 0).
QPainterPath fitted(const QPainterPath& path, double height, double anchorFromTop, bool mirrored,
                    bool alignLeft) {
    // An outline with zero height cannot be scaled and gives an empty path. Example: a sharp is
    // 3.0 × 8 = 24 px tall; a raw box 60 high gives scale 0.4, and an anchor of 0.5 then moves the
    // vertical middle to y = 0.
    QRectF box = path.boundingRect();
    if (box.height() <= 0) {
        return {};
    }
    double scale = height / box.height();
    QTransform t;
    // A negative y scale flips the outline upside down, which turns the flag glyph into the
    // downward flag.
    t.scale(scale, mirrored ? -scale : scale);
    QPainterPath scaled = t.map(path);
    QRectF s = scaled.boundingRect();
    // Flags and digits are placed with their left edge at x = 0; the other symbols are centred.
    double x = alignLeft ? -s.left() : -s.center().x();
    return scaled.translated(x, -(s.top() + anchorFromTop * s.height()));
}

// The newest typesetting fonts installed, at the design size nearest the score's staff.
std::optional<std::pair<QString, QString>> findEngravedFiles() {
    QDir root(QStringLiteral("/usr/share/lilypond"));
    // Directory names are sorted by name and then reversed, so the highest-sorting name is tried
    // first. A directory is used only if it has the brace file and one of the design sizes, tried
    // in the order 23, 26, 20.
    QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::reverse(versions.begin(), versions.end());
    for (const QString& version : versions) {
        QString dir = root.filePath(version + QStringLiteral("/fonts/otf/"));
        QString brace = dir + QStringLiteral("emmentaler-brace.otf");
        if (!QFile::exists(brace)) {
            continue;
        }
        for (const char* size : {"23", "26", "20"}) {
            QString symbols = dir + QStringLiteral("emmentaler-%1.otf").arg(QLatin1String(size));
            if (QFile::exists(symbols)) {
                return std::make_pair(symbols, brace);
            }
        }
    }
    return std::nullopt;
}

// Declared here so that shared() can call it; it is defined after shared().
std::optional<MusicFont> loadFirstAvailable();

} // namespace

// Any unreadable file, unparsable CFF data, invalid raw font or missing glyph makes the whole load
// return nullopt.
std::optional<MusicFont> MusicFont::loadEngraved(const QString& symbolFile,
                                                 const QString& braceFile) {
    auto symbolBytes = readBytes(symbolFile);
    auto braceBytes = readBytes(braceFile);
    if (!symbolBytes || !braceBytes) {
        return std::nullopt;
    }
    // Glyph names come from the raw CFF bytes. The QRawFonts are used only for outlines and
    // advances.
    auto symbolIds = readCffGlyphIds(*symbolBytes);
    auto braceIds = readCffGlyphIds(*braceBytes);
    if (!symbolIds || !braceIds) {
        return std::nullopt;
    }
    QRawFont symbols(symbolFile, kEngravedPixelSize, QFont::PreferNoHinting);
    QRawFont braces(braceFile, kEngravedPixelSize, QFont::PreferNoHinting);
    if (!symbols.isValid() || !braces.isValid()) {
        return std::nullopt;
    }
    MusicFont font;
    font.m_engraved = true;
    font.m_source = symbolFile;
    for (int i = 0; i < kMusicSymbolCount; ++i) {
        auto id = symbolIds->find(kEngravedNames[i]);
        if (id == symbolIds->end()) {
            return std::nullopt;
        }
        QPainterPath path = symbols.pathForGlyph(id->second);
        auto s = static_cast<MusicSymbol>(i);
        // Flags keep their design origin, the point where they join the stem; every other symbol
        // is centred on x.
        bool keepOrigin = s == MusicSymbol::FlagUp || s == MusicSymbol::FlagDown;
        font.m_symbols[i] = keepOrigin ? path : centredOnX(path);
    }
    for (int d = 0; d < 10; ++d) {
        auto glyph = glyphOfCharacter(symbols, U'0' + d);
        if (!glyph) {
            return std::nullopt;
        }
        font.m_digits[d] = symbols.pathForGlyph(*glyph);
        font.m_digitAdvance[d] =
            symbols.advancesForGlyphIndexes(QList<quint32>{*glyph}).front().x();
    }
    // Braces are collected as brace0, brace1, … until the first missing name, each stored with its
    // outline height. At least one must be found.
    for (int n = 0;; ++n) {
        auto id = braceIds->find("brace" + std::to_string(n));
        if (id == braceIds->end()) {
            break;
        }
        QPainterPath path = braces.pathForGlyph(id->second);
        font.m_braces.emplace_back(path.boundingRect().height(), path);
    }
    if (font.m_braces.empty()) {
        return std::nullopt;
    }
    return font;
}

std::optional<MusicFont> MusicFont::loadFallback(const QString& file) {
    // The pixel size is arbitrary here, because fitted() rescales every outline to its target
    // height.
    QRawFont raw(file, 100, QFont::PreferNoHinting);
    if (!raw.isValid()) {
        return std::nullopt;
    }
    MusicFont font;
    font.m_source = file;
    for (int i = 0; i < kMusicSymbolCount; ++i) {
        const FallbackShape& shape = kFallbackShapes[i];
        auto glyph = glyphOfCharacter(raw, shape.character);
        if (!glyph) {
            return std::nullopt;
        }
        auto s = static_cast<MusicSymbol>(i);
        bool flag = s == MusicSymbol::FlagUp || s == MusicSymbol::FlagDown;
        // Example: the treble clef becomes 7.3 × 8 = 58.4 px tall, with y = 0 at 0.654 of its
        // height from the top.
        font.m_symbols[i] = fitted(raw.pathForGlyph(*glyph), shape.heightInSpaces * kStaffSpace,
                                   shape.anchorFromTop, s == MusicSymbol::FlagDown, flag);
    }
    for (int d = 0; d < 10; ++d) {
        auto glyph = glyphOfCharacter(raw, U'0' + d);
        if (!glyph) {
            return std::nullopt;
        }
        // Digits are 16 px tall. An anchor of 1.0 puts their bottom on y = 0 as the baseline.
        QPainterPath digit = fitted(raw.pathForGlyph(*glyph), kDigitHeight, 1.0, false, true);
        font.m_digits[d] = digit;
        // The fallback font has no usable advance at this scale, so the ink width plus a 1-pixel
        // gap is used instead.
        font.m_digitAdvance[d] = digit.boundingRect().width() + 1;
    }
    auto brace = glyphOfCharacter(raw, 0x1D114);
    if (!brace) {
        return std::nullopt;
    }
    QPainterPath path = raw.pathForGlyph(*brace);
    // The fallback has a single unscaled brace; brace() scales it to each requested height.
    font.m_braces.emplace_back(path.boundingRect().height(), path);
    return font;
}

QPainterPath MusicFont::number(std::string_view digits) const {
    QPainterPath result;
    double x = 0;
    // Characters other than 0–9 are skipped. Example: for "12" the digits sit at 0 and at the
    // advance of 1, and the whole path then shifts left by half the total advance.
    for (char c : digits) {
        if (c < '0' || c > '9') {
            continue;
        }
        int d = c - '0';
        result.addPath(m_digits[d].translated(x, 0));
        x += m_digitAdvance[d];
    }
    return result.translated(-x / 2, 0);
}

QPainterPath MusicFont::brace(double height) const {
    // If no brace is loaded, or the height is zero or negative, an empty path is returned.
    if (m_braces.empty() || height <= 0) {
        return {};
    }
    // The engraved braces come in many sizes; the one nearest in height keeps its designed
    // proportions and is then stretched by the small remainder.
    auto best = std::min_element(m_braces.begin(), m_braces.end(), [&](auto& a, auto& b) {
        // If two braces are equally near, min_element keeps the earlier one.
        return std::abs(a.first - height) < std::abs(b.first - height);
    });
    QRectF box = best->second.boundingRect();
    // Example: asking for 100 px when the nearest brace is 96 px gives scaleY ≈ 1.04.
    double scaleY = height / box.height();
    // The fallback brace is narrowed to 0.35 of its vertical scale; the engraved braces keep their
    // proportions.
    double scaleX = m_engraved ? scaleY : 0.35 * scaleY;
    QTransform t;
    t.scale(scaleX, scaleY);
    QPainterPath path = t.map(best->second);
    QRectF s = path.boundingRect();
    // The right edge is moved to x = 0 and the vertical middle to y = 0.
    return path.translated(-s.right(), -s.center().y());
}

const MusicFont& MusicFont::shared() {
    // The function-local static is initialised once, on first call. If nothing loads, a default
    // font with empty outlines and engraved() false is kept.
    static const MusicFont font = [] {
        auto loaded = loadFirstAvailable();
        return loaded ? std::move(*loaded) : MusicFont();
    }();
    return font;
}

namespace {

std::optional<MusicFont> loadFirstAvailable() {
    if (auto files = findEngravedFiles()) {
        if (auto font = MusicFont::loadEngraved(files->first, files->second)) {
            return font;
        }
    }
    // The two serif paths are tried in order, and the first that loads wins.
    for (const char* file : {"/usr/share/fonts/truetype/freefont/FreeSerif.ttf",
                             "/usr/share/fonts/opentype/freefont/FreeSerif.otf"}) {
        if (auto font = MusicFont::loadFallback(QString::fromLatin1(file))) {
            return font;
        }
    }
    return std::nullopt;
}

} // namespace

} // namespace velsora
