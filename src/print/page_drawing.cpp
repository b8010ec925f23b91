/*
 * Draws one answer-score page through a PagePainter. It draws the staff and bar lines of every
 * system, the time and key signatures, the staff-head glyphs and brace, then each note with its
 * symbols and ledger lines, and finally the chord-box captions. Coordinates are page units scaled
 * by the target's scale. ScaledPen applies that scale to lines and subtracts the target's lift
 * from the y of texts, while some calls go to the painter directly with their own adjustments.
 * placeOfBeat maps each record's beat index to a system and a beat within it; records beyond the
 * last system are skipped.
 */
#include "page_drawing.h"

#include "answer_records.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace velsora {

namespace {

// Staff lines of a system, top line first, relative to the system's top.
constexpr double kTrebleBottomLine = 102;
constexpr double kBassBottomLine = 190;
// The top line of the treble staff, four spacings above its bottom line at 102. The bass staff's
// top line is at 158.
constexpr double kTopLine = 70;
constexpr double kLineSpacing = 8;
// Beat slots of the score window: a note stands 120 + 50 (t - 1) from its left edge.
constexpr double kScoreFirstNote = 120;
constexpr double kScoreBeatWidth = 50;

// Scales page coordinates for the target and raises texts by its lift.
class ScaledPen {
public:
    ScaledPen(PagePainter& painter, const PageTarget& target)
        : m_painter(painter), m_scale(target.scale), m_lift(target.lift) {}

    void line(double x1, double y1, double x2, double y2) {
        m_painter.line(x1 * m_scale, y1 * m_scale, x2 * m_scale, y2 * m_scale);
    }
    void glyph(std::string_view caption, double x, double y, double pointSize) {
        m_painter.glyph(caption, x * m_scale, y * m_scale - m_lift, pointSize);
    }
    void text(std::string_view text, double x, double y, const TextFont& font) {
        m_painter.text(text, x * m_scale, y * m_scale - m_lift, font);
    }

private:
    PagePainter& m_painter;
    double m_scale;
    double m_lift;
};

struct BeatPlace {
    int system = 0;
    int beat = 0; // 0-based within the system
};

// The system a beat index (1-based over the exercise) falls on, or none beyond the last system.
std::optional<BeatPlace> placeOfBeat(const PageLayout& layout, int absTime) {
    // Systems are filled in order. For example, with two systems of 8 beats, beat 10 falls on
    // system 1, beat 1.
    if (absTime < 1) {
        return std::nullopt;
    }
    int before = 0;
    for (std::size_t k = 0; k < layout.systems.size(); ++k) {
        if (before + layout.systems[k].beats >= absTime) {
            return BeatPlace{static_cast<int>(k), absTime - before - 1};
        }
        before += layout.systems[k].beats;
    }
    return std::nullopt;
}

void drawSystemLines(ScaledPen& pen, const PageLayout& layout, int beatsPerBar) {
    const double left = layout.left;
    const int last = static_cast<int>(layout.systems.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        // Each system lies kSystemPitch below the one before it, with five lines per staff, 8
        // apart.
        const double top = kSystemPitch * k;
        for (int i = 0; i < 5; ++i) {
            const double treble = top + kTrebleBottomLine - kLineSpacing * i;
            const double bass = top + kBassBottomLine - kLineSpacing * i;
            pen.line(left, treble, left + layout.contentWidth, treble);
            pen.line(left, bass, left + layout.contentWidth, bass);
        }
    }
    for (int k = 0; k <= last; ++k) {
        const PageSystem& system = layout.systems[static_cast<std::size_t>(k)];
        const double top = kSystemPitch * k;
        const double barWidth = beatsPerBar * static_cast<double>(system.pixelsPerBeat);
        auto barLine = [&](double x) { pen.line(x, top + kBassBottomLine, x, top + kTopLine); };
        barLine(left);
        for (int j = 1; j <= system.bars; ++j) {
            barLine(left + kSystemHead + barWidth * j);
        }
        if (k == last) {
            barLine(left + kSystemHead + barWidth * system.bars - 3);
        }
    }
}

void drawSignatures(PagePainter& painter, ScaledPen& pen, const PageContent& content,
                    const PageLayout& layout, const PageTarget& target) {
    const ExerciseHeader& header = content.header;
    const double left = layout.left;
    const int keyCount = std::abs(header.keySignature);
    // Each key accidental takes 6 units, which pushes the time signature right.
    const double keyRoom = 6.0 * keyCount;

    const std::string beats = std::to_string(header.beatsPerBar);
    const std::string unit = std::to_string(header.beatUnit);
    // A 3 is a narrower figure and stands one pixel further right.
    const double numeratorShift = header.beatsPerBar == 3 ? 13 : 12;
    // The numerators sit at y 45 and 133 and the denominators at 60 and 148, one pair per staff.
    pen.glyph(beats, left + keyRoom + numeratorShift, 45, content.symbolPointSize);
    pen.glyph(beats, left + keyRoom + numeratorShift, 133, content.symbolPointSize);
    pen.glyph(unit, left + keyRoom + 12, 60, content.symbolPointSize);
    pen.glyph(unit, left + keyRoom + 12, 148, content.symbolPointSize);

    // The key name is centred under the time signature by its length; three pixels lower than
    // the other texts, unscaled.
    const int width = keyNameWidth(content.keyText, content.keyNameStyle, header.isMinor);
    // Each counted character moves the name 4 units left. The y gets 3 added after the lift and is
    // not scaled.
    painter.text(content.keyText, (left + keyRoom + 42 - 4.0 * width) * target.scale,
                 222 * target.scale - target.lift + 3, content.statusFont);
    if (layout.drawsTitle()) {
        pen.text(header.exerciseId, 30, 10, content.statusFont);
    }
}

void drawSystemFurniture(PagePainter& painter, ScaledPen& pen, const PageContent& content,
                         const PageLayout& layout, const PageTarget& target) {
    const double left = layout.left;
    const int k = content.header.keySignature;
    for (std::size_t system = 0; system < layout.systems.size(); ++system) {
        const double top = kSystemPitch * static_cast<double>(system);
        // The glyphs at the head of the treble and bass staves.
        pen.glyph("$", left - 5, top + 59, content.symbolPointSize);
        pen.glyph("?", left - 5, top + 139, content.symbolPointSize);
        for (int d = 1; d <= std::abs(k); ++d) {
            if (k > 0) {
                // Each sharp is placed in 4-unit (half-spacing) steps. For d = 1, 2, 3, 4 the rise
                // is 20, 8, 24, 12.
                const double rise = 4.0 * ((4 * d + 1) % 7);
                pen.glyph("#", left + 7 + 6 * d, top + 55 - rise, content.symbolPointSize);
                pen.glyph("#", left + 7 + 6 * d, top + 151 - rise, content.symbolPointSize);
            } else {
                // Flats drop from y 40 in the same steps. For d = 1, 2, 3, 4 the drop is 12, 0,
                // 16, 4.
                const double drop = 4.0 * ((4 * d - 1) % 7);
                pen.glyph("b", left + 5 + 6 * d, top + 40 + drop, content.symbolPointSize);
                pen.glyph("b", left + 5 + 6 * d, top + 136 + drop, content.symbolPointSize);
            }
        }
        // The brace is the one text that is not raised; on the printer it is a little smaller.
        painter.glyph("{", (left - 12) * target.scale, (top + kTopLine) * target.scale,
                      content.bracePointSize - 0.3 * target.lift);
    }
}

void drawNote(PagePainter& painter, const PageContent& content, const PageLayout& layout,
              const PageTarget& target, const NoteRecord& note, const BeatPlace& place) {
    const double s = target.scale;
    const double q = layout.systems[static_cast<std::size_t>(place.system)].pixelsPerBeat;
    const double top = kSystemPitch * place.system;
    // The x of the note's beat within its system on the page.
    const double beatX = layout.left + kSystemHead + place.beat * q;
    // How far the note stood from its slot's usual place on the score (seconds set apart).
    const double displacement =
        note.left - (kScoreFirstNote + kScoreBeatWidth * (note.absTime - 1));

    // Scans all records for the symbols owned by this note. Each symbol keeps its horizontal
    // offset from the note as it stood on the score.
    for (const NoteRecord& symbol : content.records) {
        if (symbol.labelType != LabelType::Symbol || !onAnswerScore(symbol) ||
            symbolOwner(symbol) != note.index) {
            continue;
        }
        const double x =
            (beatX + 5 + (symbol.left - note.left) + displacement) * s + 0.2 * target.lift;
        painter.glyph(symbol.caption, x, (top + symbol.top) * s - target.lift, note.fontSize);
    }

    const std::string& caption = note.caption;
    // The "H" and "E" captions are placed one unit further right than the others.
    const double cell = (caption == "H" || caption == "E") ? 7 : 6;
    double x = (beatX + displacement + cell) * s;
    if (caption == "Q" || caption == "E") {
        x += 0.3 * target.lift;
    }
    painter.glyph(caption, x, (top + note.top) * s - target.lift, note.fontSize);
    // Ledger lines for "e" and "E" are measured from 2 scaled units left of the glyph.
    const double reference = (caption == "e" || caption == "E") ? x - 2 * s : x;
    drawPageLedgerLines(painter, reference, top, note.absNoteNum, target);
}

} // namespace

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). For example, a nine-byte name
// of three three-byte characters counts 3; style 2 doubles that to 6, and style 1 adds 2 for a
// minor key.
int keyNameWidth(const std::string& keyText, int keyNameStyle, bool isMinor) {
    int characters = 0;
    for (unsigned char c : keyText) {
        if ((c & 0xC0) != 0x80) {
            ++characters;
        }
    }
    switch (keyNameStyle) {
    case 1:
        return isMinor ? characters + 2 : characters;
    case 2:
        return 2 * characters;
    default:
        return characters;
    }
}

void drawPageLedgerLines(PagePainter& painter, double referenceX, double systemTop, int rawIndex,
                         const PageTarget& target) {
    const double s = target.scale;
    // The printer shift is added after scaling, so it is not scaled.
    const double shift = target.printer ? 5 : 0;
    const double x1 = referenceX + 7 * s + shift;
    const double x2 = referenceX + 27 * s + shift;
    auto ledger = [&](double y) {
        const double at = (systemTop + y) * s;
        painter.line(x1, at, x2, at);
    };
    // Raw 11..16 get lines above the bass staff's top line: (raw - 9) / 2 lines, 8 apart, so raw
    // 11 gets one line at 150 and raw 16 three lines.
    if (rawIndex >= 11 && rawIndex <= 16) {
        for (int i = 1; i <= (rawIndex - 9) / 2; ++i) {
            ledger(158 - 8.0 * i);
        }
    } else if (rawIndex >= 17 && rawIndex <= 20) {
        // Raw 17..20 get lines below the treble staff: (22 - raw) / 2 lines, so raw 17 gets lines
        // at 110 and 118 and raw 20 one line at 110.
        for (int i = 1; i <= (22 - rawIndex) / 2; ++i) {
            ledger(102 + 8.0 * i);
        }
    } else if (rawIndex >= 32) {
        // From raw 32 up there is a single line at 62, above the treble staff's top line at 70.
        ledger(62);
    }
}

void drawPage(PagePainter& painter, const PageContent& content, const PageLayout& layout,
              const PageTarget& target) {
    ScaledPen pen(painter, target);
    drawSystemLines(pen, layout, content.header.beatsPerBar);
    drawSignatures(painter, pen, content, layout, target);
    drawSystemFurniture(painter, pen, content, layout, target);

    for (const NoteRecord& record : content.records) {
        // Symbols are drawn with their owning note in drawNote, not here.
        if (!onAnswerScore(record) || record.labelType == LabelType::Symbol) {
            continue;
        }
        const std::optional<BeatPlace> place = placeOfBeat(layout, record.absTime);
        if (!place) {
            continue;
        }
        if (record.labelType == LabelType::Note) {
            drawNote(painter, content, layout, target, record, *place);
        } else if (record.caption != kEmptyChordBoxCaption) {
            const double q = layout.systems[static_cast<std::size_t>(place->system)].pixelsPerBeat;
            const double x = layout.left + kSystemHead + place->beat * q + 15;
            pen.text(record.caption, x, kSystemPitch * place->system + record.top,
                     TextFont{record.fontName, static_cast<double>(record.fontSize)});
        }
    }
}

} // namespace velsora
