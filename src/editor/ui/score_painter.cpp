#include "score_painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "editor/chord_boxes.h"
#include "editor/fault_marks.h"
#include "editor/glyph_metrics.h"
#include "editor/staff_geometry.h"
#include "glyph_forms.h"

namespace velsora {

namespace {

// A stem is three and a half staff spaces long and one staff line thick.
constexpr double kStemLength = 3.5 * MusicFont::kStaffSpace;
constexpr double kStemThickness = 1.0;
constexpr double kLineThickness = 1.0;
constexpr double kBarNumberPoints = 9;
constexpr double kClefClearance = 2;
// The key signature runs from just right of the clefs to where the time signature must begin to
// stay clear of the first beat; its accidentals stand at most this far apart.
constexpr double kKeySignatureLeft = 50.5;
constexpr double kKeySignatureRight = 98;
constexpr double kKeyAccidentalStep = 8.5;
constexpr double kTimeSignatureGap = 3;
// A note's accidental ends this far into its slot, 2 px before the head of a note in place.
constexpr double kNoteAccidentalRight = 14.8;
// The brace leaves this much of its label's width free.
constexpr double kBraceMargin = 4;
// Labels were laid out on a 96 dpi screen.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Lines and anchors use the pixel-centre convention: a line at y covers the pixel row y, and a
// glyph anchored on that line is centred on the row.
constexpr double kPixelCentre = 0.5;

// Fills a thin bar with its edges moved to whole device pixels and at least one pixel across, so
// that lines stay sharp and even at every zoom and pixel density instead of smearing over two
// rows.
void fillSharp(QPainter& p, const QRectF& rect, const QColor& colour) {
    const QTransform toDevice = p.deviceTransform();
    if (toDevice.isRotating() || !toDevice.isInvertible()) {
        p.fillRect(rect, colour);
        return;
    }
    // Position and thickness are rounded apart, so that lines of one thickness stay alike.
    const QRectF device = toDevice.mapRect(rect);
    const QRectF snapped(std::round(device.left()), std::round(device.top()),
                         std::max(1.0, std::round(device.width())),
                         std::max(1.0, std::round(device.height())));
    // Without antialiasing the rounding error of mapping back cannot tint the next row.
    const bool antialiased = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(toDevice.inverted().mapRect(snapped), colour);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
}

void paintLine(QPainter& p, const LineSegment& line, const QColor& colour) {
    double x = std::min(line.x1, line.x2);
    double y = std::min(line.y1, line.y2);
    double w = std::abs(line.x2 - line.x1);
    double h = std::abs(line.y2 - line.y1);
    if (h == 0) {
        fillSharp(p, QRectF(x, y, w + kLineThickness, kLineThickness), colour);
    } else {
        fillSharp(p, QRectF(x, y, kLineThickness, h + kLineThickness), colour);
    }
}

void fillAt(QPainter& p, const QPainterPath& path, QPointF origin, double scale,
            const QColor& colour) {
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.scale(scale, scale);
    p.fillPath(t.map(path), colour);
}

void paintNote(QPainter& p, const GlyphForm& form, QPointF centre, const QColor& colour,
               const MusicFont& font) {
    const QPainterPath& head = font.symbol(form.symbol);
    fillAt(p, head, centre, 1, colour);
    if (form.stem == 0) {
        return;
    }
    QRectF box = head.boundingRect();
    // The stem stands on the right of an up-stem head and hangs from the left of a down-stem
    // head, snapped to whole pixels so that it stays one crisp line.
    double stemLeft = form.stem > 0 ? std::round(centre.x() + box.right()) - kStemThickness
                                    : std::round(centre.x() + box.left());
    double tip = centre.y() - form.stem * kStemLength;
    double fromY = std::min(tip, centre.y());
    fillSharp(p, QRectF(stemLeft, fromY, kStemThickness, kStemLength), colour);
    if (form.flag) {
        MusicSymbol flag = form.stem > 0 ? MusicSymbol::FlagUp : MusicSymbol::FlagDown;
        fillAt(p, font.symbol(flag), QPointF(stemLeft, tip), 1, colour);
    }
}

// The brace of a system, right edge one pixel clear of the system line. The font's brace of
// that height is a slender curve; on the score it is widened to fill most of its label so that
// it reads as the heavy brace of a piano system (the printed page keeps its own proportions).
QPainterPath bracePath(const ScoreItem& item, const MusicFont& font) {
    QPainterPath brace = font.brace(item.height);
    double width = brace.boundingRect().width();
    double wanted = item.width - kBraceMargin;
    QTransform t;
    t.translate(item.left + item.width - 1, item.top + item.height / 2);
    if (item.isFix() && width > 0 && width < wanted) {
        t.scale(wanted / width, 1);
    }
    return t.map(brace);
}

// The picked fault's notes stand out from the other red notes by an amber halo behind the head.
constexpr double kEmphasisRadius = 11;
const QColor kEmphasisFill(255, 176, 0, 110);
const QColor kEmphasisRing(235, 130, 0);
// An empty chord box's placeholder is lighter and smaller than a chord symbol.
const QColor kPlaceholderColour(160, 160, 160);
constexpr double kPlaceholderPoints = 7.5;

bool onSurface(const ScoreItem& item, int surface) {
    return item.index > 0 && item.visible && item.surface == surface;
}

bool isAccidental(const GlyphForm& form) {
    switch (form.symbol) {
    case MusicSymbol::Sharp:
    case MusicSymbol::Flat:
    case MusicSymbol::Natural:
    case MusicSymbol::DoubleSharp:
    case MusicSymbol::DoubleFlat:
        return form.kind == GlyphForm::Kind::Symbol;
    default:
        return false;
    }
}

// Outline and scale of a key-signature accidental of a key.
std::pair<QRectF, double> keyAccidentalBox(int keySignature, const MusicFont& font) {
    auto form = glyphForm(keySignature < 0 ? "b" : "#");
    return {font.symbol(form->symbol).boundingRect(), form->scale};
}

// Centre of the d-th key-signature accidental. The labels stand 6 px apart, closer than an
// accidental is wide, and the first one reaches into the clef; the glyphs are spread from just
// right of the clef, tighter only where many of them must leave the time signature room before
// the first beat.
double keyAccidentalCentreX(int d, int keySignature, const MusicFont& font) {
    int count = std::abs(keySignature);
    auto [box, scale] = keyAccidentalBox(keySignature, font);
    double width = box.width() * scale;
    double step = kKeyAccidentalStep;
    if (count > 1) {
        step = std::min(step, (kKeySignatureRight - kKeySignatureLeft - width) / (count - 1));
    }
    return kKeySignatureLeft - box.left() * scale + (d - 1) * step;
}

QPointF glyphAnchor(const ScoreItem& item, const GlyphForm& form, const MusicFont& font,
                    int keySignature) {
    double anchorX =
        form.kind == GlyphForm::Kind::Number ? item.width / 2 : glyphBox(item.caption).anchorX;
    QPointF anchor(item.left + anchorX + kPixelCentre,
                   item.top + item.height / 2 + form.anchorBelowCentre + kPixelCentre);
    int count = std::abs(keySignature);
    if (form.kind == GlyphForm::Kind::Number) {
        // The baseline lies on a staff line, so the number ends on the row above it.
        anchor.ry() -= kPixelCentre;
        if (item.isFix() && count > 0) {
            // The time signature keeps a fixed distance from the spread key signature.
            auto [box, scale] = keyAccidentalBox(keySignature, font);
            double lastRight =
                keyAccidentalCentreX(count, keySignature, font) + box.right() * scale;
            anchor.setX(lastRight + kTimeSignatureGap -
                        font.number(item.caption).boundingRect().left());
        }
        return anchor;
    }
    const QPainterPath& path = font.symbol(form.symbol);
    if (form.alignLeft) {
        anchor.setX(item.left + kClefClearance - path.boundingRect().left() * form.scale);
    } else if (isAccidental(form) && item.isFix()) {
        if (count > 0) {
            int d = static_cast<int>(
                        std::lround((item.left - keySignatureLeft(1, keySignature < 0)) / 6)) +
                    1;
            anchor.setX(keyAccidentalCentreX(d, keySignature, font));
        }
    } else if (isAccidental(form) && !item.tag.empty()) {
        // A note's accidental label (tagged with its note) starts at the slot's edge, which is
        // the bar line on a bar's first beat; the glyph stands instead just left of the head.
        anchor.setX(item.left + kNoteAccidentalRight - path.boundingRect().right() * form.scale);
    }
    return anchor;
}

void paintFaultEmphasis(QPainter& p, const ScoreItem& note, const MusicFont& font,
                        int keySignature) {
    auto form = glyphForm(note.caption);
    if (!form) {
        return;
    }
    p.save();
    p.setPen(QPen(kEmphasisRing, 1.5));
    p.setBrush(kEmphasisFill);
    p.drawEllipse(glyphAnchor(note, *form, font, keySignature), kEmphasisRadius, kEmphasisRadius);
    p.restore();
}

} // namespace

QColor toQColor(Colour colour) {
    return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

QFont labelFont(const ScoreItem& item) {
    QFont font(QString::fromStdString(item.fontName));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(item.fontSize * kPixelsPerPoint))));
    return font;
}

void paintGlyphLabel(QPainter& p, const ScoreItem& item, const MusicFont& font, int keySignature) {
    if (item.family == LabelFamily::Bracket) {
        fillAt(p, bracePath(item, font), QPointF(), 1, toQColor(item.foreColor));
        return;
    }
    auto form = glyphForm(item.caption);
    if (!form) {
        return;
    }
    QColor colour = toQColor(item.foreColor);
    QPointF anchor = glyphAnchor(item, *form, font, keySignature);
    switch (form->kind) {
    case GlyphForm::Kind::Note:
        paintNote(p, *form, anchor, colour, font);
        break;
    case GlyphForm::Kind::Number:
        fillAt(p, font.number(item.caption), anchor, 1, colour);
        break;
    case GlyphForm::Kind::Symbol:
        fillAt(p, font.symbol(form->symbol), anchor, form->scale, colour);
        break;
    }
}

QRectF glyphInkRect(const ScoreItem& item, const MusicFont& font, int keySignature) {
    if (item.family == LabelFamily::Bracket) {
        return bracePath(item, font).boundingRect();
    }
    auto form = glyphForm(item.caption);
    if (!form) {
        return {};
    }
    QPointF anchor = glyphAnchor(item, *form, font, keySignature);
    QRectF box = form->kind == GlyphForm::Kind::Number ? font.number(item.caption).boundingRect()
                                                       : font.symbol(form->symbol).boundingRect();
    double scale = form->kind == GlyphForm::Kind::Symbol ? form->scale : 1;
    return QRectF(anchor.x() + box.left() * scale, anchor.y() + box.top() * scale,
                  box.width() * scale, box.height() * scale);
}

void paintChordBox(QPainter& p, const ScoreItem& box) {
    QRectF rect(box.left, box.top, box.width, box.height);
    p.fillRect(rect, toQColor(box.backColor));
    if (box.borderStyle != 0) {
        QColor black(Qt::black);
        fillSharp(p, QRectF(rect.left(), rect.top(), rect.width(), 1), black);
        fillSharp(p, QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1), black);
        fillSharp(p, QRectF(rect.left(), rect.top(), 1, rect.height()), black);
        fillSharp(p, QRectF(rect.right() - 1, rect.top(), 1, rect.height()), black);
    }
    if (isEmptyChordBox(box)) {
        QFont font = labelFont(box);
        font.setPixelSize(static_cast<int>(std::lround(kPlaceholderPoints * kPixelsPerPoint)));
        p.setFont(font);
        p.setPen(kPlaceholderColour);
        p.drawText(rect, Qt::AlignCenter,
                   QString::fromUtf8(kEmptyChordBoxPlaceholder.data(),
                                     static_cast<qsizetype>(kEmptyChordBoxPlaceholder.size())));
        return;
    }
    p.setFont(labelFont(box));
    p.setPen(toQColor(box.foreColor));
    p.drawText(rect, Qt::AlignCenter, QString::fromStdString(box.caption));
}

void paintSurface(QPainter& p, const ScoreModel& model, int surface, const MusicFont& font) {
    const ScoreSurface& s = model.score().surface(surface);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QColor black(Qt::black);

    for (const LineSegment& line : s.lines) {
        paintLine(p, line, black);
    }
    for (const LedgerLine& ledger : s.allLedgerLines()) {
        paintLine(p, {ledger.x1, ledger.y, ledger.x2, ledger.y}, black);
    }
    QFont numberFont(QStringLiteral("Sans Serif"));
    numberFont.setStyleHint(QFont::SansSerif);
    numberFont.setPixelSize(static_cast<int>(std::lround(kBarNumberPoints * kPixelsPerPoint)));
    p.setFont(numberFont);
    p.setPen(black);
    for (const SurfaceText& text : s.texts) {
        p.drawText(QRectF(text.x, text.y, 100, 20), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(text.text));
    }

    if (const ScoreItem* brace = model.score().brackets().find(surface); brace && brace->visible) {
        paintGlyphLabel(p, *brace, font);
    }
    int keySignature = model.score().header().keySignature;
    for (const auto& [index, item] : model.score().symbols().elements()) {
        if (onSurface(item, surface)) {
            paintGlyphLabel(p, item, font, keySignature);
        }
    }
    for (const auto& [index, item] : model.score().notes().elements()) {
        if (onSurface(item, surface) && isEmphasisedFault(model, index)) {
            paintFaultEmphasis(p, item, font, keySignature);
        }
    }
    // The note being placed from the keyboard was brought to the front.
    int front = model.editing().keyboardNote;
    for (const auto& [index, item] : model.score().notes().elements()) {
        if (onSurface(item, surface) && index != front) {
            paintGlyphLabel(p, item, font);
        }
    }
    if (const ScoreItem* note = model.score().notes().find(front);
        note && onSurface(*note, surface)) {
        paintGlyphLabel(p, *note, font);
    }
    for (const auto& [index, box] : model.score().chordBoxes().elements()) {
        if (onSurface(box, surface)) {
            paintChordBox(p, box);
        }
    }
    p.restore();
}

} // namespace velsora
