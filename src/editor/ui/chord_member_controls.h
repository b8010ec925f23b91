#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QRectF>

#include <QObject>

#include "editor/chord_members.h"

class QLabel;
class QWidget;

namespace velsora {

class HoverLabel;
class ScoreScale;

// The labels of the chord-member panel: the opener on the score strip, and on the panel's
// surface the voice selectors (W S A T B), the two chord names and the warning. They show the
// panel's state and report clicks, and stand at the score's zoom.
class ChordMemberControls : public QObject {
    Q_OBJECT
public:
    ChordMemberControls(QWidget* panelSurface, QWidget* strip, const ScoreScale& scale);

    // The zoom changed: every label takes its box and text size at the new zoom.
    void applyScale();

    // Captions, colours and visibility from the panel; the opener shows once an exercise is open.
    void sync(const ChordMemberPanel& panel, bool openerVisible);
    // The pointer moved over the score or the panel's staff: the hover colours go.
    void clearHover(bool opener, bool selectors);

    HoverLabel* opener() const { return m_opener; }
    HoverLabel* selector(int i) const { return m_selectors.at(i); }
    QLabel* chordName(int i) const { return m_names.at(i); }
    QLabel* warning() const { return m_warning; }

signals:
    void openerClicked();
    void selectorClicked(int selector);

private:
    // A label's box and text size in model pixels.
    struct Placement {
        QWidget* label;
        QRectF box;
        double textPixels;
    };
    void place(QWidget* label, QRectF box, double textPixels);
    void restyle();

    const ScoreScale& m_scale;
    std::vector<Placement> m_placements;

    const ChordMemberPanel* m_panel = nullptr;
    HoverLabel* m_opener;
    std::array<HoverLabel*, 5> m_selectors{};
    std::array<QLabel*, 2> m_names{};
    QLabel* m_warning;
    bool m_openerHover = false;
    std::optional<VoiceSelector> m_selectorHover;
};

} // namespace velsora
